// Games in and out as text: the game as PGN and the position as FEN to the clipboard, a FEN or
// PGN from the clipboard or a file onto the board (a collection through the game chooser), and
// the move list's menu of the three.
#include "app/GameChooser.h"
#include "app/MainWindow.h"

#include "board/PositionProblem.h"
#include "board/RulesText.h"
#include "chess/Pgn.h"
#include "chess/PgnIndex.h"
#include "profile/OutsideFile.h"
#include "savedgames/SavedGames.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// A text is read as a FEN when it is one line whose first word has the ranks' slashes between
// letters and digits only ("1/2-1/2", a game's result, is not one).
bool LooksLikeFen(const QString& text)
{
    const QString t = text.trimmed();
    const QString first = t.section(QLatin1Char(' '), 0, 0);
    const bool placement = std::all_of(first.begin(), first.end(), [](QChar c) {
        return c == QLatin1Char('/') || (c.unicode() < 128 && c.isLetterOrNumber());
    });
    return !t.contains(QLatin1Char('\n')) && !t.startsWith(QLatin1Char('['))
        && first.contains(QLatin1Char('/')) && placement;
}

bool SameStart(const FenPosition& a, const FenPosition& b)
{
    return a.PositionText == b.PositionText && a.WhiteToMove == b.WhiteToMove
        && a.Castling == b.Castling && a.EnPassant == b.EnPassant
        && a.FullMoveNumber == b.FullMoveNumber;
}

} // namespace

QString TForm1::GamePgn() const
{
    if (!ChessBrd1) return {};
    PgnGame game = RecordedGame(*ChessBrd1);
    // A game that came as PGN keeps its tags; its result too while the record holds just its
    // moves (a resignation is no position the rules can see). Moves played on make the result
    // the game's own again.
    if (FLoadedGame && SameStart(game.Start, FLoadedGame->Start)) {
        game.Tags = FLoadedGame->Tags;
        if (game.Moves == FLoadedGame->Moves && FLoadedGame->Result != "*")
            game.Result = FLoadedGame->Result;
    } else {
        const auto player = [this](bool computer) {
            if (!computer) return std::string("Player");
            if (const QString engine = EnginePlayerName(); !engine.isEmpty()) return Utf8(engine);
            const int level = ChessBrd1->SearchDepth() - 1;
            // The record names the level in English whatever language the window speaks.
            static constexpr std::array<const char*, 5> Levels { "Novice", "Middle", "Normal",
                "Difficult", "Master" };
            if (level < 0 || level >= int(Levels.size()) || level >= ComboBox4->count())
                return std::string("Computer");
            return "Computer (" + std::string(Levels[size_t(level)]) + ")";
        };
        game.Tags = { { "Event", "Casual game" }, { "Site", "?" },
            { "Date", Utf8(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))) },
            { "Round", "-" }, { "White", player(ChessBrd1->ComputerPlaysWhite()) },
            { "Black", player(ChessBrd1->ComputerPlaysBlack()) } };
    }
    if (const QString ended = EndedResult(); !ended.isEmpty()) game.Result = Utf8(ended);
    if (FClock) {
        // The time control (a loaded game's own gives way to the one its clocks run by here),
        // and after each move the time its player had left once it was made.
        const std::string control = TimeControlText(FClock->Control());
        auto tag = std::find_if(game.Tags.begin(), game.Tags.end(),
            [](const auto& t) { return t.first == "TimeControl"; });
        if (tag != game.Tags.end())
            tag->second = control;
        else
            game.Tags.emplace_back("TimeControl", control);
        const int first = ChessBrd1->RecordBeginsWithBlack() ? 1 : 0;
        for (size_t i = 0; i < game.Moves.size(); ++i) {
            const int ply = first + int(i);
            // A move played before the clocks began (a game set up from text) has none.
            const auto times = ply < FClockStartPly ? std::nullopt : FClock->TimesAt(ply + 1);
            const std::int64_t left
                = ply % 2 == 0 ? (times ? times->WhiteMs : 0) : (times ? times->BlackMs : 0);
            game.Comments.push_back(times ? "[%clk " + PgnClockText(left) + "]" : std::string());
        }
    }
    return QString::fromStdString(WritePgn(game));
}

QString TForm1::PositionFen() const
{
    return ChessBrd1 ? QString::fromStdString(ToFenWithCounters(*ChessBrd1)) : QString();
}

void TForm1::CopyGame()
{
    if (ChessBrd1) QGuiApplication::clipboard()->setText(GamePgn());
}

void TForm1::CopyPosition()
{
    if (ChessBrd1) QGuiApplication::clipboard()->setText(PositionFen());
}

void TForm1::PasteGame()
{
    if (!ChessBrd1 || !MayEndGame()) return;
    if (auto error = LoadGameText(QGuiApplication::clipboard()->text())) ShowError(*error);
}

std::optional<QString> TForm1::ReadGameText(const QString& text, PgnGame& game) const
{
    if (LooksLikeFen(text)) {
        FenPosition fen;
        auto error = ParseFen(Utf8(text.trimmed()), fen);
        if (!error) error = CheckGameFen(fen);
        if (error)
            return QCoreApplication::translate("TForm1", "This position cannot be set up: %1.")
                .arg(PositionProblemText(*error, fen));
        game = PgnGame();
        game.Start = fen;
        return std::nullopt;
    }
    if (auto error = ReadPgn(Utf8(text), game))
        return tr("This game cannot be set up: %1.").arg(RulesText(error->Why));
    // The board's own record refuses what a lone position cannot show: a move in a position
    // that has already stood three times.
    TChessGame trial;
    if (auto error = PlayPgnGame(trial, game))
        return tr("This game cannot be set up: %1.").arg(RulesText(error->Why));
    return std::nullopt;
}

