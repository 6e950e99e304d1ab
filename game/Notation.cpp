// Writing and reading the players' notation of a move.
#include "Notation.h"

#include <cctype>

namespace game {

std::string squareName(int row, int column, bool horizontal) {
    const std::string rowName(1, char('A' + row));
    const std::string columnName = std::to_string(column + 1);
    return horizontal ? rowName + columnName : columnName + rowName;
}

std::string notation(const Move& move) {
    return squareName(move.row, move.column, move.horizontal) + ' ' + move.word;
}

std::optional<WrittenMove> parseNotation(std::string_view text) {
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    auto readRow = [&]() -> int {
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            const int row = std::toupper(static_cast<unsigned char>(text[i])) - 'A';
            if (row >= 0 && row < kBoardSize) {
                ++i;
                return row;
            }
        }
        return -1;
    };
    auto readColumn = [&]() -> int {
        int value = 0;
        size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 3) {
            value = value * 10 + (text[i++] - '0');
            ++digits;
        }
        return digits == 0 || value < 1 || value > kBoardSize ? -1 : value - 1;
    };
    skipSpaces();
    WrittenMove written;
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        written.horizontal = false;
        written.column = readColumn();
        written.row = readRow();
    } else {
        written.horizontal = true;
        written.row = readRow();
        written.column = readColumn();
    }
    if (written.row < 0 || written.column < 0 || i >= text.size() || text[i] != ' ')
        return std::nullopt;
    skipSpaces();
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) &&
           static_cast<unsigned char>(text[i]) < 0x80)
        written.word += text[i++];
    skipSpaces();
    if (written.word.empty() || i != text.size() || written.word.size() > size_t(kBoardSize))
        return std::nullopt;
    return written;
}

WrittenTiles tilesOf(const Board& board, const WrittenMove& written) {
    WrittenTiles result;
    for (size_t i = 0; i < written.word.size(); ++i) {
        const int row = written.horizontal ? written.row : written.row + int(i);
        const int column = written.horizontal ? written.column + int(i) : written.column;
        if (!Board::inside(row, column)) {
            result.error = MoveError::OffBoard;
            return result;
        }
        const char letter = written.word[i];
        if (board.occupied(row, column)) {
            if (letterOf(board.at(row, column)) != char(std::toupper(letter))) {
                result.error = MoveError::BoardMismatch;
                return result;
            }
            continue;
        }
        result.placements.push_back({row, column, letter});
    }
    if (result.placements.empty())
        result.error = MoveError::NoTile;
    return result;
}

Judgement judgeWritten(const Board& board, std::string_view rack, const WrittenMove& written,
                       const WordCheck& isWord) {
    Judgement result;
    const WrittenTiles tiles = tilesOf(board, written);
    if (tiles.error != MoveError::None) {
        result.error = tiles.error;
        return result;
    }
    if (!rackHolds(rack, tiles.placements)) {
        result.error = MoveError::NotInRack;
        return result;
    }
    result = judge(board, tiles.placements, isWord, written.horizontal);
    if (result.error != MoveError::None)
        return result;
    if (result.move.horizontal != written.horizontal || result.move.row != written.row ||
        result.move.column != written.column || result.move.word.size() != written.word.size()) {
        result.error = MoveError::NotWholeWord;
        result.move = Move{};
    }
    return result;
}

} // namespace game
