// Pieces drawn from the chess symbols of a font, as vector shapes, at any size: what the board
// shows on a screen of more than one device pixel per pixel, where its piece-set bitmap would
// be blown up.
#pragma once

#include <QImage>

namespace quorvane {

// The piece of a kind (0 pawn, 1 knight, 2 bishop, 3 rook, 4 queen, 5 king) and a colour in a
// transparent square of `pixels` device pixels, standing on the cell's base line as the
// built-in sets' pieces do. White: an ivory body with near-black lines; black: a near-black
// body with pale inner lines and a thin light rim. The symbols come from FreeSerif when it is
// installed, else from DejaVu Sans.
QImage GlyphPiece(int kind, bool white, int pixels);

} // namespace quorvane
