#include "savedgames/OpenDialog.h"
