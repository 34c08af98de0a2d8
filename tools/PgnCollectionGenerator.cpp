// make_pgn_collection GAMES SEED FILE: writes a reproducible collection of GAMES generated games
// (see PgnCollection.h) to FILE, for the benchmarks and the end-to-end tests of large files.
#include "tools/PgnCollection.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: make_pgn_collection GAMES SEED FILE\n");
        return 2;
    }
    const int games = std::atoi(argv[1]);
    const auto seed = std::strtoull(argv[2], nullptr, 10);
    std::ofstream out(argv[3], std::ios::binary);
    out << quorvane::tools::MakePgnCollection(games, seed);
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_pgn_collection: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
