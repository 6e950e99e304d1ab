// The window's state as data: every control the commands use, named as the window names
// them, the two text fields, and the commands themselves. No widget here: a window binds
// to these members, and tests drive them directly.
#pragma once

#include "Controls.h"
#include "LengthStreams.h"

#include <QByteArray>
#include <QObject>

namespace lookups {

class WindowState : public QObject {
    Q_OBJECT
public:
    explicit WindowState(wordlists::LengthStreams& streams);

    wordlists::LengthStreams& lengthStreams() { return m_streams; }

    // Window creation: records the working directory, loads the 21 length lists, then
    // disables the sort. A list that cannot be opened raises FileOpenError and skips the rest.
    void FormCreate();

    // Clear-all ("Effacer Tout").
    void BitBtn2Click();
    // The word check ("Cliquez pour Vérifier").
    void VerifClick();
    // Every word of the length typed in Edit4.
    void BitBtn1Click();
    // Check the typed word, then every word of its length.
    void VoirClick();
    // Every word beginning with the letter in CB and of the length in EdN.
    void BitBtn3Click();
    // Alphabetical sort of the result view.
    void BitBtn4Click();

    Edit Edit300;                    // word input
    Edit Edit100;                    // result message
    Edit Edit200;                    // letter count of the last check
    Edit Edit4{QStringLiteral("2")}; // length for the listing by length
    ComboBox CB;                     // initial letter for the letter listing
    Edit EdN{QStringLiteral("15")};  // length for the letter listing
    RichEdit RichEdit11;             // result view
    RichEdit RichEdit22;             // full-list buffer (hidden)
    ListBox ListBox100;              // letter-list buffer (hidden)
    ListBox ListBox1;                // sort buffer (hidden)
    Button BitBtn4{true};            // the sort command; enabled in the layout

    QByteArray CurrentWord; // Windows-1252
    QByteArray StartDir;    // Windows-1252

private:
    wordlists::LengthStreams& m_streams;
};

} // namespace lookups
