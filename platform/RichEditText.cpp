// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include "Ansi.h"
#include "LineSplitter.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

namespace {
// The index keeps the start of every 64th line only: a few bytes per hundred lines, even
// for a list of millions, and a line is found by skipping at most 63 line ends.
constexpr qsizetype kIndexStride = 64;

} // namespace

std::shared_ptr<const RichEditText::Data> RichEditText::make(QString content) {
    const qsizetype lineEnds = content.count(QChar(kOneCharacterLineEnd));
    return make(std::move(content), lineEnds);
}

std::shared_ptr<const RichEditText::Data> RichEditText::make(QString content, qsizetype lineEnds) {
    auto data = std::make_shared<Data>();
    data->lineEnds = lineEnds;
    data->content = std::move(content);
    return data;
}

RichEditText::RichEditText() {
    static const std::shared_ptr<const Data> empty = make(QString());
    m_data = empty;
}

RichEditText RichEditText::fromText(QStringView text) {
    Builder builder;
    builder.append(text);
    return builder.finish();
}

bool RichEditText::Builder::append(QStringView piece) {
    if (m_lineEnds.ended())
        return false;
    const qsizetype before = m_content.size();
    m_content.resize(before + piece.size());
    const qsizetype written =
        m_lineEnds.append(reinterpret_cast<const char16_t*>(piece.data()), piece.size(),
                          reinterpret_cast<char16_t*>(m_content.data()) + before);
    m_content.truncate(before + written);
    return !m_lineEnds.ended();
}

RichEditText RichEditText::Builder::finish() {
    const qsizetype lineEnds = m_lineEnds.lineEnds();
    m_lineEnds.end();
    return RichEditText(make(std::move(m_content), lineEnds));
}

RichEditText RichEditText::fromAnsi(QByteArray bytes) {
    if (bytes.isEmpty())
        return RichEditText();
    auto data = std::make_shared<Data>();
    data->ansi = std::move(bytes);
    data->pending = true;
    return RichEditText(std::move(data));
}

const RichEditText::Data& RichEditText::Data::count() const {
    if (!counted) {
        ansiEnd = textEnd(ansi.constData(), ansi.size());
        const LineEndCount ends = countLineEnds(ansi.constData(), ansiEnd);
        characters = ansiEnd - ends.crLfPairs;
        lineEnds = ends.lineEnds;
        counted = true;
    }
    return *this;
}

const RichEditText::Data& RichEditText::Data::decoded() const {
    if (pending) {
        // Decoded in pieces straight into the content: the list is never held twice in
        // characters, which matters for lists of hundreds of megabytes.
        Builder builder;
        builder.reserve(ansi.size());
        constexpr qsizetype kPiece = 1 << 16;
        for (qsizetype at = 0; at < ansi.size(); at += kPiece) {
            const QByteArrayView piece = QByteArrayView(ansi).sliced(at);
            if (!builder.append(platform::fromAnsi(piece.first(std::min(kPiece, piece.size())))))
                break;
        }
        const RichEditText text = builder.finish();
        content = text.m_data->content;
        lineEnds = text.m_data->lineEnds;
        pending = false;
    }
    return *this;
}

qsizetype RichEditText::size() const {
    if (!m_data->ansi.isEmpty())
        return m_data->count().characters;
    return m_data->content.size();
}

bool RichEditText::endsWithLineEnd() const {
    const Data& data = *m_data;
    if (!data.ansi.isEmpty()) {
        data.count();
        if (data.ansiEnd == 0)
            return false;
        return isLineEnd(data.ansi.at(data.ansiEnd - 1));
    }
    return data.content.endsWith(QChar(kOneCharacterLineEnd));
}

bool RichEditText::operator==(const RichEditText& other) const {
    if (m_data == other.m_data)
        return true;
    if (!m_data->ansi.isEmpty() && m_data->ansi == other.m_data->ansi)
        return true;
    // Sizes first: telling a large list from another one need not decode either.
    if (size() != other.size())
        return false;
    if (size() == 0)
        return true;
    return content() == other.content();
}

