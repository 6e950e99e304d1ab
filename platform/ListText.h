// The text of a list control: its items each followed by CR LF, and the reverse split.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// The items in order, each followed by CR LF (the last one too); no items give "".
QString listText(const QStringList& items);

// One item per line: CR LF, a lone CR and a lone LF each end an item (so LF CR is two
// ends with an empty item between), a final line end adds no empty item, and a
// U+0000 character ends the text.
QStringList splitListText(QStringView text);

} // namespace platform
