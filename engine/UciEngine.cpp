#include "engine/UciEngine.h"

#include "chess/Fen.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace quorvane {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A whole number in [lo, hi], or nothing.
bool ParseInt(const std::string& text, int lo, int hi, int& out)
{
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int v = std::stoi(text);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string SquareText(int engineSquare)
{
    return { char('a' + engineSquare % 8), char('8' - engineSquare / 8) };
}

std::string BoardSquareText(Square s) { return SquareText(Num(s) - 1); }

// Positions searched by "bench": openings, middlegames and endgames with checks, captures,
// promotions, castling and en passant in their trees.
const char* const BenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
};

} // namespace

std::string MoveText(std::uint32_t code)
{
    std::string text = SquareText(MoveFrom(code)) + SquareText(MoveTo(code));
    const int promote = MovePromoteOf(code);
    if (promote >= Knight && promote <= Queen) text += "nbrq"[promote - 1];
    return text;
}

std::string ScoreText(std::int32_t score)
{
    const int mateBound = TChessEngine::Infinity - TChessEngine::MaxPly;
    if (score >= mateBound)
        return "mate " + std::to_string((TChessEngine::Infinity - score + 1) / 2);
    if (score <= -mateBound)
        return "mate -" + std::to_string((TChessEngine::Infinity + score + 1) / 2);
    return "cp " + std::to_string(score);
}

TUciEngine::TUciEngine(std::ostream& out)
    : FOut(out)
{
    NewEngine();
}

void TUciEngine::NewEngine()
{
    FEngine = std::make_unique<TChessEngine>();
    FEngine->SetPositionFields(FGame.PositionFields());
    FEngine->SetSearchDepthField(&FDepthOption);
}

TUciEngine::~TUciEngine() { StopSearch(); }

void TUciEngine::Say(const std::string& line)
{
    std::lock_guard<std::mutex> lock(FOutMutex);
    FOut << line << '\n' << std::flush;
}

void TUciEngine::Run(std::istream& in)
{
    for (std::string line; std::getline(in, line);)
        if (!Handle(line)) return;
    WaitForSearch();
}

void TUciEngine::WaitForSearch()
{
    if (FInfinite) StopSearch(); // it would never end by itself
    if (FSearch.joinable()) FSearch.join();
}

void TUciEngine::StopSearch()
{
    if (!FSearch.joinable()) return;
    FEngine->StopRequested = true;
    {
        std::lock_guard<std::mutex> lock(FStopMutex);
        FStopped = true;
    }
    FStopSignal.notify_all();
    FSearch.join();
}

bool TUciEngine::Handle(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string& command = words[0];

    // Answered at once, also while a search runs.
    if (command == "isready") {
        Say("readyok");
        return true;
    }
    if (command == "stop") {
        StopSearch();
        return true;
    }
    if (command == "quit") {
        StopSearch();
        return false;
    }
    if (command == "d") {
        Display();
        return true;
    }
    if (command == "legal") {
        Legal();
        return true;
    }

    // Everything else waits until a running search has finished ("stop" ends one early).
    if (command == "uci") {
        Say("id name Quorvane");
        Say("id author the Quorvane developers");
        Say("option name Depth type spin default " + std::to_string(DefaultDepth) + " min 1 max "
            + std::to_string(TChessEngine::MaxSearchDepth));
        Say("uciok");
    } else if (command == "ucinewgame") {
        WaitForSearch();
        NewEngine();
        FGame.NewGame();
    } else if (command == "position") {
        WaitForSearch();
        Position(words);
    } else if (command == "go") {
        WaitForSearch();
        Go(words);
    } else if (command == "setoption") {
        WaitForSearch();
        SetOption(words);
    } else if (command == "bench") {
        WaitForSearch();
        Bench(words);
    } else if (command == "eval") {
        WaitForSearch();
        Eval();
    } else {
        Say("info string unknown command: " + command);
    }
    return true;
}

