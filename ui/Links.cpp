// Launches through the launcher seam; the result is all that is read back.
#include "Links.h"

#include "Ansi.h"
#include "Reports.h"
#include "Seams.h"
#include "Settings.h"

namespace ui {

void openAuthorSite() {
    if (!seams::launcher(kSiteOpener, {kAuthorSiteUrl}))
        showMessage(QStringLiteral("Impossible de lancer l'exploreur."));
}

void openHelpPage(const QByteArray& startDir) {
    const QString page = platform::fromAnsi(startDir) + kHelpPageSuffix;
    if (!seams::launcher(kBrowserProgram, {page}))
        showMessage(QStringLiteral("Impossible de lancer InternetExplorer."));
}

} // namespace ui
