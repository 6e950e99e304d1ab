// The grade an answer earns: every word found with the solution hidden is Good, or Easy when
// found well under the player's usual time once it is known; anything missed or shown is
// Again.
#pragma once

#include "Fsrs.h"

#include <QList>

#include <chrono>

namespace training {

// Easy when the time per answer word is at most this share of the usual time.
inline constexpr double kEasyShareOfUsualTime = 0.5;
// The usual time is the median of this many recent good answers, and needs this few: until
// then no answer is Easy, since a few quick first answers say little about the player.
inline constexpr int kUsualTimeAnswers = 50;
inline constexpr int kUsualTimeMinimumAnswers = 20;

// Seconds per answer word a player usually takes, from recent good answers' times per word;
// 0 (unknown) with fewer than kUsualTimeMinimumAnswers of them.
double usualSecondsPerWord(QList<double> recentSecondsPerWord);

Rating grade(int found, int total, bool shown, std::chrono::milliseconds elapsed,
             double usualSecondsPerWord);

} // namespace training
