#include "profile/ProfileFile.h"

// Filled in by the profile store's implementation.
