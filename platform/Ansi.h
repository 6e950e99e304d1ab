// The single-byte code page that stands in for the system's ANSI code page: Windows-1252.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Every byte gives exactly one character; the five bytes the code page leaves
// undefined give the control character of the same value.
QString fromAnsi(QByteArrayView bytes);

// One byte per character; a character the code page cannot hold becomes "?"
// (a valid surrogate pair counts as one character).
QByteArray toAnsi(QStringView text);

} // namespace platform
