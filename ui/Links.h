// The two documents the window hands to other programs: the author's web site and the
// local help page.
#pragma once

#include <QByteArray>

namespace ui {

// Opens the author's web site; a launch that fails shows its own message.
void openAuthorSite();

// Opens the help page beside the word lists: `startDir` (Windows-1252) followed by
// "/Zezavevez.html", handed to the browser as its one argument.
void openHelpPage(const QByteArray& startDir);

} // namespace ui
