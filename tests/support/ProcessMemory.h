// The process's peak resident memory, as Linux counts it, for tests with a memory bound.
#pragma once

#include <QtGlobal>

namespace testsupport {

// Peak resident set size so far (VmHWM), in bytes.
qint64 peakMemory();

// Lowers the recorded peak to the current resident size, so that a later peakMemory()
// measures only what follows.
void resetPeakMemory();

} // namespace testsupport
