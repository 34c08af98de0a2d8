// The engine conversation's text: option lines, the choice of strength setting, the position
// and search commands written from a game, and the checked reading of the engine's move.
#include "opponents/UciProtocol.h"

#include "support/TestBoards.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace quorvane;
using namespace quorvane::opponents;
using namespace quorvane::test;

namespace {

// GoogleTest builds test names from these strings, so a row name must be unique in its suite and
// hold letters, digits or underscores, without blanks.
std::string RowName(const std::string& name) { return name; }

// ---- Option lines -----------------------------------------------------------------------------

struct OptionRow {
    std::string Name;
    std::string Line;
    // Whether the parser should accept the line. For false the columns after it are not compared.
    bool Read;
    std::string OptionName, Type, Default;
    // Both stay 0 for types without a range, such as check, combo and button.
    int Min, Max;
    std::vector<std::string> Vars;
};

// GoogleTest finds this overload by the row's type and prints the name on a failure, not the raw
// bytes of the struct.
void PrintTo(const OptionRow& row, std::ostream* os) { *os << row.Name; }

class OptionLines : public ::testing::TestWithParam<OptionRow> { };

TEST_P(OptionLines, AreReadIntoNameTypeAndRange)
{
    const OptionRow& row = GetParam();
    const auto option = ParseOptionLine(row.Line);
    ASSERT_EQ(option.has_value(), row.Read) << row.Line;
    // Reached without a value just for rows that expect a refusal, since the assertion above ends
    // the test on a mismatch. The comparisons below need the value.
    if (!option) return;
    EXPECT_EQ(option->Name, row.OptionName);
    EXPECT_EQ(option->Type, row.Type);
    EXPECT_EQ(option->Default, row.Default);
    EXPECT_EQ(option->Min, row.Min);
    EXPECT_EQ(option->Max, row.Max);
    EXPECT_EQ(option->Vars, row.Vars);
}

// A name runs until the word "type", so "Skill Level" and "Clear Hash" keep their blank, while
// runs of blanks between words do not matter. A combo's default ends at the first "var", and each
// "var" starts a new entry that may hold blanks, such as "Risky Play". A line is refused when the
// type is missing, when "type" follows "name" directly, or when its first word is not "option".
INSTANTIATE_TEST_SUITE_P(Uci, OptionLines,
    ::testing::Values(OptionRow { "SpinWithBlankInName",
                          "option name Skill Level type spin default 20 min 0 max 20", true,
                          "Skill Level", "spin", "20", 0, 20, {} },
        OptionRow { "Check", "option name UCI_LimitStrength type check default false", true,
            "UCI_LimitStrength", "check", "false", 0, 0, {} },
        OptionRow { "NegativeMinimum", "option name Contempt type spin default 0 min -100 max 100",
            true, "Contempt", "spin", "0", -100, 100, {} },
        OptionRow { "ComboVars",
            "option name Style type combo default Normal var Solid var Normal var Risky Play", true,
            "Style", "combo", "Normal", 0, 0, { "Solid", "Normal", "Risky Play" } },
        OptionRow { "ExtraBlanks", "option  name  Hash   type spin default 16 min 1  max 1024",
            true, "Hash", "spin", "16", 1, 1024, {} },
        OptionRow { "ButtonWithoutDefault", "option name Clear Hash type button", true,
            "Clear Hash", "button", "", 0, 0, {} },
        OptionRow { "NoType", "option name Hash default 16", false, "", "", "", 0, 0, {} },
        OptionRow {
            "NoName", "option name type spin default 1 min 0 max 2", false, "", "", "", 0, 0, {} },
        OptionRow {
            "NotAnOption", "info string option name Hash type spin", false, "", "", "", 0, 0, {} }),
    [](const auto& info) { return RowName(info.param.Name); });

TEST(UciIdName, IsTheRestOfTheLine)
{
    // The name keeps its blanks and version. Another id line, or one with nothing after "name",
    // gives nullopt and not an empty string.
    EXPECT_EQ(ParseIdName("id name Stockfish 15.1"), "Stockfish 15.1");
    EXPECT_EQ(ParseIdName("id author someone"), std::nullopt);
    EXPECT_EQ(ParseIdName("id name"), std::nullopt);
}

// ---- Strength ---------------------------------------------------------------------------------

TUciOption Spin(const std::string& name, int min, int max)
{
    // The default stays empty because the expected settings follow from the range and the asked
    // Elo alone.
    return { name, "spin", "", min, max, {} };
}
TUciOption Check(const std::string& name) { return { name, "check", "false", 0, 0, {} }; }

struct StrengthRow {
    std::string Name;
    std::vector<TUciOption> Options;
    // The strength asked for, which may lie outside what the engine or the program's own range
    // allows.
    int Elo;
    TStrengthMethod Method;
    // The number sent for the chosen setting, after clamping or scaling; 0 when time per move is
    // used.
    int Value;
    // In sending order: the switch that limits strength comes before the Elo itself.
    std::vector<std::string> Commands;
};

void PrintTo(const StrengthRow& row, std::ostream* os) { *os << row.Name; }

class Strength : public ::testing::TestWithParam<StrengthRow> { };

TEST_P(Strength, UsesTheBestOfferedOptionWithinItsRange)
{
    const StrengthRow& row = GetParam();
    const TStrengthSetting s = StrengthFor(row.Options, row.Elo);
    // Compared as int so that a failure shows plain numbers for the enum.
    EXPECT_EQ(int(s.Method), int(row.Method));
    EXPECT_EQ(s.Value, row.Value);
    EXPECT_EQ(s.Commands, row.Commands);
}

// The Elo range here is wider than 1350 to 2850 on both sides, so the rows that use it show the
// program's own limits at work. It offers Skill Level too, which shows that Elo is preferred.
const std::vector<TUciOption> EloAndSkill { Spin("Hash", 1, 1024), Check("UCI_LimitStrength"),
    Spin("UCI_Elo", 1320, 3190), Spin("Skill Level", 0, 20) };
// This range lies inside 1350 to 2850, so here the engine's limits decide: 1350 becomes 1400 and
// 2850 becomes 2700.
const std::vector<TUciOption> NarrowElo { Check("UCI_LimitStrength"), Spin("UCI_Elo", 1400, 2700) };
const std::vector<TUciOption> SkillOnly { Spin("Skill Level", 0, 20) };

// Skill Level maps 1350 to 2850 onto the option's own range. For 2100 the share is (2100 - 1350) /
// 1500 = 0.5, which gives 10 in 0 to 20 and 0 in -10 to 10. Elo needs both the check switch and a
// spin; without the switch Skill Level takes over, and with neither usable the result is time per
// move with no commands. Names match whatever their case but are sent back as the engine spelled
// them.
INSTANTIATE_TEST_SUITE_P(Uci, Strength,
    ::testing::Values(
        StrengthRow { "EloInRange", EloAndSkill, 1500, TStrengthMethod::LimitStrength, 1500,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 1500" } },
        StrengthRow { "BelowTheAskedRange", EloAndSkill, 1000, TStrengthMethod::LimitStrength, 1350,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 1350" } },
        StrengthRow { "AboveTheAskedRange", EloAndSkill, 3100, TStrengthMethod::LimitStrength, 2850,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 2850" } },
        StrengthRow { "EngineFloor", NarrowElo, 1350, TStrengthMethod::LimitStrength, 1400,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 1400" } },
        StrengthRow { "EngineCeiling", NarrowElo, 2850, TStrengthMethod::LimitStrength, 2700,
            { "setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value 2700" } },
        StrengthRow { "EngineSpelling", { Check("uci_limitstrength"), Spin("uci_elo", 1000, 2000) },
            1800, TStrengthMethod::LimitStrength, 1800,
            { "setoption name uci_limitstrength value true",
                "setoption name uci_elo value 1800" } },
        StrengthRow { "SkillLowest", SkillOnly, 1350, TStrengthMethod::SkillLevel, 0,
            { "setoption name Skill Level value 0" } },
        StrengthRow { "SkillHighest", SkillOnly, 2850, TStrengthMethod::SkillLevel, 20,
            { "setoption name Skill Level value 20" } },
        StrengthRow { "SkillMiddle", SkillOnly, 2100, TStrengthMethod::SkillLevel, 10,
            { "setoption name Skill Level value 10" } },
        StrengthRow { "SkillOwnRange", { Spin("Skill Level", -10, 10) }, 2100,
            TStrengthMethod::SkillLevel, 0, { "setoption name Skill Level value 0" } },
        StrengthRow { "EloWithoutLimitSwitch",
            { Spin("UCI_Elo", 1000, 2000), Spin("Skill Level", 0, 20) }, 1350,
            TStrengthMethod::SkillLevel, 0, { "setoption name Skill Level value 0" } },
        StrengthRow { "EloAsWrongType", { Check("UCI_LimitStrength"), Check("UCI_Elo") }, 1500,
            TStrengthMethod::TimePerMove, 0, {} },
        StrengthRow {
            "Nothing", { Spin("Hash", 1, 64) }, 1500, TStrengthMethod::TimePerMove, 0, {} }),
    [](const auto& info) { return RowName(info.param.Name); });

// ---- The game's position ----------------------------------------------------------------------

struct PositionRow {
    std::string Name;
    std::string Fen; // empty: a new game
    std::string Moves; // "e2e4 e7e5 ..."
    char PromoteTo; // the promotion piece of the moves, 0: the board's default
    // How many single moves are taken back after Moves has been played.
    int StepsBack;
    std::string Command;
};

void PrintTo(const PositionRow& row, std::ostream* os) { *os << row.Name; }

class GamePosition : public ::testing::TestWithParam<PositionRow> { };

TEST_P(GamePosition, IsTheFirstPositionAndTheMovesUpToTheCurrentOne)
{
    const PositionRow& row = GetParam();
    TChessGame game;
    game.NewGame();
    if (!row.Fen.empty()) SetFen(game, row.Fen);
    // Set before Play, because the pawn is promoted while the moves are being made.
    if (row.PromoteTo) game.SetPromotionPiece(row.PromoteTo);
    Play(game, row.Moves);
    for (int i = 0; i < row.StepsBack; ++i)
        ASSERT_TRUE(game.MoveBack());
    const TGamePosition p = PositionOfGame(game);
    EXPECT_EQ(p.Command, row.Command);
    // The position the answer is checked against is the one the board shows.
    EXPECT_EQ(p.Current.PositionText, game.Position());
    EXPECT_EQ(p.Current.WhiteToMove, game.WhiteToMove());
}

// The starting position in full. The expected commands spell it out as a FEN, not with the
// protocol's "startpos" word.
const std::string Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Castling is written as the king's own move (e1g1) and en passant as the pawn's two squares
// (e5d6). The promotion row plays e7e8 with 'n' chosen and expects e7e8n. Of four moves with two
// taken back, e2e4 e7e5 remain; with none left, the word "moves" is dropped as well. A game begun
// from a FEN keeps that FEN's side to move and counters.
INSTANTIATE_TEST_SUITE_P(Uci, GamePosition,
    ::testing::Values(PositionRow { "NewGame", "", "", 0, 0, "position fen " + Start },
        PositionRow { "Opening", "", "e2e4 e7e5 g1f3", 0, 0,
            "position fen " + Start + " moves e2e4 e7e5 g1f3" },
        PositionRow { "Castling", "", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", 0, 0,
            "position fen " + Start + " moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1" },
        PositionRow { "EnPassant", "", "e2e4 a7a6 e4e5 d7d5 e5d6", 0, 0,
            "position fen " + Start + " moves e2e4 a7a6 e4e5 d7d5 e5d6" },
        PositionRow { "UnderPromotion", "k7/4P3/8/8/8/8/8/K7 w - - 0 40", "e7e8 a8b7", 'n', 0,
            "position fen k7/4P3/8/8/8/8/8/K7 w - - 0 40 moves e7e8n a8b7" },
        PositionRow { "BlackBegins", "4k3/8/8/8/8/8/4P3/4K3 b - - 3 20", "e8d7 e2e4", 0, 0,
            "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 3 20 moves e8d7 e2e4" },
        PositionRow { "AfterStepsBack", "", "e2e4 e7e5 g1f3 b8c6", 0, 2,
            "position fen " + Start + " moves e2e4 e7e5" },
        PositionRow { "BackToTheStart", "", "d2d4 d7d5", 0, 2, "position fen " + Start }),
    [](const auto& info) { return RowName(info.param.Name); });

TEST(GamePosition, SetUpInTheMiddleOfAGameIsSentAsItStands)
{
    TChessGame game;
    game.NewGame();
    Play(game, "e2e4 e7e5");
    // A new arrangement written over the game: the record no longer leads to it.
    std::string text = game.Position();
    // Squares are numbered from 1 while the text is indexed from 0. A blank is an empty square, so
    // this takes the knight off g1.
    text[size_t(Num(Square::G1) - 1)] = ' ';
    game.SetPosition(text);
    const TGamePosition p = PositionOfGame(game);
    // Sending the old moves would lead the engine to a board that still has the knight.
    EXPECT_EQ(p.Command.find(" moves"), std::string::npos) << p.Command;
    EXPECT_EQ(p.Current.PositionText, game.Position());
    // rfind with position 0 tests for a prefix. It ends at the side to move, so the castling, en
    // passant and counter fields are left open here.
    EXPECT_EQ(
        p.Command.rfind("position fen rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKB1R w", 0), 0u)
        << p.Command;
}

// ---- Search commands --------------------------------------------------------------------------

TEST(GoCommand, IsAMoveTimeOrTheClock)
{
    EXPECT_EQ(GoCommand(TSearchLimits { 250 }), "go movetime 250");
    TSearchLimits clock;
    clock.UseClock = true;
    clock.WhiteTimeMs = 60000;
    clock.BlackTimeMs = 55000;
    clock.WhiteIncrementMs = 2000;
    clock.BlackIncrementMs = 1000;
    EXPECT_EQ(GoCommand(clock), "go wtime 60000 btime 55000 winc 2000 binc 1000");
    // With false the bound is taken for Black: 55000 on the clock + 1000 increment + 500 margin =
    // 56500. White's figures play no part.
    EXPECT_EQ(AnswerBoundMs(clock, false, 500), 56500);
    // Until this is set the command has no movestogo part, as the comparison above shows.
    clock.MovesToGo = 12;
    EXPECT_EQ(GoCommand(clock), "go wtime 60000 btime 55000 winc 2000 binc 1000 movestogo 12");
    // With a fixed move time the clocks do not count: 250 + 500 margin = 750.
    EXPECT_EQ(AnswerBoundMs(TSearchLimits { 250 }, true, 500), 750);
}

// ---- The engine's move ------------------------------------------------------------------------

struct BestMoveRow {
    std::string Name;
    std::string Fen;
    std::string Line;
    std::string Move; // the move read, or empty when refused
    std::string Reason; // a part of the refusal
};

void PrintTo(const BestMoveRow& row, std::ostream* os) { *os << row.Name; }

class BestMove : public ::testing::TestWithParam<BestMoveRow> { };

TEST_P(BestMove, IsPlayedOnlyWhenLegalInThePosition)
{
    const BestMoveRow& row = GetParam();
    FenPosition position;
    // ParseFen returns a problem on failure, so false means the position was read.
    ASSERT_FALSE(ParseFen(row.Fen, position));
    SanMove move;
    const auto problem = ParseBestMove(row.Line, position, move);
    if (row.Move.empty()) {
        // An assertion, not an expectation, because the next line reads the problem.
        ASSERT_TRUE(problem.has_value()) << "took " << UciMoveText(move);
        EXPECT_NE(English(*problem).find(row.Reason), std::string::npos) << English(*problem);
    } else {
        ASSERT_FALSE(problem.has_value()) << English(*problem);
        // The move is written back as text, so this also checks normal form: "e7e8Q" must come
        // back as "e7e8q".
        EXPECT_EQ(UciMoveText(move), row.Move);
    }
}

// The white pawn on e7 has a free square in front of it, so each push to e8 is a promotion.
const std::string Promotion = "8/4P3/8/8/8/8/k7/4K3 w - - 0 1";
// Kings and rooks stand at home with nothing between them and all four rights are set, so e1c1 is
// legal as castling.
const std::string CastleReady = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// Three refusals are kept apart. A well-formed move that cannot be played is "not legal"; that
// includes e7e8 without a piece, for which no queen is assumed. Text of the wrong shape "cannot be
// read", among it a promotion to king. "(none)", "0000" and a bare "bestmove" count as no move. A
// ponder move after the first one is ignored.
INSTANTIATE_TEST_SUITE_P(Uci, BestMove,
    ::testing::Values(BestMoveRow { "WithPonder", Start, "bestmove e2e4 ponder e7e5", "e2e4", "" },
        BestMoveRow { "Castling", CastleReady, "bestmove e1c1", "e1c1", "" },
        BestMoveRow { "UnderPromotion", Promotion, "bestmove e7e8n", "e7e8n", "" },
        BestMoveRow { "PromotionInCapitals", Promotion, "bestmove e7e8Q", "e7e8q", "" },
        BestMoveRow { "Illegal", Start, "bestmove e2e5", "", "is not legal" },
        BestMoveRow { "OtherSidesMove", Start, "bestmove e7e5", "", "is not legal" },
        BestMoveRow { "PromotionWithoutPiece", Promotion, "bestmove e7e8", "", "is not legal" },
        BestMoveRow { "PromotionToKing", Promotion, "bestmove e7e8k", "", "cannot be read" },
        BestMoveRow { "Garbage", Start, "bestmove zz99", "", "cannot be read" },
        BestMoveRow { "TooLong", Start, "bestmove e2e4e5", "", "cannot be read" },
        BestMoveRow { "NoMove", Start, "bestmove (none)", "", "no move" },
        BestMoveRow { "NullMove", Start, "bestmove 0000", "", "no move" },
        BestMoveRow { "Empty", Start, "bestmove", "", "no move" },
        BestMoveRow { "NotABestMoveLine", Start, "info depth 3 pv e2e4", "", "sent no move" }),
    [](const auto& info) { return RowName(info.param.Name); });

} // namespace
