// The texts the window writes, as the tests expect them word for word.
#pragma once

#include <QString>

namespace testsupport {

inline const QString kFound = QStringLiteral("Ce Mot existe bien!!!!!!!");
inline const QString kMissing = QStringLiteral("Ce Mot n'existe pas!!!!!!");
inline const QString kOneLetter = QStringLiteral("Une seule lettre!!!");
inline const QString kRefusal = QStringLiteral("Vous ne pouvez pas sélectionner dans cette zone!");

} // namespace testsupport
