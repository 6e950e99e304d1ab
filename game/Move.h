// A move on the board: where its main word starts, which way it runs, the whole word (board
// letters included) and which of its letters are new tiles.
#pragma once

#include "Board.h"

#include <cstdint>
#include <string>

namespace game {

struct Move {
    int row = 0;
    int column = 0;
    bool horizontal = true;
    // The whole main word, letters already on the board included; a joker's letter (new or
    // on the board) in lower case.
    std::string word;
    std::uint16_t placed = 0; // bit i: letter i of the word is a new tile
    int score = 0;

    int tilesPlaced() const { return __builtin_popcount(placed); }
    int jokersPlaced() const;
    // Square of letter i of the word.
    int rowAt(int i) const { return horizontal ? row : row + i; }
    int columnAt(int i) const { return horizontal ? column + i : column; }

    bool operator==(const Move&) const = default;
};

// The board after the move.
void play(Board& board, const Move& move);

} // namespace game
