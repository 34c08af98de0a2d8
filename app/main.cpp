// Quorvane, a chess game.
#include "app/Program.h"

int main(int argc, char** argv) { return quorvane::RunQuorvane(argc, argv); }
