#include "app/TimeText.h"

#include <QLocale>

namespace quorvane {

namespace {

// The locale's long time format with its time-zone field taken out: the zone name cannot be
// read back reliably, and a time of day on this machine needs none.
QString LongTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

} // namespace

QString TimeOfDayText(const QTime& t) { return QLocale::system().toString(t, LongTimeFormat()); }

std::optional<QTime> ParseTimeOfDay(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    QTime t = QLocale::system().toTime(text, LongTimeFormat());
    if (!t.isValid()) t = QTime::fromString(text.trimmed(), Qt::ISODate);
    if (!t.isValid()) return std::nullopt;
    return t;
}

QString ShortDateText(const QDate& d)
{
    return QLocale::system().toString(d, QLocale::ShortFormat);
}

int MsToNextSecond(const QTime& t)
{
    constexpr int PastTheSecond = 5;
    return 1000 - t.msec() + PastTheSecond;
}

QString DurationText(qint64 seconds)
{
    seconds %= 24 * 3600;
    if (seconds < 0) seconds += 24 * 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quorvane
