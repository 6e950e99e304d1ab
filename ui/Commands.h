// Which window-state command each button runs. Commands written on another branch join
// the table when their definitions are in lookups/ (the build looks for them).
#pragma once

#include "WindowState.h"

#include <QString>

namespace ui {

using Command = void (lookups::WindowState::*)();

// The command of the button named `buttonName`, or nullptr while it has not landed.
Command commandOf(const QString& buttonName);

} // namespace ui
