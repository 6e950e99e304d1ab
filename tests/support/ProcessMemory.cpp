// Reads VmHWM from /proc/self/status and resets it through /proc/self/clear_refs.
#include "ProcessMemory.h"

#include <QFile>

#include <stdexcept>

namespace testsupport {

qint64 peakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read /proc/self/status");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

void resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // "5" resets the peak resident size to the current one (Linux 4.0 and later).
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        throw std::runtime_error("cannot reset the peak memory");
}

} // namespace testsupport
