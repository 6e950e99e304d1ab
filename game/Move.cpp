// Placing a move's tiles.
#include "Move.h"

namespace game {

int Move::jokersPlaced() const {
    int jokers = 0;
    for (size_t i = 0; i < word.size(); ++i)
        if ((placed >> i & 1) && isJokerTile(word[i]))
            ++jokers;
    return jokers;
}

void play(Board& board, const Move& move) {
    for (size_t i = 0; i < move.word.size(); ++i)
        if (move.placed >> i & 1)
            board.set(move.rowAt(int(i)), move.columnAt(int(i)), move.word[i]);
}

} // namespace game
