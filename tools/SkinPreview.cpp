// A look at the skins without the game: for each of the four skins, the main window's picture as
// the window lays it out (the frame picture stretched behind it, the title, the black inner panel,
// the board of 48-pixel squares with coordinates and grid lines in a mid-game position, the side
// panel with the frame behind it, the status lines), plus the players panel over the board at the
// start of a game. A drawing aid for the pictures under resources/: the side panel's buttons show
// their glyphs when resources/glyphs holds them; the list box and the players panel's controls
// are plain stand-ins.
//
// Usage: make_skin_preview RESOURCES_FOLDER OUTPUT_FOLDER [PIECESET.png]
// Writes preview_<skin>.png and preview_<skin>_players.png (633 x 457) into OUTPUT_FOLDER.
#include "board/ChessBoard.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

namespace {

using quorvane::TChessBrd;

struct Skin {
    const char* name;
    const char* frame;
    const char* light;
    const char* dark;
};

constexpr Skin Skins[] = {
    { "red", "skins/Sk1.png", "squares/boardB1.dat", "squares/boardB2.dat" },
    { "blue", "skins/Sk2.png", "squares/boardC1.dat", "squares/boardC2.dat" },
    { "stone", "skins/Sk4.png", "squares/boardA1.dat", "squares/boardA2.dat" },
    { "wood", "skins/Sk5.png", "squares/boardA1.dat", "squares/boardA2.dat" },
};

// A middle game with every kind of piece of both colours.
const char* const MiddleGame = "r bq rk "
                               "pp  bppp"
                               "  np n  "
                               "  p p   "
                               "  B P   "
                               "  PP N  "
                               "PP   PPP"
                               "RNBQ RK ";

void Stretch(QPainter& p, const QRect& where, const QImage& picture)
{
    p.drawImage(
        where, picture.scaled(where.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Text(QPainter& p, const QRect& where, const QString& text, const QColor& colour, int pixels,
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(where, align, text);
}

// A flat 25 x 25 glyph button: its glyph centred when the picture is there, else a plain square.
void Button(QPainter& p, int x, int y, const QImage& glyph)
{
    if (!glyph.isNull()) {
        p.drawImage(x + (25 - glyph.width()) / 2, y + (25 - glyph.height()) / 2, glyph);
        return;
    }
    p.setPen(QColor(255, 255, 255, 90));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(x, y, 24, 24);
}

QImage Window(const Skin& skin, const QDir& resources, const QImage& pieces, bool players)
{
    const QImage frame(resources.filePath(skin.frame));
    TChessBrd board(nullptr, true);
    board.SetSizeOfBorder(24);
    board.SetSizeOfSquare(48);
    board.resize(432, 432);
    QFont coords(QStringLiteral("Arial"));
    coords.setPixelSize(9);
    board.SetCoordFont(coords, Qt::white);
    board.SetCustomPieceSet(pieces);
    board.SetSquareLight(QImage(resources.filePath(skin.light), "BMP"));
    board.SetSquareDark(QImage(resources.filePath(skin.dark), "BMP"));
    board.SetDisplayCoords(quorvane::CoordSet().With(quorvane::West).With(quorvane::North));
    board.SetBoardLines(true);
    board.SetPosition(
        players ? "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR" : MiddleGame);
    board.Paint();
    const QPixmap boardPicture = board.grab();

    QImage window(633, 457, QImage::Format_RGB32);
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Stretch(p, window.rect(), frame);
    Text(p, QRect(15, 9, 118, 16), "Quorvane", Qt::black, 13);
    Text(p, QRect(16, 10, 118, 16), "Quorvane", Qt::white, 13);
    Text(p, QRect(520, 6, 49, 22), "Help", Qt::white, 12, Qt::AlignCenter);
    Text(p, QRect(568, 6, 25, 20), "-", Qt::white, 19, Qt::AlignCenter);
    Text(p, QRect(592, 6, 25, 20), "X", Qt::white, 12, Qt::AlignCenter);

    // Panel8 and everything in it.
    p.translate(16, 29);
    p.fillRect(0, 0, 603, 410, Qt::black);
    p.save();
    p.setClipRect(0, 0, 409, 409);
    p.drawPixmap(-7, -7, boardPicture);
    p.restore();

    p.save();
    p.translate(420, 16);
    Stretch(p, QRect(0, 0, 169, 281), frame);
    const char* top[] = { "MoveBack", "MoveForward", "Print", "Options", "About" };
    const char* bottom[] = { "NewGame", "Restart", "SaveGame", "OpenGame", "Exit" };
    auto glyph = [&](const char* name) {
        return QImage(resources.filePath(QStringLiteral("glyphs/%1.png").arg(name)));
    };
    const int topX[] = { 8, 32, 64, 96, 128 }, bottomX[] = { 8, 40, 72, 104, 136 };
    for (int i = 0; i < 5; ++i) {
        Button(p, topX[i], 16, glyph(top[i]));
        Button(p, bottomX[i], 238, glyph(bottom[i]));
    }
    p.fillRect(12, 48, 145, 185, QColor(236, 236, 236));
    const char* moves[] = { "1. e2-e4 e7-e5", "2. Ng1-f3 Nb8-c6", "3. Bf1-c4 Ng8-f6",
        "4. d2-d3 Bf8-e7", "5. O-O O-O", "6. c2-c3 d7-d6", "7. Nb1-d2 c7-c5" };
    int y = 50;
    for (const char* line : moves) {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(16, y + 10, line);
        y += 13;
    }
    p.restore();

    Text(p, QRect(424, 320, 153, 13), "Hs.: 10:42:07", Qt::white, 11, Qt::AlignHCenter);
    Text(p, QRect(424, 336, 153, 17), "Check!", Qt::red, 12, Qt::AlignHCenter);
    Text(p, QRect(424, 352, 153, 17), "game in process", Qt::white, 12, Qt::AlignHCenter);
    Text(p, QRect(424, 368, 153, 17), "Player1 x Computer", Qt::white, 12, Qt::AlignHCenter);

    if (players) {
        // The players panel: the frame behind it, a plain grey box with its groups on top.
        p.translate(48, 96);
        Stretch(p, QRect(0, 0, 321, 217), frame);
        p.setPen(QColor(128, 128, 128));
        p.setBrush(QColor(212, 208, 200));
        p.drawRect(8, 8, 304, 200);
        Text(p, QRect(24, 16, 140, 16), "Players", Qt::black, 11);
        Text(p, QRect(24, 97, 140, 16), "Difficulty:", Qt::black, 11);
        Text(p, QRect(24, 151, 140, 16), "Skin:", Qt::black, 11);
        Text(p, QRect(184, 40, 97, 73), "Play", Qt::black, 13, Qt::AlignCenter);
    }
    p.end();
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_skin_preview RESOURCES_FOLDER OUTPUT_FOLDER [PIECES]\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1])), output(QString::fromLocal8Bit(argv[2]));
    const QImage pieces(
        argc > 3 ? QString::fromLocal8Bit(argv[3]) : resources.filePath("pieces/MainPieceSet.png"));
    for (const Skin& skin : Skins) {
        for (bool players : { false, true }) {
            const QString name
                = QStringLiteral("preview_%1%2.png").arg(skin.name, players ? "_players" : "");
            if (!Window(skin, resources, pieces, players).save(output.filePath(name))) {
                std::fprintf(stderr, "make_skin_preview: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
