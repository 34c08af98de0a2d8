#include "app/MovePrinter.h"
