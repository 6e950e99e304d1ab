// The content of a plain-text rich edit: lines held with one character per line end,
// as its positions count them, while its text shows CR LF for each line end.
#pragma once

#include <QString>
#include <QStringView>

#include <memory>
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

    // The content with "\n" for each line end: what positions and searches count.
    const QString& content() const { return m_data->content; }
    bool isEmpty() const { return m_data->content.isEmpty(); }
    // The text as read back: CR LF for each line end.
    QString text() const;
    // Length of text() without building it.
    qsizetype textLength() const { return m_data->content.size() + m_data->lineEnds; }

    // Lines as a view shows them; a final line end adds no empty line.
    qsizetype lineCount() const;
    QStringView line(qsizetype index) const;
    QStringList lines() const;

    // Appends one line followed by a line end (after ending the last line if needed).
    void addLine(QStringView line);

    // First match of `needle` lying wholly in [start, start + span) of the content,
    // clipped to its end, or -1.
    qsizetype find(QStringView needle, qsizetype start, qsizetype span,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    bool operator==(const RichEditText& other) const {
        return m_data == other.m_data || m_data->content == other.m_data->content;
    }

private:
    struct Data {
        QString content;
        qsizetype lineEnds = 0;
        // Start of every 64th line, built the first time a line is asked for.
        mutable std::vector<qsizetype> lineStarts;
        mutable bool indexed = false;
        void index() const;
    };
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
    qsizetype m_lineEnds = 0;
    bool m_afterCr = false; // a CR ended the last piece: an LF starting the next one is its pair
    bool m_ended = false;
};

} // namespace platform
