// The grade of an answer from what was found, whether the solution was shown, and the time.
#include "Grading.h"

#include <algorithm>

namespace training {

double usualSecondsPerWord(QList<double> recent) {
    if (recent.size() < kUsualTimeMinimumAnswers)
        return 0;
    const auto middle = recent.begin() + recent.size() / 2;
    std::nth_element(recent.begin(), middle, recent.end());
    return *middle;
}

Rating grade(int found, int total, bool shown, std::chrono::milliseconds elapsed,
             double usualSecondsPerWord) {
    if (shown || total <= 0 || found < total)
        return Rating::Again;
    if (usualSecondsPerWord <= 0)
        return Rating::Good;
    const double secondsPerWord = double(elapsed.count()) / 1000.0 / double(total);
    return secondsPerWord <= kEasyShareOfUsualTime * usualSecondsPerWord ? Rating::Easy
                                                                         : Rating::Good;
}

} // namespace training
