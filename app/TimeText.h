// Times of day and lengths of time as the game window shows them.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace quorvane {

// The system's long time format without a time zone: the clock line, GameStartTime and the
// print job's title use it.
QString TimeOfDayText(const QTime& t);
// Reads back a text written by TimeOfDayText; none when it is not such a text.
std::optional<QTime> ParseTimeOfDay(const QString& text);
// The same two in a given locale's format.
QString TimeOfDayText(const QTime& t, const QLocale& locale);
std::optional<QTime> ParseTimeOfDay(const QString& text, const QLocale& locale);
// The system's short date format.
QString ShortDateText(const QDate& d);
// Milliseconds from t until just after the next whole second of the clock: when the clock line
// next changes. The few milliseconds past the second keep a timer that fires on time from reading
// the second that is ending.
int MsToNextSecond(const QTime& t);
// A length of time as hours, minutes and seconds, "hh:mm:ss", counted modulo 24 hours.
QString DurationText(qint64 seconds);

} // namespace quorvane
