// Without these names Qt names the data folder after the executable: a renamed or second
// build would find no progress.
#include "ProgramNames.h"

#include <QCoreApplication>

namespace platform {

void setProgramNames() {
    QCoreApplication::setOrganizationName(kOrganisationName);
    QCoreApplication::setApplicationName(kApplicationName);
}

} // namespace platform
