// Ending a game by choice, from the game menu: a resignation, a draw offered to the computer or
// to the other person at the board, and a draw claimed once fifty moves by each side have passed
// without a capture or a pawn move. Each ends the game through EndGameBy, as a mate would. And
// the end of every game told to screen readers with its result.
#include "app/DrawOffer.h"
#include "app/MainWindow.h"

#include "chess/Fen.h"

#include <QLabel>
#include <QMetaObject>

#include <algorithm>

namespace quorvane {

namespace {

constexpr int FiftyMoves = 100; // half-moves

int CurrentPly(const TChessBrd& b) { return 2 * (b.CurrentMove() - 1) + (b.WhiteToMove() ? 0 : 1); }
// A game set up with Black to move has its last position at (1, Black) before its first move,
// while the record still counts (1, White) as its last reached one.
int LastPly(const TChessBrd& b)
{
    const int last = 2 * (b.LastMove() - 1) + (b.LastWhiteToMove() ? 0 : 1);
    return std::max(last, b.RecordBeginsWithBlack() ? 1 : 0);
}

} // namespace

// ---- Announcements ------------------------------------------------------------------------------

void TForm1::Announce(const QString& text) { Label1->setAccessibleName(text); }

void TForm1::SayOnStatusLine(const QString& text, const QString& told)
{
    // Told first: a status line with a name of its own does not tell its text again.
    Announce(told.isEmpty() ? text : told);
    Label1->setText(text);
}

void TForm1::AnnounceMove(const QString& text)
{
    // The board's answers to the move (mate, draw) have run by now: a move that ended the game
    // is told with the result, in the same sentence, once.
    if (FResultWords.isEmpty()) {
        Announce(text);
        return;
    }
    Announce(text + QStringLiteral(". ") + FResultWords);
    FResultWords.clear();
}

// ---- When an entry can act ------------------------------------------------------------------

bool TForm1::GameOpenForEnding() const
{
    if (!ChessBrd1 || FShutDown || PanelUp() || !Panel4->isEnabled()) return false;
    if (ChessBrd1->GameEnded() || !EndedResult().isEmpty() || !ChessBrd1->HasLegalMove())
        return false;
    // Where the board stands at an earlier position the game's end would not be where it ended.
    return CurrentPly(*ChessBrd1) == LastPly(*ChessBrd1);
}

int TForm1::HalfMoveClock() const { return ChessBrd1 ? CurrentHalfMoveClock(*ChessBrd1) : 0; }

bool TForm1::CanResign() const
{
    return GameOpenForEnding()
        && !(ChessBrd1->ComputerPlaysWhite() && ChessBrd1->ComputerPlaysBlack());
}

bool TForm1::CanOfferDraw() const
{
    if (!GameOpenForEnding() || WeighingDrawOffer()) return false;
    const bool computerToMove = ChessBrd1->WhiteToMove() ? ChessBrd1->ComputerPlaysWhite()
                                                         : ChessBrd1->ComputerPlaysBlack();
    return !computerToMove;
}

bool TForm1::CanClaimDraw() const { return CanResign() && HalfMoveClock() >= FiftyMoves; }

bool TForm1::WeighingDrawOffer() const { return FDrawOfferSearch && FDrawOfferSearch->Busy(); }

// ---- Resign ---------------------------------------------------------------------------------

void TForm1::Resign()
{
    if (!CanResign()) return;
    // Against the computer the person is the side it does not play; between two people the side
    // to move resigns.
    bool whiteResigns = ChessBrd1->WhiteToMove();
    if (ChessBrd1->ComputerPlaysWhite() != ChessBrd1->ComputerPlaysBlack())
        whiteResigns = ChessBrd1->ComputerPlaysBlack();
    const QString how = whiteResigns ? tr("White resigns: 0-1") : tr("Black resigns: 1-0");
    const QString told
        = whiteResigns ? tr("White resigns. Black wins.") : tr("Black resigns. White wins.");
    EndGameBy(whiteResigns ? QStringLiteral("0-1") : QStringLiteral("1-0"), how, told);
}

// ---- Offer a draw -------------------------------------------------------------------------------

void TForm1::OfferDraw()
{
    if (!CanOfferDraw()) return;
    const bool whiteOffers = ChessBrd1->WhiteToMove();
    const bool againstComputer = ChessBrd1->ComputerPlaysWhite() || ChessBrd1->ComputerPlaysBlack();
    if (!againstComputer) {
        const QString question = whiteOffers ? tr("White offers a draw. Does Black accept?")
                                             : tr("Black offers a draw. Does White accept?");
        bool accepted = false;
        if (FAskForDraw) {
            accepted = FAskForDraw(question);
        } else {
            TDrawOfferDialog dialog(question, this);
            dialog.SetBackground(FCurrentFrame);
            accepted = dialog.exec() == QDialog::Accepted;
        }
        if (!ChessBrd1 || FShutDown) return;
        if (accepted)
            EndGameBy(QStringLiteral("1/2-1/2"), tr("Draw agreed."));
        else
            SayOnStatusLine(tr("Draw declined."),
                whiteOffers ? tr("Black declines the draw.") : tr("White declines the draw."));
        return;
    }
    // The computer searches the position as it would to move, from the person's side (the
    // person is to move), off the window thread: at its deepest level that takes a while.
    if (!FDrawOfferSearch) FDrawOfferSearch = std::make_unique<TBackgroundScore>();
    const int offer = ++FDrawOffer;
    FDrawOfferPosition = ChessBrd1->Position();
    FDrawOfferPly = CurrentPly(*ChessBrd1);
    SayOnStatusLine(tr("Draw offered\u2026"));
    FDrawOfferSearch->Start(TPositionCopy::Of(ChessBrd1->PositionFields()),
        ChessBrd1->SearchDepth(), [this, offer](std::optional<std::int32_t> score) {
            QMetaObject::invokeMethod(
                this, [this, offer, score] { DrawOfferWeighed(offer, score); },
                Qt::QueuedConnection);
        });
}

void TForm1::DrawOfferWeighed(int offer, std::optional<std::int32_t> score)
{
    // An answer to an older offer, or to a position the game has left (a move, a take back, a
    // new game), or to a game that has ended meanwhile, is not taken.
    if (offer != FDrawOffer || !ChessBrd1 || FShutDown || !score) return;
    if (ChessBrd1->Position() != FDrawOfferPosition || CurrentPly(*ChessBrd1) != FDrawOfferPly
        || CurrentPly(*ChessBrd1) != LastPly(*ChessBrd1) || ChessBrd1->GameEnded()
        || !EndedResult().isEmpty())
        return;
    // The score is the person's, who is to move: the computer's is its opposite.
    const std::int32_t computers = -*score;
    if (computers <= DrawMargin) {
        EndGameBy(QStringLiteral("1/2-1/2"), tr("Draw agreed."));
        return;
    }
    SayOnStatusLine(tr("Draw declined."), tr("The computer declines the draw."));
}

void TForm1::WithdrawDrawOffer()
{
    ++FDrawOffer;
    if (FDrawOfferSearch) FDrawOfferSearch->Stop();
}

// ---- Claim a draw ---------------------------------------------------------------------------

void TForm1::ClaimDraw()
{
    if (!CanClaimDraw()) return;
    EndGameBy(QStringLiteral("1/2-1/2"), tr("Draw: fifty moves."),
        tr("Draw claimed: fifty moves without a capture or a pawn move."));
}

} // namespace quorvane
