// FSRS-5: the forgetting curve R(t, S) = (1 + F t / S)^D with D = -0.5 and F = 19/81, and
// the stability and difficulty updates of that version, with its default parameters.
#include "Fsrs.h"

#include "LocalDay.h"

#include <algorithm>
#include <cmath>

namespace training {

namespace {
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0; // 0.9^(1 / kDecay) - 1: R(S, S) = 0.9
constexpr double kMinimumStability = 0.01;

double clampDifficulty(double d) {
    return std::clamp(d, 1.0, 10.0);
}
} // namespace

const Fsrs::Parameters Fsrs::kDefaultParameters = {
    0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
    1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};

Fsrs::Fsrs(double desiredRetention, const Parameters& w)
    : m_retention(std::clamp(desiredRetention, 0.5, 0.99)), m_w(w) {}

double Fsrs::retrievability(double elapsedDays, double stability) {
    return std::pow(1.0 + kFactor * std::max(elapsedDays, 0.0) / stability, kDecay);
}

int Fsrs::intervalDays(double stability) const {
    const double days = stability / kFactor * (std::pow(m_retention, 1.0 / kDecay) - 1.0);
    return int(std::clamp(std::round(days), 1.0, double(kMaximumIntervalDays)));
}

double Fsrs::initialStability(Rating rating) const {
    return std::max(m_w[size_t(int(rating) - 1)], kMinimumStability);
}

double Fsrs::initialDifficulty(Rating rating) const {
    return clampDifficulty(m_w[4] - std::exp(m_w[5] * (int(rating) - 1)) + 1.0);
}

double Fsrs::nextDifficulty(double difficulty, Rating rating) const {
    const double delta = -m_w[6] * (int(rating) - 3);
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0; // linear damping
    // Mean reversion towards the difficulty of a first answer rated Easy.
    return clampDifficulty(m_w[7] * initialDifficulty(Rating::Easy) + (1.0 - m_w[7]) * damped);
}

double Fsrs::recallStability(double difficulty, double stability, double r, Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1.0;
    return stability *
           (1.0 + std::exp(m_w[8]) * (11.0 - difficulty) * std::pow(stability, -m_w[9]) *
                      (std::exp(m_w[10] * (1.0 - r)) - 1.0) * hardPenalty * easyBonus);
}

double Fsrs::forgetStability(double difficulty, double stability, double r) const {
    const double longTerm = m_w[11] * std::pow(difficulty, -m_w[12]) *
                            (std::pow(stability + 1.0, m_w[13]) - 1.0) *
                            std::exp(m_w[14] * (1.0 - r));
    const double shortTerm = stability / std::exp(m_w[17] * m_w[18]);
    return std::max(std::min(longTerm, shortTerm), kMinimumStability);
}

double Fsrs::shortTermStability(double stability, Rating rating) const {
    return std::max(stability * std::exp(m_w[17] * (int(rating) - 3 + m_w[18])), kMinimumStability);
}

Card Fsrs::review(const Card& card, Rating rating, const QDateTime& now) const {
    Card next = card;
    next.reps = card.reps + 1;
    next.lastReview = now;
    const bool missed = rating == Rating::Again;
    if (card.state == CardState::New || !card.lastReview.isValid()) {
        next.stability = initialStability(rating);
        next.difficulty = initialDifficulty(rating);
        next.state = missed ? CardState::Learning : CardState::Review;
    } else {
        // Days as the player lives them: 23:00 then 08:00 is the next day, not the same one.
        const qint64 elapsedDays = daysBetween(card.lastReview, now);
        next.difficulty = nextDifficulty(card.difficulty, rating);
        if (elapsedDays < 1) {
            // Asked again the same day: the short-term formula, whatever the state.
            next.stability = shortTermStability(card.stability, rating);
        } else {
            // Whole days, as the parameters were fitted.
            const double r = retrievability(double(elapsedDays), card.stability);
            next.stability = missed ? forgetStability(card.difficulty, card.stability, r)
                                    : recallStability(card.difficulty, card.stability, r, rating);
        }
        if (missed) {
            if (card.state == CardState::Review)
                ++next.lapses;
            next.state =
                card.state == CardState::Learning ? CardState::Learning : CardState::Relearning;
        } else {
            next.state = CardState::Review;
        }
    }
    next.due = missed ? now.addSecs(qint64(kRelearnMinutes) * 60)
                      : now.addDays(intervalDays(next.stability));
    return next;
}

} // namespace training
