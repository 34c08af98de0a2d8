#include "app/MusicPlayer.h"
