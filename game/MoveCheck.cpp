// The rules of a move, checked one by one on the board with the tiles put on it.
#include "MoveCheck.h"

#include <algorithm>

namespace game {

namespace {

// A word through (row, column) along one direction on `board`: its first square and letters.
struct Line {
    int start = 0;
    std::string tiles;
};

Line lineThrough(const Board& board, int row, int column, bool horizontal) {
    auto at = [&](int k) { return horizontal ? board.at(row, k) : board.at(k, column); };
    int k = horizontal ? column : row;
    while (k > 0 && at(k - 1) != 0)
        --k;
    Line line;
    line.start = k;
    while (k < kBoardSize && at(k) != 0)
        line.tiles += at(k++);
    return line;
}

std::string lettersOf(const std::string& tiles) {
    std::string letters = tiles;
    for (char& c : letters)
        c = letterOf(c);
    return letters;
}

// Score of a word of the board after the move; `isNew` tells the squares just filled.
int wordScore(const Board& after, const Line& line, int row, int column, bool horizontal,
              const std::vector<Placement>& placed) {
    int sum = 0;
    int multiplier = 1;
    for (int i = 0; i < int(line.tiles.size()); ++i) {
        const int r = horizontal ? row : line.start + i;
        const int c = horizontal ? line.start + i : column;
        const char tile = after.at(r, c);
        const bool isNew = std::any_of(placed.begin(), placed.end(), [&](const Placement& p) {
            return p.row == r && p.column == c;
        });
        if (isNew) {
            sum += tileValue(tile) * letterMultiplier(premium(r, c));
            multiplier *= wordMultiplier(premium(r, c));
        } else {
            sum += tileValue(tile);
        }
    }
    return sum * multiplier;
}

} // namespace

Judgement judge(const Board& board, std::vector<Placement> placements, const WordCheck& isWord,
                std::optional<bool> oneTileHorizontal) {
    Judgement result;
    if (placements.empty()) {
        result.error = MoveError::NoTile;
        return result;
    }
    for (const Placement& p : placements) {
        if (!Board::inside(p.row, p.column)) {
            result.error = MoveError::OffBoard;
            return result;
        }
        if (board.occupied(p.row, p.column)) {
            result.error = MoveError::SquareTaken;
            return result;
        }
    }
    std::sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (size_t i = 1; i < placements.size(); ++i)
        if (placements[i].row == placements[i - 1].row &&
            placements[i].column == placements[i - 1].column) {
            result.error = MoveError::SquareTaken;
            return result;
        }
    const bool sameRow = std::all_of(placements.begin(), placements.end(), [&](const Placement& p) {
        return p.row == placements[0].row;
    });
    const bool sameColumn =
        std::all_of(placements.begin(), placements.end(),
                    [&](const Placement& p) { return p.column == placements[0].column; });
    if (!sameRow && !sameColumn) {
        result.error = MoveError::NotInLine;
        return result;
    }
    Board after = board;
    for (const Placement& p : placements)
        after.set(p.row, p.column, p.tile);
    const Placement& first = placements.front();
    bool horizontal = sameRow;
    if (placements.size() == 1 && oneTileHorizontal) {
        horizontal = *oneTileHorizontal;
    } else if (placements.size() == 1) {
        horizontal = (first.column > 0 && board.occupied(first.row, first.column - 1)) ||
                     (first.column + 1 < kBoardSize && board.occupied(first.row, first.column + 1));
    }
    const Line main = lineThrough(after, first.row, first.column, horizontal);
    const Placement& last = placements.back();
    const int lastAlong = horizontal ? last.column : last.row;
    if (lastAlong >= main.start + int(main.tiles.size())) {
        result.error = MoveError::Gap;
        return result;
    }
    const bool firstMove = board.isEmpty();
    if (firstMove) {
        const bool centre =
            std::any_of(placements.begin(), placements.end(),
                        [](const Placement& p) { return p.row == kCentre && p.column == kCentre; });
        if (!centre) {
            result.error = MoveError::MissesCentre;
            return result;
        }
        if (main.tiles.size() < 2) {
            result.error = MoveError::TooShort;
            return result;
        }
    }
    int total = 0;
    bool touches = main.tiles.size() > placements.size();
    if (main.tiles.size() >= 2) {
        const std::string word = lettersOf(main.tiles);
        if (!isWord(word)) {
            result.error = MoveError::UnknownWord;
            result.wrongWord = word;
            return result;
        }
        total += wordScore(after, main, first.row, first.column, horizontal, placements);
    }
    for (const Placement& p : placements) {
        const Line cross = lineThrough(after, p.row, p.column, !horizontal);
        if (cross.tiles.size() < 2)
            continue;
        touches = true;
        const std::string word = lettersOf(cross.tiles);
        if (!isWord(word)) {
            result.error = MoveError::UnknownWord;
            result.wrongWord = word;
            return result;
        }
        total += wordScore(after, cross, p.row, p.column, !horizontal, placements);
    }
    if (!firstMove && !touches) {
        result.error = MoveError::NotConnected;
        return result;
    }
    if (main.tiles.size() < 2 && firstMove) {
        result.error = MoveError::TooShort;
        return result;
    }
    if (placements.size() == size_t(kRackSize))
        total += kScrabbleBonus;
    Move& move = result.move;
    move.horizontal = horizontal;
    move.row = horizontal ? first.row : main.start;
    move.column = horizontal ? main.start : first.column;
    move.word = main.tiles;
    for (const Placement& p : placements)
        move.placed |= std::uint16_t(1u << ((horizontal ? p.column : p.row) - main.start));
    move.score = total;
    return result;
}

bool rackHolds(std::string_view rack, const std::vector<Placement>& placements) {
    std::string left(rack);
    for (const Placement& p : placements) {
        const char wanted = isJokerTile(p.tile) ? kJoker : p.tile;
        const size_t at = left.find(wanted);
        if (at == std::string::npos)
            return false;
        left.erase(at, 1);
    }
    return true;
}

std::string leaveAfter(std::string_view rack, const Move& move) {
    std::string left(rack);
    for (size_t i = 0; i < move.word.size(); ++i) {
        if ((move.placed >> i & 1) == 0)
            continue;
        const char wanted = isJokerTile(move.word[i]) ? kJoker : move.word[i];
        const size_t at = left.find(wanted);
        if (at != std::string::npos)
            left.erase(at, 1);
    }
    return left;
}

} // namespace game
