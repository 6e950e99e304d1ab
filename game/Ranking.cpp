// Sorting moves by score and the tie rule, each move's keys computed once.
#include "Ranking.h"

#include "MoveCheck.h"
#include "Notation.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace game {

void rankMoves(std::vector<Move>& moves, std::string_view rack) {
    struct Key {
        int score;
        int jokers;
        int imbalance;
        std::string text;
    };
    std::vector<Key> keys;
    keys.reserve(moves.size());
    for (const Move& move : moves) {
        int vowels = 0;
        int consonants = 0;
        for (char c : leaveAfter(rack, move)) {
            if (c == kJoker)
                continue;
            (isVowel(c) ? vowels : consonants) += 1;
        }
        keys.push_back(
            {move.score, move.jokersPlaced(), std::abs(vowels - consonants), notation(move)});
    }
    std::vector<size_t> order(moves.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        return std::tie(y.score, x.jokers, x.imbalance, x.text) <
               std::tie(x.score, y.jokers, y.imbalance, y.text);
    });
    std::vector<Move> sorted;
    sorted.reserve(moves.size());
    for (size_t i : order)
        sorted.push_back(std::move(moves[i]));
    moves = std::move(sorted);
}

} // namespace game
