// Moves written as French players write them: "H4 MOTS" runs along row H from column 4,
// "4H MOTS" down column 4 from row H; the whole word, letters already on the board
// included, a joker's letter in lower case.
#pragma once

#include "Board.h"
#include "Move.h"
#include "MoveCheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

std::string squareName(int row, int column, bool horizontal);
std::string notation(const Move& move);

struct WrittenMove {
    int row = 0;
    int column = 0;
    bool horizontal = true;
    std::string word; // capitals, small letters for jokers
};

// Reads "H4 MOTS" or "4h mots"-like text: the square (row letter and column number in either
// case), spaces, then letters. None when it is not of that form. The word's case is kept.
std::optional<WrittenMove> parseNotation(std::string_view text);

// The new tiles a written move puts on the board: its letters on empty squares (small ones
// are jokers). Squares holding a tile must hold the written letter (in any case).
struct WrittenTiles {
    MoveError error = MoveError::None;
    std::vector<Placement> placements;
};
WrittenTiles tilesOf(const Board& board, const WrittenMove& written);

// Judges a written move for a rack: its tiles, the rack, then the rules and the words. The
// written word must be the whole word formed along its line.
Judgement judgeWritten(const Board& board, std::string_view rack, const WrittenMove& written,
                       const WordCheck& isWord);

} // namespace game
