// The FSRS-5 memory model (Free Spaced Repetition Scheduler, version 5) with its published
// default parameters: how stable and how difficult a question is after each answer, and
// when it is next due so that it is recalled with the desired probability.
#pragma once

#include <QDateTime>

#include <array>

namespace training {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

// What is known of one question's memory.
struct Card {
    CardState state = CardState::New;
    double stability = 0;  // days after which recall has fallen to 90%
    double difficulty = 0; // 1 (easiest) to 10
    QDateTime due;         // when it is next asked; invalid while new
    QDateTime lastReview;  // invalid while new
    int reps = 0;          // answers given
    int lapses = 0;        // answers missed once it was in review
};

class Fsrs {
public:
    static constexpr int kParameterCount = 19;
    using Parameters = std::array<double, kParameterCount>;
    // The default parameters published with FSRS-5.
    static const Parameters kDefaultParameters;
    // A missed question comes back after this many minutes, the same day.
    static constexpr int kRelearnMinutes = 10;
    static constexpr int kMaximumIntervalDays = 36500;

    // A desired retention outside 0.5 to 0.99 is brought to the nearer end: below, questions
    // would hardly come back; above, they would come back every day.
    explicit Fsrs(double desiredRetention = 0.9, const Parameters& w = kDefaultParameters);

    double desiredRetention() const { return m_retention; }

    // Probability of recall `elapsedDays` after the last review, for a stability in days.
    static double retrievability(double elapsedDays, double stability);
    // Days until recall falls to the desired retention, rounded, 1 to the maximum.
    int intervalDays(double stability) const;

    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const; // clamped to 1..10
    double nextDifficulty(double difficulty, Rating rating) const;
    double recallStability(double difficulty, double stability, double retrievability,
                           Rating rating) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;
    // Stability after a second answer on the same local calendar day.
    double shortTermStability(double stability, Rating rating) const;

    // The card after an answer rated `rating` at `now`.
    Card review(const Card& card, Rating rating, const QDateTime& now) const;

private:
    double m_retention;
    Parameters m_w;
};

} // namespace training
