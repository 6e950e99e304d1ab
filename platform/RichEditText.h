// The content of a plain-text rich edit: lines held with one character per line end,
// as its positions count them, while its text shows CR LF for each line end.
#pragma once

#include "LineSplitter.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class RichEditText {
public:
    class Builder;

    RichEditText();

    // The content after setting the text: CR LF, lone CR and lone LF each end a line
    // (LF CR is two ends), the final line end is kept, U+0000 ends the text.
    static RichEditText fromText(QStringView text);
    // Same as fromText(listText(items)), without building the intermediate text.
    static RichEditText fromLines(const QStringList& lines);
    // The same for lines that hold no line end, such as the lineViews() of a content.
    static RichEditText fromLines(std::span<const QStringView> lines);
    // Same as fromText(fromAnsi(bytes)), but the bytes are kept: a whole word list is loaded
    // at the cost of reading it, searched over its bytes, and its lines are decoded one at
    // a time as they are asked for. The whole content is decoded only when asked for.
    static RichEditText fromAnsi(QByteArray bytes);

    // The content with "\n" for each line end: what positions and searches count.
    const QString& content() const { return m_data->decoded().content; }
    // Length of content(), without decoding it.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The text as read back: CR LF for each line end.
    QString text() const;
    // Length of text() without building it.
    qsizetype textLength() const;

    // Lines as a view shows them; a final line end adds no empty line.
    qsizetype lineCount() const;
    // One line, or an empty text outside 0 to lineCount() - 1.
    QString line(qsizetype index) const;
    QStringList lines() const;
    // The lines as views of this content, valid while it lives; decodes a list kept as bytes.
    std::vector<QStringView> lineViews() const;

    // Appends one line followed by a line end (after ending the last line if needed).
    void addLine(QStringView line);

    // First match of `needle` lying wholly in [start, start + span) of the content,
    // clipped to its end, or -1.
    qsizetype find(QStringView needle, qsizetype start, qsizetype span,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    bool operator==(const RichEditText& other) const;

    // The Windows-1252 bytes the content comes from when it was made by fromAnsi, else
    // empty: searches that read every list can then read them without decoding them.
    QByteArrayView ansi() const { return m_data->ansi; }
    // Whether both are copies of one content: a test that a text is unchanged which
    // neither decodes nor compares it.
    bool sharesContentWith(const RichEditText& other) const { return m_data == other.m_data; }

private:
    struct Data {
        // Decoded from `ansi` on first use when that is not empty.
        mutable QString content;
        mutable qsizetype lineEnds = 0;
        // The Windows-1252 bytes the content comes from, when it was made by fromAnsi.
        // Kept after decoding: searches run faster over bytes than over characters, and
        // lines are read from them.
        QByteArray ansi;
        mutable bool pending = false;
        // For `ansi`, counted on first need: where its text ends (its first NUL or its end)
        // and how many characters the content has.
        mutable bool counted = false;
        mutable qsizetype ansiEnd = 0;
        mutable qsizetype characters = 0;
        // Start of every 64th line, in `ansi` when it is set, else in `content`; built the
        // first time a line is asked for.
        mutable std::vector<qsizetype> lineStarts;
        mutable bool indexed = false;
        const Data& decoded() const;
        const Data& count() const;
        void index() const;
    };
    // find() over the Windows-1252 bytes; nullopt when the needle needs the characters.
    std::optional<qsizetype> findInAnsi(QStringView needle, qsizetype start, qsizetype span) const;
    bool endsWithLineEnd() const;
    explicit RichEditText(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    static std::shared_ptr<const Data> make(QString content);
    static std::shared_ptr<const Data> make(QString content, qsizetype lineEnds);

    // Copies share the content: putting a whole list into a buffer costs nothing.
    std::shared_ptr<const Data> m_data;
};

// Builds a content from its text given piece by piece, with the rules of fromText: a
// large file's text is turned into a content as it is decoded, never held twice.
class RichEditText::Builder {
public:
    // Room for this many characters, so that the content is not moved as it grows.
    void reserve(qsizetype characters) { m_content.reserve(characters); }
    // Takes the next piece; returns false once a U+0000 has ended the text, after which
    // nothing more is taken.
    bool append(QStringView piece);
    RichEditText finish();

private:
    QString m_content;
    OneCharacterLineEnds m_lineEnds;
};

} // namespace platform
