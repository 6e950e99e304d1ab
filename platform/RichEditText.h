// The content of a plain-text rich edit: lines held with one character per line end,
// as its positions count them, while its text shows CR LF for each line end.
#pragma once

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
    RichEditText();

    // The content after setting the text: CR LF, lone CR and lone LF each end a line
    // (LF CR is two ends), the final line end is kept, U+0000 ends the text.
    static RichEditText fromText(QStringView text);
    // Same as fromText(listText(items)), without building the intermediate text.
    static RichEditText fromLines(const QStringList& lines);
    // The same for lines that hold no line end, such as the lineViews() of a content.
    static RichEditText fromLines(std::span<const QStringView> lines);
    // Same as fromText(fromAnsi(bytes)), but the bytes are kept and decoded only when the
    // characters are first asked for: a whole word list is loaded at the cost of reading
    // it, and searched over its bytes.
    static RichEditText fromAnsi(QByteArray bytes);

    // The content with "\n" for each line end: what positions and searches count.
    const QString& content() const { return m_data->decoded().content; }
    bool isEmpty() const;
    // Length of content(), without decoding it.
    qsizetype size() const;
    // The text as read back: CR LF for each line end.
    QString text() const;
    // Length of text() without building it.
    qsizetype textLength() const;

    // Lines as a view shows them; a final line end adds no empty line.
    qsizetype lineCount() const;
    QStringView line(qsizetype index) const;
    QStringList lines() const;
    // The lines as views of this content, valid while it lives.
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
        // Kept after decoding: searches run faster over bytes than over characters.
        QByteArray ansi;
        mutable bool pending = false;
        // Lengths of the content and of the text, counted over `ansi` once, when first
        // asked for before it is decoded: a check needs them, not the characters.
        mutable qsizetype ansiSize = -1;
        mutable qsizetype ansiTextLength = -1;
        void countAnsi() const;
        // Start of every line, built the first time lines are asked for.
        mutable std::vector<qsizetype> lineStarts;
        mutable bool indexed = false;
        const Data& decoded() const;
        void index() const;
    };
    // find() over the Windows-1252 bytes; nullopt when the needle needs the characters.
    std::optional<qsizetype> findInAnsi(QStringView needle, qsizetype start, qsizetype span) const;
    explicit RichEditText(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    static std::shared_ptr<const Data> make(QString content);
    static std::shared_ptr<const Data> make(QString content, qsizetype lineEnds);

    // Copies share the content: putting a whole list into a buffer costs nothing.
    std::shared_ptr<const Data> m_data;
};

} // namespace platform
