#include "savedgames/SaveDialog.h"
