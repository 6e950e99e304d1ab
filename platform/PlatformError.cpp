// Messages of the platform errors, in French as the user reads them.
#include "PlatformError.h"

namespace platform {

PlatformError::PlatformError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

FileOpenError::FileOpenError(const QString& fullPath, const QString& reason)
    : PlatformError(
          QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(fullPath, reason)),
      m_path(fullPath) {}

ReadError::ReadError() : PlatformError(QStringLiteral("Erreur de lecture du flux")) {}

EncodingError::EncodingError()
    : PlatformError(QStringLiteral("Aucun mappage pour le caractère Unicode n'existe dans la page "
                                   "de code multi-octet cible")) {}

ConversionError::ConversionError(const QString& text)
    : PlatformError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text)) {}

} // namespace platform
