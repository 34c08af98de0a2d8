#include "app/SoundPlayer.h"
