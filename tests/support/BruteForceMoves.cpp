// Enumerates tile sequences laid square after square from each starting square.
#include "BruteForceMoves.h"

#include "MoveCheck.h"
#include "Notation.h"

#include <map>

namespace testsupport {

namespace {

struct Search {
    const game::Board& board;
    const std::set<std::string>& words;
    std::string_view jokerLetters;
    std::map<std::string, game::Move> found; // by notation, so that each move counts once
    std::string rack;

    void extend(std::vector<game::Placement>& placed, int row, int column, bool horizontal) {
        // The next empty square along the line.
        while (game::Board::inside(row, column) && board.occupied(row, column)) {
            if (horizontal)
                ++column;
            else
                ++row;
        }
        if (!game::Board::inside(row, column))
            return;
        std::set<char> tried;
        for (size_t i = 0; i < rack.size(); ++i) {
            const char tile = rack[i];
            if (!tried.insert(tile).second)
                continue;
            std::string faces = tile == game::kJoker ? std::string() : std::string(1, tile);
            if (tile == game::kJoker)
                for (char letter : jokerLetters)
                    faces += char(letter - 'A' + 'a');
            rack.erase(i, 1);
            for (char face : faces) {
                placed.push_back({row, column, face});
                const game::Judgement judgement =
                    game::judge(board, placed, [&](std::string_view w) {
                        return words.count(std::string(w)) > 0;
                    });
                if (judgement.error == game::MoveError::None)
                    found.emplace(game::notation(judgement.move), judgement.move);
                extend(placed, horizontal ? row : row + 1, horizontal ? column + 1 : column,
                       horizontal);
                placed.pop_back();
            }
            rack.insert(i, 1, tile);
        }
    }
};

} // namespace

std::vector<game::Move> bruteForceMoves(const game::Board& board, std::string_view rack,
                                        const std::set<std::string>& words,
                                        std::string_view jokerLetters) {
    Search search{board, words, jokerLetters, {}, std::string(rack)};
    std::vector<game::Placement> placed;
    for (int row = 0; row < game::kBoardSize; ++row)
        for (int column = 0; column < game::kBoardSize; ++column) {
            if (board.occupied(row, column))
                continue;
            for (bool horizontal : {true, false})
                search.extend(placed, row, column, horizontal);
        }
    std::vector<game::Move> moves;
    for (auto& [text, move] : search.found)
        moves.push_back(move);
    return moves;
}

std::string moveLine(const game::Move& move) {
    return game::notation(move) + ' ' + std::to_string(move.score);
}

} // namespace testsupport
