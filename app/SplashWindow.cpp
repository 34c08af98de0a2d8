#include "app/SplashWindow.h"
