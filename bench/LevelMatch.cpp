// Matches of the built-in computer's levels against an outside UCI engine held at fixed Elo
// strengths, to place the levels on the Elo scale a player knows. A benchmark, not a test.
//
//   level_match ENGINE [--levels 1,2,3,4,5] [--elo 1350,1600,1900] [--games 4]
//               [--movetime 100] [--plies 300]
//
// Each pairing (a level against the engine at one Elo) plays the given number of games, the
// colours alternating and the games opened by short fixed lines, so that the deterministic
// built-in computer does not repeat one game. The built-in computer plays as the board's search
// thread does (the same engine, the level's depth), in this process; the engine runs as a child
// process with its strength set as the game sets it and a fixed time per move. A game ends by
// the board's rules (mate, stalemate, insufficient material, threefold repetition), by fifty
// moves without a capture or a pawn move, or as a draw after the given number of half-moves.
// Prints a Markdown table: the level's score in each pairing, wins-draws-losses.
#include "chess/ChessGame.h"
#include "engine/ChessEngine.h"
#include "opponents/UciEngineProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const std::array<const char*, 5> LevelNames { "Novice", "Middle", "Normal", "Difficult", "Master" };

// Opening lines, in long algebraic notation, each played before the engines take over.
const std::vector<std::vector<std::string>> Openings { { "e2e4", "e7e5" }, { "d2d4", "d7d5" },
    { "e2e4", "c7c5" }, { "c2c4", "e7e5" }, { "g1f3", "d7d5" }, { "e2e4", "e7e6" } };

struct Options {
    QString Engine;
    std::vector<int> Levels { 1, 2, 3, 4, 5 };
    std::vector<int> Elos { 1350, 1600, 1900 };
    int Games = 4;
    int MoveTimeMs = 100;
    int MaxPlies = 300;
};

std::vector<int> Numbers(const QString& text)
{
    std::vector<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list.push_back(part.toInt());
    return list;
}

enum class Outcome { LevelWins, Draw, EngineWins, EngineFailed };

class Match {
public:
    Match(const Options& options, int level, int elo)
        : FOptions(options)
        , FDepth(level)
        , FElo(elo)
    {
        FSearch.SetPositionFields(FGame.PositionFields());
        FSearch.SetSearchDepthField(&FDepth);
        FGame.OnMate = [this](TChessGame*, Square, Square) { FMated = true; };
        FGame.OnDraw = [this](TChessGame*) { FDrawn = true; };
        FGame.OnCapture = [this](TChessGame*, Square, Square, char) { FCaptured = true; };
    }

    Outcome Play(int gameIndex)
    {
        const bool levelWhite = gameIndex % 2 == 0;
        FGame.NewGame();
        FMated = FDrawn = false;
        auto engine = std::make_unique<opponents::TUciEngine>(FOptions.Engine);
        engine->SetStrength(FElo);
        engine->Start();
        int quiet = 0;
        const std::vector<std::string>& opening = Openings[size_t(gameIndex / 2) % Openings.size()];
        for (int ply = 0; ply < FOptions.MaxPlies; ++ply) {
            const bool levelMoves = FGame.WhiteToMove() == levelWhite;
            Square from = Square::None, to = Square::None;
            char promotion = 'q';
            if (size_t(ply) < opening.size()) {
                from = ParseSquare(opening[size_t(ply)].substr(0, 2));
                to = ParseSquare(opening[size_t(ply)].substr(2, 2));
            } else if (levelMoves) {
                FSearch.CalculateMove();
                const std::uint32_t move = FSearch.BestLine[0][0];
                from = RulesSquare(MoveFrom(move));
                to = RulesSquare(MoveTo(move));
            } else if (!EngineMove(*engine, from, to, promotion)) {
                return Outcome::EngineFailed;
            }
            const char piece = FGame.BoardChars()[size_t(Num(from))];
            FCaptured = false;
            FGame.SetPromotionPiece(promotion);
            if (!FGame.ExecuteMove(from, to)) {
                // The built-in computer's move is always legal; the engine's was checked.
                std::fprintf(stderr, "refused move %s%s\n", SquareText(from).c_str(),
                    SquareText(to).c_str());
                return levelMoves ? Outcome::EngineWins : Outcome::EngineFailed;
            }
            if (FMated) return levelMoves ? Outcome::LevelWins : Outcome::EngineWins;
            if (FDrawn) return Outcome::Draw;
            quiet = (FCaptured || piece == 'P' || piece == 'p') ? 0 : quiet + 1;
            if (quiet >= 100) return Outcome::Draw;
        }
        return Outcome::Draw;
    }

private:
    // Waits on the event loop for the engine's move, bounded by the engine's own bounds.
    bool EngineMove(opponents::TUciEngine& engine, Square& from, Square& to, char& promotion)
    {
        opponents::TSearchLimits limits;
        limits.MoveTimeMs = FOptions.MoveTimeMs;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (engine.CalculateMove(FGame, limits, from, to, promotion)) return true;
            if (engine.State() == opponents::TEngineState::Failed) {
                std::fprintf(stderr, "%s\n", qPrintable(engine.FailureReason()));
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return false;
    }

    const Options& FOptions;
    TChessGame FGame;
    TChessEngine FSearch;
    std::int32_t FDepth;
    int FElo;
    bool FMated = false, FDrawn = false, FCaptured = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--levels")) {
            options.Levels = Numbers(next);
            ++i;
        } else if (a == QLatin1String("--elo")) {
            options.Elos = Numbers(next);
            ++i;
        } else if (a == QLatin1String("--games")) {
            options.Games = next.toInt();
            ++i;
        } else if (a == QLatin1String("--movetime")) {
            options.MoveTimeMs = next.toInt();
            ++i;
        } else if (a == QLatin1String("--plies")) {
            options.MaxPlies = next.toInt();
            ++i;
        } else {
            options.Engine = a;
        }
    }
    if (options.Engine.isEmpty()) {
        std::fprintf(stderr,
            "usage: level_match ENGINE [--levels 1,2,3,4,5] [--elo 1350,1600,1900] [--games 4] "
            "[--movetime 100] [--plies 300]\n");
        return 2;
    }

    std::printf("| Level (depth) |");
    for (int elo : options.Elos)
        std::printf(" Elo %d |", elo);
    std::printf("\n|---|");
    for (size_t i = 0; i < options.Elos.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    for (int level : options.Levels) {
        const char* name = level >= 1 && level <= 5 ? LevelNames[size_t(level - 1)] : "-";
        std::printf("| %s (%d) |", name, level);
        for (int elo : options.Elos) {
            Match match(options, level, elo);
            int wins = 0, draws = 0, losses = 0, failed = 0;
            for (int g = 0; g < options.Games; ++g) {
                switch (match.Play(g)) {
                case Outcome::LevelWins:
                    ++wins;
                    break;
                case Outcome::Draw:
                    ++draws;
                    break;
                case Outcome::EngineWins:
                    ++losses;
                    break;
                case Outcome::EngineFailed:
                    ++failed;
                    break;
                }
            }
            const double score = wins + 0.5 * draws;
            std::printf(" %.1f/%d (%d-%d-%d)%s |", score, wins + draws + losses, wins, draws,
                losses, failed ? " !" : "");
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    return 0;
}
