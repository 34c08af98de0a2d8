// TChessBrd: a person's move by hand, and the choice of the piece a person's pawn becomes.
#include "board/ChessBoard.h"
#include "board/PromotionChooser.h"

namespace quorvane {

namespace {

bool IsPromotionLetter(char c)
{
    switch (c | 0x20) {
    case 'q':
    case 'r':
    case 'b':
    case 'n':
        return true;
    default:
        return false;
    }
}

} // namespace

bool TChessBrd::IsPromotionMove(Square from, Square to) const
{
    if (from == Square::None || to == Square::None) return false;
    const char letter = BoardChars()[size_t(Num(from))];
    const int rank = SquareRank(to);
    return ((letter == 'P' && rank == 8) || (letter == 'p' && rank == 1)) && IsLegalMove(from, to);
}

bool TChessBrd::PlayPersonMove(Square from, Square to)
{
    if (FChooser) return false;
    if (FChoosePromotion && IsPromotionMove(from, to)) {
        OpenPromotionChooser(from, to);
        return true;
    }
    return MakeMove(from, to);
}

bool TChessBrd::PlayPersonMove(Square from, Square to, char piece)
{
    if (FChooser) return false;
    if (!IsPromotionLetter(piece)) return PlayPersonMove(from, to);
    return MakeMoveWithPromotion(from, to, piece);
}

bool TChessBrd::MakeMoveWithPromotion(Square from, Square to, char piece)
{
    // The piece stands in the game's promotion letter for this one move only: the computer's
    // promotions and every other path keep the letter the board had.
    const char kept = PromotionPiece();
    SetPromotionPiece(static_cast<char>(piece | 0x20));
    const bool done = MakeMove(from, to);
    SetPromotionPiece(kept);
    return done;
}

void TChessBrd::OpenPromotionChooser(Square from, Square to)
{
    const bool white = BoardChars()[size_t(Num(from))] == 'P';
    TPromotionLook look;
    for (size_t i = 0; i < look.Pieces.size(); ++i) {
        const char letter = TPromotionChooser::Letters[i];
        look.Pieces[i] = PieceImage(PieceImageIndex(white ? char(letter - 32) : letter));
    }
    look.Cell = FSizeOfSquare;
    if (HasPicture(FSquareLight)) look.LightSquare = FSquareLight;
    if (HasPicture(FSquareDark)) look.DarkSquare = FSquareDark;
    look.LightColor = FSquareColorLight;
    look.DarkColor = FSquareColorDark;

    FPromotionFrom = from;
    FPromotionTo = to;
    FChooser = new TPromotionChooser(this, look);
    FChooser->OnChosen = [this](char letter) { PromotionChosen(letter); };
    // The pawn stands on its square under the chooser until its piece is chosen.
    DrawPiece(from, BoardChars()[size_t(Num(from))]);
    // The column goes from the pawn's square towards the middle of the board.
    const QPoint square = SquareOrigin(to);
    const bool downwards = square.y() < OriginY() + 4 * FSizeOfSquare;
    FChooser->Open(mapToGlobal(square), downwards);
}

void TChessBrd::PromotionChosen(char letter)
{
    const Square from = FPromotionFrom, to = FPromotionTo;
    ClosePromotionChooser();
    if (!MakeMoveWithPromotion(from, to, letter)) DrawPiece(from, BoardChars()[size_t(Num(from))]);
}

void TChessBrd::ClosePromotionChooser()
{
    if (!FChooser) return;
    TPromotionChooser* chooser = FChooser;
    FChooser = nullptr;
    FPromotionFrom = FPromotionTo = Square::None;
    chooser->OnChosen = nullptr;
    if (!chooser->Done()) chooser->Dismiss();
    // It may be inside one of its own events (a key or a click that chose).
    chooser->deleteLater();
}

void TChessBrd::SetChoosePromotion(bool v)
{
    FChoosePromotion = v;
    if (!v) ClosePromotionChooser();
}

} // namespace quorvane
