#include "app/ScoreSheetGame.h"

#include "app/MainWindow.h"
#include "chess/Pgn.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace quorvane {

namespace {

// A tag's value as the sheet prints it: "?" (unknown) is left blank, to be filled in by hand.
QString TagText(const PgnGame& game, const char* name)
{
    const QString value = QString::fromStdString(game.Tag(name)).trimmed();
    return value == QLatin1String("?") ? QString() : value;
}

// A PGN date ("2027.01.05", with "??" for what is unknown) in the system's words.
QString DateText(const QString& tag)
{
    const QStringList parts = tag.split(QLatin1Char('.'));
    bool year = false, month = false, day = false;
    const int y = parts.value(0).toInt(&year);
    const int m = parts.value(1).toInt(&month);
    const int d = parts.value(2).toInt(&day);
    const QLocale locale;
    if (!year) return {};
    if (month && day && QDate(y, m, d).isValid())
        return locale.toString(QDate(y, m, d), QLocale::LongFormat);
    if (month && m >= 1 && m <= 12)
        return locale.standaloneMonthName(m, QLocale::LongFormat) + QLatin1Char(' ')
            + QString::number(y);
    return QString::number(y);
}

} // namespace

TScoreSheet ScoreSheetOf(const PgnGame& game)
{
    TScoreSheet sheet;
    sheet.Title = TagText(game, "Event");
    if (sheet.Title.isEmpty())
        sheet.Title = QCoreApplication::translate("TScoreSheet", "Casual game");
    sheet.White = TagText(game, "White");
    sheet.Black = TagText(game, "Black");
    sheet.Date = DateText(TagText(game, "Date"));
    sheet.Result = QString::fromStdString(game.Result);
    sheet.FirstMoveNumber = game.Start.FullMoveNumber;
    sheet.BlackMovesFirst = !game.Start.WhiteToMove;
    FenPosition position = game.Start;
    for (const SanMove& move : game.Moves) {
        sheet.Moves << QString::fromStdString(WriteSan(position, move));
        position = PositionAfter(position, move);
    }
    return sheet;
}

TScoreSheet TForm1::ScoreSheet() const
{
    // Read back from the text Copy game writes, so that the sheet names the players, the date
    // and the result exactly as a copied game does.
    PgnGame game;
    if (ReadPgn(GamePgn().toStdString(), game)) return ScoreSheetOf(PgnGame());
    return ScoreSheetOf(game);
}

} // namespace quorvane
