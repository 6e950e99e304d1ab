// The player's day: the local calendar day, from one start of day to the next as Qt computes
// them, so that a day with a time change is as long as it really is. The drill, the scheduler
// and the statistics all count days this way.
#pragma once

#include <QDate>
#include <QDateTime>

namespace training {

// The local calendar day `time` falls on.
QDate localDay(const QDateTime& time);
// When a local day begins, and when it ends (the next day's beginning).
QDateTime dayStart(QDate day);
QDateTime dayEnd(QDate day);
// Whole local days from the day of `from` to the day of `to`: 0 on the same day, 1 from
// 23:00 to 08:00 the next morning.
qint64 daysBetween(const QDateTime& from, const QDateTime& to);

} // namespace training
