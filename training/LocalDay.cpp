// Local days through QDate::startOfDay, which knows the days that begin at 01:00 or last 25 h.
#include "LocalDay.h"

namespace training {

QDate localDay(const QDateTime& time) {
    return time.toLocalTime().date();
}

QDateTime dayStart(QDate day) {
    return day.startOfDay();
}

QDateTime dayEnd(QDate day) {
    return day.addDays(1).startOfDay();
}

qint64 daysBetween(const QDateTime& from, const QDateTime& to) {
    return localDay(from).daysTo(localDay(to));
}

} // namespace training
