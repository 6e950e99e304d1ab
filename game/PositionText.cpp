// Reading and writing the position text format.
#include "PositionText.h"

#include "LineSplitter.h"
#include "MoveGenerator.h"

#include <vector>

namespace game {

PositionRead readPosition(std::string_view text) {
    PositionRead result;
    int row = 0;
    bool rackRead = false;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        result.error = "ligne " + std::to_string(lineNumber) + " : " + why;
        return result;
    };
    // The program's own line rules: CR LF, CR and LF end a line, NUL ends the text.
    std::vector<std::string_view> lines;
    platform::forEachLine(text.data(), qsizetype(text.size()), [&](qsizetype begin, qsizetype end) {
        lines.push_back(text.substr(size_t(begin), size_t(end - begin)));
    });
    for (std::string_view line : lines) {
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (row < kBoardSize) {
            if (line.size() != size_t(kBoardSize))
                return fail("une rangée a 15 cases, celle-ci " + std::to_string(line.size()));
            for (int c = 0; c < kBoardSize; ++c) {
                const char ch = line[size_t(c)];
                if (ch == '.')
                    continue;
                if (!(ch >= 'A' && ch <= 'Z') && !(ch >= 'a' && ch <= 'z'))
                    return fail(std::string("caractère inattendu « ") + ch + " » dans la rangée " +
                                char('A' + row));
                result.position.board.set(row, c, ch);
            }
            ++row;
            continue;
        }
        if (rackRead)
            return fail("texte après le tirage");
        if (!isValidRack(line))
            return fail("le tirage tient en 7 lettres au plus, de A à Z, « ? » pour un joker");
        result.position.rack = std::string(line);
        rackRead = true;
    }
    if (row < kBoardSize) {
        result.error = "la grille a " + std::to_string(row) + " rangées au lieu de 15";
        return result;
    }
    if (!rackRead) {
        result.error = "pas de tirage après la grille";
        return result;
    }
    result.ok = true;
    return result;
}

std::string writePosition(const Position& position) {
    std::string text;
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c)
            text += position.board.occupied(r, c) ? position.board.at(r, c) : '.';
        text += '\n';
    }
    text += position.rack + '\n';
    return text;
}

} // namespace game
