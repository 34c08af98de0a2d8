// Commands for people and test programs rather than GUIs: "go perft", "eval", "legal" and the
// board printout "d".
#include "engine/UciEngine.h"

#include "chess/Fen.h"

#include <sstream>

namespace quorvane {

// Counts per root move, in generation order, on the worker thread.
void TUciEngine::PerftJob(int depth)
{
    TChessEngine& e = *FEngine;
    e.LoadPosition();
    const std::vector<std::uint32_t> moves = e.RootMoves();
    std::uint64_t total = 0;
    size_t counted = 0;
    for (const std::uint32_t move : moves) {
        if (e.StopRequested) break;
        e.DoMove(move);
        // The root move uses up one ply; Go admits depths from 1 to 20, so 0 to 19 is passed on.
        const std::uint64_t n = e.Perft(depth - 1);
        e.UndoMove();
        if (e.StopRequested) break; // n is only part of the count
        total += n;
        ++counted;
        Say(MoveText(move) + ": " + std::to_string(n));
    }
    Say("");
    // Compares counts, not the stop flag: a stop arriving after the last move was added still
    // yields the full total, and a position without moves reports 0.
    if (counted < moves.size()) {
        Say("info string perft stopped after " + std::to_string(counted) + " of "
            + std::to_string(moves.size()) + " moves; the count is incomplete");
        return;
    }
    Say("Nodes searched: " + std::to_string(total));
}

// Uses the engine on the calling thread, so Handle waits for the worker first; tables are built
// after loading, as in SearchRootToDepth.
void TUciEngine::Eval()
{
    FEngine->LoadPosition();
    FEngine->BuildScoreTables();
    Say("eval: " + std::to_string(FEngine->EvaluatePosition()));
}

void TUciEngine::Legal()
{
    std::string line = "legal:";
    // Only square pairs are tried, so a promotion is listed once, as e7e8, without a piece letter.
    for (int from = 1; from <= SquareCount; ++from)
        for (int to = 1; to <= SquareCount; ++to)
            if (FGame.IsLegalMove(ToSquare(from), ToSquare(to)))
                line += ' ' + SquareText(ToSquare(from)) + SquareText(ToSquare(to));
    Say(line);
}

void TUciEngine::Display()
{
    const std::string text = FGame.Position();
    // Gathered for a single Say, so info lines from a running search cannot land inside the board.
    std::ostringstream out;
    out << "   a b c d e f g h\n";
    for (int rank = 0; rank < 8; ++rank) {
        out << ' ' << 8 - rank << ' ';
        for (int file = 0; file < 8; ++file) {
            // Rows run from rank 8 down: e4 is row 4, column 4, so index 36, and its row label is
            // 8 - 4 = 4.
            const char c = text[size_t(rank * 8 + file)];
            out << (c == ' ' ? '.' : c) << (file < 7 ? " " : "");
        }
        out << ' ' << 8 - rank << '\n';
    }
    out << "   a b c d e f g h\n";
    out << "Position text: \"" << text << "\"\n";
    out << "Side to move: " << (FGame.WhiteToMove() ? "white" : "black") << '\n';
    out << "Castling: " << CastlingText(FGame.CastlingAllowed()) << '\n';
    out << "En passant: " << SquareText(FGame.EnPassant()) << '\n';
    out << "Fen: " << ToFen(FGame);
    Say(out.str());
}

} // namespace quorvane
