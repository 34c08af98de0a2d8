// Draws the README's picture of a printed score sheet: the first page of a 60-move game as the
// print service lays it out on A4 paper, at a screen's resolution.
//   make_score_sheet_picture OUT.png
#include "app/ScoreSheetGame.h"
#include "chess/Pgn.h"
#include "services/print/ScoreSheetPrinter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <cstdio>

using namespace quorvane;

namespace {

// Sets the picture's size together with the paper: A4 at 110 dots per inch comes to about 909 x
// 1286 pixels, and a 15 mm margin to about 65.
constexpr int PictureDpi = 110;
// The print service's paper and margins.
const QMarginsF Margins(15, 15, 15, 15);

// A club game of 60 moves; Black resigned.
const char* const Game = R"([Event "Club championship"]
[Site "?"]
[Date "2027.01.05"]
[Round "4"]
[White "Ashworth, Clara"]
[Black "Okonkwo, Daniel"]
[Result "1-0"]

1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be3 e5 7. Nb3 Ng4 8. Bd2 Be7
9. Nd5 Nc6 10. Bd3 Nf6 11. c4 Be6 12. a4 Nd7 13. a5 Bg5 14. Bc3 O-O 15. O-O g6
16. Nd2 Nd4 17. f4 Bh6 18. b4 Bxd5 19. exd5 Bg7 20. f5 Rc8 21. Qg4 e4 22. Nxe4 Ne5
23. Qh3 Nxf5 24. Rae1 Re8 25. g4 Nh4 26. Re2 g5 27. Ref2 Nxd3 28. Qxd3 Bxc3 29. Nxc3 Ng6
30. Rxf7 Re7 31. R7f5 Qe8 32. Qd4 Re3 33. c5 Rc7 34. Rxg5 Re1 35. Rf5 dxc5 36. bxc5 Nh4
37. Qd2 Rce7 38. Rg5+ Ng6 39. d6 Rxf1+ 40. Kxf1 Rf7+ 41. Rf5 Ne5 42. Qg5+ Kh8
43. Qe3 Rf8 44. Qd4 Kg8 45. Qd5+ Kh8 46. Qe4 Nc6 47. Qxe8 Rxe8 48. Rf7 Nd8 49. Re7 Rg8
50. h3 h5 51. gxh5 Rf8+ 52. Ke2 Nc6 53. Rxb7 Rf5 54. Ne4 Rxh5 55. Rb6 Nd4+ 56. Ke3 Ne6
57. d7 Rxh3+ 58. Ke2 Rh7 59. Rxe6 Rxd7 60. c6 Rd4 1-0)";

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first; the tool then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    // The same words on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    PgnGame game;
    // A result that tests true is the failure and carries the message; otherwise the game has been
    // filled in through the reference.
    if (auto error = ReadPgn(Game, game)) {
        std::fprintf(stderr, "the game: %s\n", error->Message.c_str());
        return 1;
    }
    const TScoreSheet sheet = ScoreSheetOf(game);

    const QPageLayout paper(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter);
    const QRect whole = paper.fullRectPixels(PictureDpi);
    const QRect area = paper.paintRectPixels(PictureDpi);
    QImage picture(whole.size(), QImage::Format_RGB32);
    // 110 / 0.0254 rounds to 4331 dots per metre. It is set before the painter and the layout use
    // the picture, because Qt turns point sizes into pixels by the device's resolution.
    const int dotsPerMetre = qRound(PictureDpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds uninitialised pixels, so the margins too need this fill.
    picture.fill(Qt::white);
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        // The layout is given only the printable area's size, so its origin is moved to the corner
        // inside the margins.
        painter.translate(area.topLeft());
        const TSheetLayout layout = LayOutScoreSheet(sheet, area.size(), picture);
        // Needs at least one page in the layout; any further pages are not drawn.
        PaintSheetPage(painter, layout.Pages.front());
    }
    // The format is named, so the file is a PNG whatever its extension.
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
