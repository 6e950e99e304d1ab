// Construction, window creation and clear-all.
#include "WindowState.h"

#include "Ansi.h"

#include <QDir>

namespace lookups {

namespace {
// The 26 capital letters, one item each, for the combo box of initial letters.
QStringList letters() {
    QStringList items;
    for (char c = 'A'; c <= 'Z'; ++c)
        items.append(QString(QLatin1Char(c)));
    return items;
}
} // namespace

WindowState::WindowState(wordlists::LengthStreams& streams)
    : CB(QStringLiteral("A"), letters()), m_streams(streams) {}

void WindowState::FormCreate() {
    // The directory is recorded, with native separators and in Windows-1252, before any list
    // loads.
    StartDir = platform::toAnsi(QDir::toNativeSeparators(QDir::currentPath()));
    m_streams.loadAll();
    BitBtn4.setEnabled(false);
}

void WindowState::BitBtn2Click() {
    Edit300.clear();
    ListBox100.clear();
    RichEdit11.clear();
    RichEdit22.clear();
    // As at window creation, the sort stays off after clearing.
    BitBtn4.setEnabled(false);
}

} // namespace lookups