void TUciEngine::Position(const std::vector<std::string>& words)
{
    size_t i = 1;
    FenPosition fen;
    if (i < words.size() && words[i] == "startpos") {
        ParseFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", fen);
        ++i;
    } else if (i < words.size() && words[i] == "fen") {
        std::string text;
        for (++i; i < words.size() && words[i] != "moves"; ++i)
            text += words[i] + ' ';
        if (auto err = ParseFen(text, fen)) {
            Say("info string malformed FEN (" + err->Message + "); position unchanged");
            return;
        }
    } else {
        Say("info string position needs startpos or fen; position unchanged");
        return;
    }
    if (i < words.size() && words[i] != "moves") {
        Say("info string expected moves after the position, got " + words[i]
            + "; position unchanged");
        return;
    }

    ApplyFen(FGame, fen);
    for (++i; i < words.size(); ++i) {
        const std::string& m = words[i];
        const bool shaped = (m.size() == 4 || m.size() == 5) && m[0] >= 'a' && m[0] <= 'h'
            && m[1] >= '1' && m[1] <= '8' && m[2] >= 'a' && m[2] <= 'h' && m[3] >= '1'
            && m[3] <= '8'
            && (m.size() == 4 || std::string("qrbn").find(m[4]) != std::string::npos);
        bool done = false;
        if (shaped) {
            FGame.SetPromotionPiece(m.size() == 5 ? m[4] : 'q');
            done = FGame.ExecuteMove(
                MakeSquare(m[0] - 'a' + 1, m[1] - '0'), MakeSquare(m[2] - 'a' + 1, m[3] - '0'));
        }
        if (!done) {
            Say("info string move " + m + " refused; the rest of the list is ignored");
            return;
        }
    }
}

void TUciEngine::SetOption(const std::vector<std::string>& words)
{
    // setoption name Depth value N
    if (words.size() == 5 && words[1] == "name" && words[3] == "value") {
        std::string name = words[2];
        std::transform(name.begin(), name.end(), name.begin(), ToLowerAscii);
        int depth = 0;
        if (name == "depth" && ParseInt(words[4], 1, TChessEngine::MaxSearchDepth, depth)) {
            FDepthOption = depth;
            return;
        }
    }
    Say("info string unsupported option; the only option is Depth (1 to "
        + std::to_string(TChessEngine::MaxSearchDepth) + ")");
}

void TUciEngine::Go(const std::vector<std::string>& words)
{
    int depth = FDepthOption;
    bool infinite = false;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "infinite") {
            infinite = true;
            depth = DeepestGoDepth;
        }
        if (words[i] == "perft") {
            int n = 0;
            if (i + 1 < words.size() && ParseInt(words[i + 1], 1, 20, n))
                PerftRoot(n);
            else
                Say("info string go perft needs a depth from 1 to 20");
            return;
        }
        if (words[i] == "depth") {
            if (i + 1 >= words.size() || !ParseInt(words[i + 1], 1, DeepestGoDepth, depth)) {
                Say("info string go depth needs a depth from 1 to "
                    + std::to_string(DeepestGoDepth));
                return;
            }
            ++i;
        }
        // Clock and other limits are not used: the search always goes to a fixed depth.
    }
    StartSearch(depth, infinite);
}

void TUciEngine::StartSearch(int depth, bool infinite)
{
    FInfinite = false;
    if (!FGame.HasLegalMove()) {
        Say("bestmove 0000");
        return;
    }
    FInfinite = infinite;
    FStopped = false;
    FEngine->StopRequested = false;
    FSearchStart = std::chrono::steady_clock::now();
    FSearch = std::thread(&TUciEngine::SearchThread, this, depth);
}

void TUciEngine::SearchThread(int depth)
{
    TChessEngine& e = *FEngine;
    FCompletedBest = 0;
    e.OnIterationDone = [this, &e](int d, std::int32_t score) {
        FCompletedBest = e.BestLine[0][0];
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - FSearchStart)
                            .count();
        std::string pv;
        for (int j = 0; j < e.BestLineLength[0]; ++j)
            pv += ' ' + MoveText(e.BestLine[0][j]);
        Say("info depth " + std::to_string(d) + " score " + ScoreText(score) + " nodes "
            + std::to_string(e.Nodes) + " time " + std::to_string(ms) + " nps "
            + std::to_string(ms > 0 ? e.Nodes * 1000 / std::uint64_t(ms) : e.Nodes) + " pv" + pv);
    };
    e.LoadPosition();
    e.BuildScoreTables();
    e.SearchToDepth(depth);
    e.OnIterationDone = nullptr;
    if (FInfinite) {
        std::unique_lock<std::mutex> lock(FStopMutex);
        FStopSignal.wait(lock, [this] { return FStopped; });
    }
    Say("bestmove " + (FCompletedBest ? MoveText(FCompletedBest) : FallbackMove()));
}