void TForm1::PlayGameQuietly(const PgnGame& game)
{
    FEndedResult.clear();
    WithdrawDrawOffer();
    // The board's answers to a move (sounds, status lines, list lines, the end of the game) and
    // its slides belong to moves played now, not to a record being set up.
    TChessBrd* b = ChessBrd1;
    const auto onLegalMove = b->OnLegalMove;
    const auto onCapture = b->OnCapture;
    const auto onPromotion = b->OnPromotion;
    const auto onCheck = b->OnCheck;
    const auto onMate = b->OnMate;
    const auto onDraw = b->OnDraw;
    const bool animate = b->AnimateMoves();
    b->OnLegalMove = nullptr;
    b->OnCapture = nullptr;
    b->OnPromotion = nullptr;
    b->OnCheck = nullptr;
    // The rules mark a game as ended only for a host that listens to its end.
    b->OnMate = [](TChessGame*, Square, Square) {};
    b->OnDraw = [](TChessGame*) {};
    b->SetAnimateMoves(false);

    b->BeginLoading();
    b->NewGame(); // stops the computer first
    EngineNewGame();
    PlayPgnGame(*b, game); // already played through on a trial board: every move is taken
    b->EndLoading();

    b->SetAnimateMoves(animate);
    b->OnLegalMove = onLegalMove;
    b->OnCapture = onCapture;
    b->OnPromotion = onPromotion;
    b->OnCheck = onCheck;
    b->OnMate = onMate;
    b->OnDraw = onDraw;
}

void TForm1::SetUpGame(const PgnGame& game, bool keepTags)
{
    TChessBrd* b = ChessBrd1;
    PlayGameQuietly(game);
    FLoadedGame = keepTags ? std::make_shared<const PgnGame>(game) : nullptr;
    RefreshMoveList();
    // Like after a move, the list shows the game's last line.
    if (ListBox1->count() > 0) ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1->scrollToBottom();
    Panel1->setEnabled(!b->GameEnded());
    ShowHowTheGameEnded();
    b->ResumeThinking();
    ClockAfterSetUp();
}

void TForm1::ShowHowTheGameEnded()
{
    TChessBrd* b = ChessBrd1;
    if (!b || !b->GameEnded()) return;
    // Its end came in the record, quietly: the status line tells it as after the move.
    Label1->setText(b->SideToMoveInCheck() ? tr("Checkmate!") : tr("Hindered game!"));
}

bool TForm1::OpenSavedGame(const TSlotGame& saved)
{
    if (!FOpensWholeGame || !ChessBrd1) return false;
    TChessBrd* b = ChessBrd1;
    PlayGameQuietly(saved.Game);
    // The game keeps the tags and the result it was saved with.
    FLoadedGame = std::make_shared<const PgnGame>(saved.Game);
    // The board shows the half-move it showed when saved; at the end it stands as played, a
    // finished game finished.
    const int first = b->RecordBeginsWithBlack() ? 1 : 0;
    const int last = 2 * (b->LastMove() - 1) + (b->LastWhiteToMove() ? 0 : 1);
    const int shown = first + saved.ShownPly;
    if (shown < last)
        b->GotoPosition(shown / 2 + 1, shown % 2 == 0);
    else
        ShowHowTheGameEnded();
    RefreshMoveList();
    return true;
}

std::optional<QString> TForm1::LoadGameText(const QString& text)
{
    if (!ChessBrd1) return tr("The game has ended.");
    PgnGame game;
    if (auto error = ReadGameText(text, game)) return error;
    SetUpGame(game, !LooksLikeFen(text));
    return std::nullopt;
}

std::optional<QString> TForm1::OpenGameFile(const QString& path)
{
    if (!ChessBrd1) return tr("The game has ended.");
    QString name = QFileInfo(path).fileName();
    // Only a regular file of a collection's size: a pipe or a device would hold the window for
    // ever, a file of gigabytes fill the memory.
    QByteArray bytes;
    if (auto error = ReadOutsideFile(path, MaxGameFileSize, bytes))
        return tr("Cannot open %1: %2.").arg(name, error->Reason);
    const std::string_view all(bytes.constData(), size_t(bytes.size()));
    // A file of several games: the person chooses one, whose moves alone are then read.
    const std::vector<PgnIndexEntry> games = IndexPgn(all);
    QString text;
    if (games.size() > 1) {
        TGameChooser chooser(games, name, this);
        chooser.SetBackground(FCurrentFrame);
        if (chooser.exec() != QDialog::Accepted || !ChessBrd1) return std::nullopt;
        const int chosen = chooser.ChosenGame();
        if (chosen < 0) return std::nullopt;
        const std::string_view game = GameText(all, games[size_t(chosen)]);
        text = QString::fromUtf8(game.data(), qsizetype(game.size()));
        name = tr("%1, game %2").arg(name).arg(chosen + 1);
    } else {
        text = QString::fromUtf8(bytes);
    }
    bytes.clear();
    PgnGame game;
    if (auto error = ReadGameText(text, game)) return tr("Cannot open %1. %2").arg(name, *error);
    if (Panel3->isVisibleTo(this)) SpeedButton1Click();
    SetUpGame(game, !LooksLikeFen(text));
    return std::nullopt;
}

QMenu* TForm1::CreateMoveListMenu()
{
    auto* menu = new QMenu(this);
    QAction* copyGame = menu->addAction(tr("Copy game"), this, [this] { CopyGame(); });
    copyGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* copyPosition = menu->addAction(tr("Copy position"), this, [this] { CopyPosition(); });
    copyPosition->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction* paste = menu->addAction(tr("Paste"), this, [this] { PasteGame(); });
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->setEnabled(!PanelUp());
    return menu;
}

} // namespace quorvane
