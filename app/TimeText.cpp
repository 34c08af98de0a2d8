#include "app/TimeText.h"

#include <QLocale>
#include <QRegularExpression>

namespace quorvane {

namespace {

// The locale's long time format with its time-zone field taken out: the zone name cannot be
// read back reliably, and a time of day on this machine needs none.
// The field goes with the brackets some locales put around it ("H:mm:ss (t)" in Spanish).
QString LongTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\(\\s*t+\\s*\\)|t+"));
    format.remove(zone);
    return format.trimmed();
}

} // namespace

QString TimeOfDayText(const QTime& t) { return TimeOfDayText(t, QLocale::system()); }

std::optional<QTime> ParseTimeOfDay(const QString& text)
{
    return ParseTimeOfDay(text, QLocale::system());
}

QString TimeOfDayText(const QTime& t, const QLocale& locale)
{
    return locale.toString(t, LongTimeFormat(locale));
}

std::optional<QTime> ParseTimeOfDay(const QString& text, const QLocale& locale)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    QTime t = locale.toTime(text, LongTimeFormat(locale));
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