// A legal move for a search stopped before its first iteration completed.
std::string TUciEngine::FallbackMove() const
{
    for (int from = 1; from <= 64; ++from) {
        for (int to = 1; to <= 64; ++to) {
            if (!FGame.IsLegalMove(ToSquare(from), ToSquare(to))) continue;
            const char piece = FGame.BoardChars()[size_t(from)];
            const bool promotes
                = (piece == 'P' || piece == 'p') && (SquareRank(to) == 8 || SquareRank(to) == 1);
            return BoardSquareText(ToSquare(from)) + BoardSquareText(ToSquare(to))
                + (promotes ? "q" : "");
        }
    }
    return "0000";
}

void TUciEngine::PerftRoot(int depth)
{
    TChessEngine& e = *FEngine;
    e.LoadPosition();
    e.GenerateAllMoves();
    std::uint64_t total = 0;
    for (int i = e.PlyFirstMove[0]; i < e.PlyEndMove[0]; ++i) {
        const std::uint32_t move = e.MoveStack[i].Code();
        if (!e.DoMove(move)) continue;
        const std::uint64_t n = e.Perft(depth - 1);
        e.UndoMove();
        total += n;
        Say(MoveText(move) + ": " + std::to_string(n));
    }
    Say("");
    Say("Nodes searched: " + std::to_string(total));
}

void TUciEngine::Bench(const std::vector<std::string>& words)
{
    int depth = DefaultDepth;
    if (words.size() > 1 && !ParseInt(words[1], 1, TChessEngine::MaxSearchDepth, depth)) {
        Say("info string bench takes a depth from 1 to "
            + std::to_string(TChessEngine::MaxSearchDepth));
        return;
    }
    std::uint64_t total = 0;
    std::int64_t totalMs = 0;
    int index = 0;
    for (const char* text : BenchPositions) {
        FenPosition fen;
        ParseFen(text, fen);
        TChessGame game;
        ApplyFen(game, fen);
        auto engine = std::make_unique<TChessEngine>();
        engine->SetPositionFields(game.PositionFields());
        const auto start = std::chrono::steady_clock::now();
        engine->LoadPosition();
        engine->BuildScoreTables();
        engine->SearchToDepth(depth);
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start)
                            .count();
        total += engine->Nodes;
        totalMs += us;
        Say("info string position " + std::to_string(++index) + " bestmove "
            + MoveText(engine->BestLine[0][0]) + " nodes " + std::to_string(engine->Nodes)
            + " time " + std::to_string(us / 1000) + " ms");
    }
    Say("Nodes searched: " + std::to_string(total));
    Say("Nodes/second: "
        + std::to_string(totalMs > 0 ? total * 1000000 / std::uint64_t(totalMs) : total));
}

void TUciEngine::Eval()
{
    FEngine->LoadPosition();
    FEngine->BuildScoreTables();
    Say("eval: " + std::to_string(FEngine->EvaluatePosition()));
}

void TUciEngine::Legal()
{
    std::string line = "legal:";
    for (int from = 1; from <= 64; ++from)
        for (int to = 1; to <= 64; ++to)
            if (FGame.IsLegalMove(ToSquare(from), ToSquare(to)))
                line += ' ' + BoardSquareText(ToSquare(from)) + BoardSquareText(ToSquare(to));
    Say(line);
}

void TUciEngine::Display()
{
    const std::string text = FGame.Position();
    std::ostringstream out;
    out << "   a b c d e f g h\n";
    for (int rank = 0; rank < 8; ++rank) {
        out << ' ' << 8 - rank << ' ';
        for (int file = 0; file < 8; ++file) {
            const char c = text[size_t(rank * 8 + file)];
            out << (c == ' ' ? '.' : c) << (file < 7 ? " " : "");
        }
        out << ' ' << 8 - rank << '\n';
    }
    out << "   a b c d e f g h\n";
    out << "Position text: \"" << text << "\"\n";
    out << "Side to move: " << (FGame.WhiteToMove() ? "white" : "black") << '\n';
    out << "Castling: " << CastlingText(FGame.CastlingAllowed()) << '\n';
    out << "En passant: "
        << (FGame.EnPassant() == Square::None ? "-" : BoardSquareText(FGame.EnPassant())) << '\n';
    out << "Fen: " << ToFen(FGame);
    Say(out.str());
}

} // namespace quorvane
