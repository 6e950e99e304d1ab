// The text of a list control: its items each followed by CR LF, and the reverse split; and
// the same lines with one character for each line end, where the text leaves the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// What follows each line: CR LF in list files and list controls; one character in what is
// copied or saved from a result, and in labels.
enum class LineEnd { CrLf, OneCharacter };

// The items in order, each followed by the line end (the last one too); no items give "".
QString listText(const QStringList& items, LineEnd end = LineEnd::CrLf);

// The items with one character between each two and none after the last: a label's lines.
QString joinedLines(const QStringList& items);

// One item per line: CR LF, a lone CR and a lone LF each end an item (so LF CR is two
// ends with an empty item between), a final line end adds no empty item, and a
// U+0000 character ends the text.
QStringList splitListText(QStringView text);

} // namespace platform