namespace {
template <typename Lines> QString joinedWithLineEnds(const Lines& lines) {
    qsizetype size = 0;
    for (const auto& line : lines)
        size += line.size() + 1;
    QString content(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(content.data());
    for (const auto& line : lines) {
        std::memcpy(out, line.data(), static_cast<size_t>(line.size()) * sizeof(char16_t));
        out += line.size();
        *out++ = kOneCharacterLineEnd;
    }
    return content;
}
} // namespace

RichEditText RichEditText::fromLines(const QStringList& lines) {
    return RichEditText(make(joinedWithLineEnds(lines)));
}

RichEditText RichEditText::fromLines(std::span<const QStringView> lines) {
    return RichEditText(make(joinedWithLineEnds(lines), static_cast<qsizetype>(lines.size())));
}

qsizetype RichEditText::textLength() const {
    if (!m_data->ansi.isEmpty()) {
        const Data& data = m_data->count();
        return data.characters + data.lineEnds;
    }
    return m_data->content.size() + m_data->lineEnds;
}

QString RichEditText::text() const {
    const QString& content = m_data->decoded().content;
    if (m_data->lineEnds == 0)
        return content;
    QString text(textLength(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const QChar c : content) {
        if (c == kOneCharacterLineEnd) {
            for (const char end : std::string_view(kListLineEnd))
                *out++ = char16_t(end);
        } else {
            *out++ = c.unicode();
        }
    }
    return text;
}

void RichEditText::Data::index() const {
    if (indexed)
        return;
    lineStarts.clear();
    qsizetype line = 0;
    if (!ansi.isEmpty()) {
        count();
        forEachLine(ansi.constData(), ansiEnd, [&](qsizetype begin, qsizetype) {
            if (line++ % kIndexStride == 0)
                lineStarts.push_back(begin);
        });
    } else {
        const qsizetype n = content.size();
        if (n > 0)
            lineStarts.push_back(0);
        const char16_t* p = reinterpret_cast<const char16_t*>(content.constData());
        for (qsizetype i = 0; i + 1 < n; ++i) {
            if (p[i] == kOneCharacterLineEnd && ++line % kIndexStride == 0)
                lineStarts.push_back(i + 1);
        }
    }
    indexed = true;
}

qsizetype RichEditText::lineCount() const {
    if (size() == 0)
        return 0;
    const qsizetype lineEnds = m_data->ansi.isEmpty() ? m_data->lineEnds : m_data->count().lineEnds;
    return lineEnds + (endsWithLineEnd() ? 0 : 1);
}

QString RichEditText::line(qsizetype index) const {
    if (index < 0 || index >= lineCount())
        return {};
    const Data& data = *m_data;
    data.index();
    qsizetype begin = data.lineStarts[static_cast<size_t>(index / kIndexStride)];
    if (!data.ansi.isEmpty()) {
        const char* bytes = data.ansi.constData();
        for (qsizetype skip = index % kIndexStride; skip > 0; --skip)
            begin = afterLineEnd(bytes, findLineEnd(bytes, begin, data.ansiEnd), data.ansiEnd);
        const qsizetype end = findLineEnd(bytes, begin, data.ansiEnd);
        return platform::fromAnsi(QByteArrayView(bytes + begin, end - begin));
    }
    const QStringView content(data.content);
    const char16_t* units = content.utf16();
    for (qsizetype skip = index % kIndexStride; skip > 0; --skip)
        begin = findLineEnd(units, begin, content.size()) + 1;
    const qsizetype end = findLineEnd(units, begin, content.size());
    return content.sliced(begin, end - begin).toString();
}

QStringList RichEditText::lines() const {
    QStringList result;
    result.reserve(lineCount());
    if (!m_data->ansi.isEmpty()) {
        const Data& data = m_data->count();
        const char* bytes = data.ansi.constData();
        forEachLine(bytes, data.ansiEnd, [&](qsizetype begin, qsizetype end) {
            result.append(platform::fromAnsi(QByteArrayView(bytes + begin, end - begin)));
        });
        return result;
    }
    const QStringView content(m_data->content);
    forEachLine(content.utf16(), content.size(), [&](qsizetype begin, qsizetype end) {
        result.append(content.sliced(begin, end - begin).toString());
    });
    return result;
}

std::vector<QStringView> RichEditText::lineViews() const {
    std::vector<QStringView> views;
    views.reserve(static_cast<size_t>(lineCount()));
    const QStringView content(this->content());
    forEachLine(content.utf16(), content.size(), [&](qsizetype begin, qsizetype end) {
        views.push_back(content.sliced(begin, end - begin));
    });
    return views;
}

void RichEditText::addLine(QStringView line) {
    QString content = this->content();
    const QChar lineEnd(kOneCharacterLineEnd);
    if (!content.isEmpty() && !content.endsWith(lineEnd))
        content += lineEnd;
    // A line cannot hold a line end of its own; what follows one starts another line.
    content += fromText(line).content();
    content += lineEnd;
    m_data = make(std::move(content));
}

std::optional<qsizetype> RichEditText::findInAnsi(QStringView needle, qsizetype start,
                                                  qsizetype span) const {
    const QByteArray& haystack = m_data->ansi;
    if (haystack.isEmpty() || start != 0)
        return std::nullopt;
    // Each character of the content is one byte of the list and back, so the needle is
    // found in the bytes where it is found in the characters, as long as it holds no line
    // end (CR LF is two bytes, one character). What the content cannot hold is not found.
    const QByteArray word = platform::toAnsi(needle);
    if (platform::fromAnsi(word) != needle)
        return -1;
    // The content holds no NUL, and no line end but its own one character: a needle with
    // another is not found; one with that character is looked for in the characters.
    for (const char c : word) {
        if (c == 0 || (isLineEnd(c) && c != char(kOneCharacterLineEnd)))
            return -1;
    }
    if (word.contains(char(kOneCharacterLineEnd)))
        return std::nullopt;

    const char* bytes = haystack.constData();
    const void* hit = ::memmem(bytes, static_cast<size_t>(haystack.size()), word.constData(),
                               static_cast<size_t>(word.size()));
    if (!hit)
        return -1;
    const qsizetype offset = static_cast<const char*>(hit) - bytes;
    if (std::memchr(bytes, 0, static_cast<size_t>(offset)))
        return -1; // past the NUL that ends the text
    // Positions count one character for CR LF.
    const qsizetype position = offset - countCrLfPairs(bytes, offset);
    // The first match is the leftmost: if it does not end within the span, none does.
    return position + needle.size() <= span ? position : -1;
}

qsizetype RichEditText::find(QStringView needle, qsizetype start, qsizetype span,
                             Qt::CaseSensitivity cs) const {
    if (needle.isEmpty() || start < 0 || span <= 0)
        return -1;
    if (cs == Qt::CaseSensitive)
        if (const std::optional<qsizetype> found = findInAnsi(needle, start, span))
            return *found;
    const QString& content = this->content();
    if (start > content.size())
        return -1;
    const qsizetype end = std::min<qsizetype>(content.size(), start + span);
    if (end - start < needle.size())
        return -1;
    const QStringView range = QStringView(content).first(end);
    return range.indexOf(needle, start, cs);
}

} // namespace platform
