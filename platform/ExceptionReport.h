// The text of the standard report shown when an error ends a command: its title and message.
#pragma once

#include <QString>

namespace platform {

// The application title: the executable's file name without its folder, cut at its
// first ".", every character after the first in lower case.
QString applicationTitle(const QString& executablePath);

// The message as the report shows it: a "." is appended when the last character's
// code is above that of ".", so "!" or ")" endings are left alone.
QString reportText(const QString& message);

} // namespace platform
