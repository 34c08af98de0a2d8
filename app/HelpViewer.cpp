#include "app/HelpViewer.h"
