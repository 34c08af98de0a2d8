// make_pgn_collection GAMES SEED FILE [N]: writes a reproducible collection of GAMES generated
// games (see PgnCollection.h) to FILE, for the benchmarks and the end-to-end tests of large files.
// With N, it prints the FEN of the position after game N's moves (N from 1), counters included.
#include "tools/PgnCollection.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Usage: make_pgn_collection GAMES SEED FILE [N]\n");
        return 2;
    }
    const int games = std::atoi(argv[1]);
    const auto seed = std::strtoull(argv[2], nullptr, 10);
    std::vector<std::vector<quorvane::SanMove>> moves;
    std::ofstream out(argv[3], std::ios::binary);
    out << quorvane::tools::MakePgnCollection(games, seed, &moves);
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_pgn_collection: cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc == 5) {
        const int n = std::atoi(argv[4]);
        if (n < 1 || n > int(moves.size())) {
            std::fprintf(stderr, "make_pgn_collection: there is no game %s\n", argv[4]);
            return 2;
        }
        quorvane::FenPosition position = quorvane::InitialPosition();
        for (const quorvane::SanMove& m : moves[size_t(n - 1)])
            position = quorvane::PositionAfter(position, m);
        std::printf("%s\n", quorvane::ToFen(position).c_str());
    }
    return 0;
}
