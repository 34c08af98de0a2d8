#include "app/WindowRegion.h"
