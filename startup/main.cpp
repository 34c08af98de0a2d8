// Quorvane, a chess game.
#include "startup/Program.h"

int main(int argc, char** argv) { return quorvane::RunQuorvane(argc, argv); }
