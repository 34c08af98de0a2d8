// How long a large PGN collection takes to index, against reading its bytes: the generated
// 10,000-game collection (tools/PgnCollection.h, about 7 MB) is read from a file as the game
// reads a game file (from the page cache, after the first run), its lines counted as the
// cheapest look at every byte, then indexed (each game's place and its seven tags); best of
// several runs of each. The ratios to watch are index / (read + line count) and index / read.
//   pgn_index_bench [GAMES [RUNS]]
#include "chess/PgnIndex.h"
#include "profile/OutsideFile.h"
#include "tools/PgnCollection.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace quorvane;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("collection.pgn"));
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << tools::MakePgnCollection(games, 20270105);
    }

    double read = 1e9, lines = 1e9, index = 1e9;
    size_t listed = 0, bytes = 0, lineEnds = 0;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        QByteArray data;
        if (auto error = ReadOutsideFile(path, qint64(1) << 30, data)) {
            std::fprintf(stderr, "cannot read the collection: %s\n", qPrintable(error->Reason));
            return 1;
        }
        read = std::min(read, Seconds(start));
        const Clock::time_point counting = Clock::now();
        lineEnds = size_t(std::count(data.constBegin(), data.constEnd(), '\n'));
        lines = std::min(lines, Seconds(counting));
        const Clock::time_point indexing = Clock::now();
        const auto entries = IndexPgn(std::string_view(data.constData(), size_t(data.size())));
        index = std::min(index, Seconds(indexing));
        listed = entries.size();
        bytes = size_t(data.size());
    }
    std::printf("collection: %zu games listed of %d, %.1f MB, %zu lines\n", listed, games,
        double(bytes) / 1e6, lineEnds);
    std::printf("read the bytes: %.2f ms, count their lines: %.2f ms, index them: %.2f ms "
                "(best of %d)\n",
        read * 1e3, lines * 1e3, index * 1e3, runs);
    std::printf("index / (read + line count): %.2f\n", index / (read + lines));
    std::printf("index / read: %.2f\n", index / read);
    return listed == size_t(games) ? 0 : 1;
}
