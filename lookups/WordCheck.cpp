// The word check: is the typed word in the list of its length?
#include "WindowState.h"

#include "Ansi.h"

namespace lookups {

void WindowState::VerifClick() {
    CurrentWord = platform::toAnsi(Edit300.text());
    const qsizetype length = CurrentWord.size();
    m_streams.rewindAll();
    RichEdit22.clear();
    if (length < wordlists::kFirstLength || length > wordlists::kLastLength) {
        Edit100.setText(QStringLiteral("Une seule lettre!!!"));
        Edit200.setText(QStringLiteral("0"));
        RichEdit11.clear();
        return;
    }
    RichEdit22.setLines(m_streams.list(static_cast<int>(length)));
    RichEdit11.clear();

    // Search from the end of the buffer's selection, if any, over the length of its text;
    // the text counts two characters per line end, so the span reaches past the end and
    // the search covers the rest of the buffer.
    const qsizetype start =
        RichEdit22.selLength() != 0 ? RichEdit22.selStart() + RichEdit22.selLength() : 0;
    const qsizetype span = RichEdit22.lines().textLength() - start;
    const QString word = platform::fromAnsi(CurrentWord);
    const qsizetype found = RichEdit22.findText(word, start, span, Qt::CaseSensitive);

    if (found == -1) {
        Edit100.setText(QStringLiteral("Ce Mot n'existe pas!!!!!!"));
        Edit200.setText(QString::number(length));
        RichEdit11.setLines(RichEdit22.lines());
        return;
    }
    RichEdit22.setFocus();
    RichEdit22.setSelStart(found);
    RichEdit22.setSelLength(length);
    Edit100.setText(QStringLiteral("Ce Mot existe bien!!!!!!!"));
    Edit200.setText(QString::number(length));
    RichEdit11.addLine(word);
}

} // namespace lookups
