#include "app/AboutBox.h"
