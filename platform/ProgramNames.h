// The program's organisation and application names, which fix where the player's settings
// (~/.config/Vocabrel/vocabrel.conf) and progress (~/.local/share/Vocabrel/vocabrel/) live,
// whatever the executable is called.
#pragma once

#include <QString>

namespace platform {

inline const QString kOrganisationName = QStringLiteral("Vocabrel");
inline const QString kApplicationName = QStringLiteral("vocabrel");

// Gives the running application those names; call it once the application object exists.
void setProgramNames();

} // namespace platform
