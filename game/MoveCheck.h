// Whether tiles put on the board make a legal move, and its score, found from the board
// alone: the words formed are read square by square and each one is checked. Judges the
// player's moves, and is the plain reference the move generator is tested against.
#pragma once

#include "Board.h"
#include "Move.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct Placement {
    int row = 0;
    int column = 0;
    char tile = 0; // 'A'..'Z', or 'a'..'z' for a joker
};

enum class MoveError {
    None,
    NoTile,        // nothing placed
    OffBoard,      // a square outside the board
    SquareTaken,   // a tile on a square already holding one
    NotInLine,     // tiles not all in one row or one column
    Gap,           // an empty square between the tiles
    NotConnected,  // touches no tile on the board
    MissesCentre,  // first move off H8
    TooShort,      // first move of one letter
    UnknownWord,   // a word formed is not in the lists
    NotInRack,     // a tile the rack does not hold
    BoardMismatch, // the written word differs from the letters on the board
    NotWholeWord,  // the written word is only part of the word formed
};

using WordCheck = std::function<bool(std::string_view)>;

struct Judgement {
    MoveError error = MoveError::None;
    Move move;             // the move, score included, when legal
    std::string wrongWord; // the first word not in the lists
};

// Judges tiles put on the board (in any order). The move's direction: the line of its tiles;
// for one tile, `oneTileHorizontal` when given, else horizontal when it has a horizontal
// neighbour.
Judgement judge(const Board& board, std::vector<Placement> placements, const WordCheck& isWord,
                std::optional<bool> oneTileHorizontal = std::nullopt);

// Tiles a rack holds for these placements: a joker for each small letter. False when not.
bool rackHolds(std::string_view rack, const std::vector<Placement>& placements);

// What the rack keeps after a move.
std::string leaveAfter(std::string_view rack, const Move& move);

} // namespace game
