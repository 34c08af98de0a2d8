#include "savedgames/SavedGames.h"
