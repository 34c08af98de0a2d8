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
//
// zoom scales the symbol about the middle of its foot; drop moves it down by that share of the
// cell (up when negative). With 1 and 0 the pieces are those of the main window's piece set.
QImage GlyphPiece(int kind, bool white, int pixels, double zoom = 1, double drop = 0);

// The piece drawn from its symbol at `ratio` device pixels per pixel, sized and placed as the
// piece of a piece set whose mask is given: a square cell, pure white outside the piece, as the
// piece shows at one device pixel per pixel. Its height and its foot are the mask's; so a set
// whose pieces are small in their cells keeps them small on a dense screen. A mask without a
// piece, or one within a tenth of the cell of the symbol's own height and foot (a set drawn from
// the same symbols), gives the symbol at its usual size. The result has the ratio as its device
// pixel ratio.
QImage GlyphPieceLike(int kind, bool white, const QImage& mask, double ratio);

} // namespace quorvane
