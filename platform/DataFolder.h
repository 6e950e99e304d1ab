// Where an installed program reads its word lists when started away from them: the folder
// the package put them in, unless the working directory holds a Dll folder of its own.
#pragma once

#include <QString>

namespace platform {

// When the working directory holds no "Dll" folder and `installedFolder` is not empty,
// makes `installedFolder` the working directory, so that the word lists and the help page
// are read there, as a menu entry started in that folder would. Returns true when it did.
// Leaves the working directory as it is when the folder cannot be entered (not installed).
bool enterInstalledDataFolder(const QString& installedFolder);

} // namespace platform
