#pragma once

#include <QDateTime>
#include <QString>

/// Conversions of dates and durations. An invalid `QDateTime` and an empty text stand for no date.
namespace tessellor::Dates {

/// Reads "2012-09-08T04:00Z", with or without seconds.
QDateTime isoToDate(const QString& text);
/// In UTC and to the minute: "2016-09-13T02:00Z".
QString dateToIso(const QDateTime& date);
/// Seconds since the epoch; 0 for no date.
double dateToSeconds(const QDateTime& date);

/// "2 minutes 5 seconds".
QString secondsToMinutes(int seconds);
/// In the largest unit that fits, to one decimal: "1.5 minutes".
QString displayTime(double seconds);

/// "January" is 0, and so is any text that is not a month's name.
int monthToIndex(const QString& name);

} // namespace tessellor::Dates
