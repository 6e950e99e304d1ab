// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include "Ansi.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {
// The index keeps the start of every 64th line only: a few bytes per hundred lines, even
// for a list of millions, and a line is found by skipping at most 63 line ends.
constexpr qsizetype kIndexStride = 64;

// CR LF pairs in the first n bytes. Branch-free, counted in 16-bit blocks, so that the
// compiler vectorizes it with narrow lanes.
qsizetype crLfPairs(const char* bytes, qsizetype n) {
    qsizetype pairs = 0;
    for (qsizetype begin = 1; begin < n; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(n, begin + 0xFFFF);
        std::uint16_t block = 0;
        for (qsizetype i = begin; i < end; ++i)
            block += (bytes[i] == '\n') & (bytes[i - 1] == '\r');
        pairs += block;
    }
    return pairs;
}

// CR and LF bytes in the first n bytes, counted the same way.
qsizetype lineEndBytes(const char* bytes, qsizetype n) {
    qsizetype count = 0;
    for (qsizetype begin = 0; begin < n; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(n, begin + 0xFFFF);
        std::uint16_t block = 0;
        for (qsizetype i = begin; i < end; ++i)
            block += (bytes[i] == '\r') | (bytes[i] == '\n');
        count += block;
    }
    return count;
}

// Where the line that starts at `at` ends in the bytes: its CR or LF, or `end`.
qsizetype lineEndIn(const char* bytes, qsizetype at, qsizetype end) {
    while (at < end && bytes[at] != '\r' && bytes[at] != '\n')
        ++at;
    return at;
}

// Where the next line starts after the line end at `at` (CR LF counts as one).
qsizetype afterLineEnd(const char* bytes, qsizetype at, qsizetype end) {
    if (bytes[at] == '\r' && at + 1 < end && bytes[at + 1] == '\n')
        return at + 2;
    return at + 1;
}
} // namespace

std::shared_ptr<const RichEditText::Data> RichEditText::make(QString content) {
    const qsizetype lineEnds = content.count(QLatin1Char('\n'));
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
    if (m_ended)
        return false;
    const qsizetype before = m_content.size();
    m_content.resize(before + piece.size());
    char16_t* out = reinterpret_cast<char16_t*>(m_content.data()) + before;
    const char16_t* in = reinterpret_cast<const char16_t*>(piece.data());
    const qsizetype n = piece.size();
    qsizetype o = 0;
    qsizetype i = 0;
    if (m_afterCr && n > 0 && in[0] == u'\n')
        i = 1;
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c == u'\0') {
            m_ended = true;
            break;
        }
        if (c == u'\r' || c == u'\n') {
            out[o++] = u'\n';
            ++m_lineEnds;
            if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n')
                ++i;
        } else {
            out[o++] = c;
        }
    }
    if (n > 0)
        m_afterCr = in[n - 1] == u'\r';
    m_content.truncate(before + o);
    return !m_ended;
}

RichEditText RichEditText::Builder::finish() {
    m_ended = true;
    return RichEditText(make(std::move(m_content), m_lineEnds));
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
        const char* bytes = ansi.constData();
        const void* nul = std::memchr(bytes, 0, static_cast<size_t>(ansi.size()));
        ansiEnd = nul ? static_cast<const char*>(nul) - bytes : ansi.size();
        const qsizetype pairs = crLfPairs(bytes, ansiEnd);
        characters = ansiEnd - pairs;
        lineEnds = lineEndBytes(bytes, ansiEnd) - pairs;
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
        const char last = data.ansi.at(data.ansiEnd - 1);
        return last == '\r' || last == '\n';
    }
    return data.content.endsWith(QLatin1Char('\n'));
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
        *out++ = u'\n';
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
        if (c == QLatin1Char('\n'))
            *out++ = u'\r';
        *out++ = c.unicode();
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
        const char* bytes = ansi.constData();
        for (qsizetype at = 0; at < ansiEnd; ++line) {
            if (line % kIndexStride == 0)
                lineStarts.push_back(at);
            const qsizetype end = lineEndIn(bytes, at, ansiEnd);
            if (end == ansiEnd)
                break;
            at = afterLineEnd(bytes, end, ansiEnd);
        }
    } else {
        const qsizetype n = content.size();
        if (n > 0)
            lineStarts.push_back(0);
        const char16_t* p = reinterpret_cast<const char16_t*>(content.constData());
        for (qsizetype i = 0; i + 1 < n; ++i) {
            if (p[i] == u'\n' && ++line % kIndexStride == 0)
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
            begin = afterLineEnd(bytes, lineEndIn(bytes, begin, data.ansiEnd), data.ansiEnd);
        const qsizetype end = lineEndIn(bytes, begin, data.ansiEnd);
        return platform::fromAnsi(QByteArrayView(bytes + begin, end - begin));
    }
    const QStringView content(data.content);
    for (qsizetype skip = index % kIndexStride; skip > 0; --skip)
        begin = content.indexOf(u'\n', begin) + 1;
    qsizetype end = content.indexOf(u'\n', begin);
    if (end < 0)
        end = content.size();
    return content.sliced(begin, end - begin).toString();
}

QStringList RichEditText::lines() const {
    QStringList result;
    result.reserve(lineCount());
    if (!m_data->ansi.isEmpty()) {
        const Data& data = m_data->count();
        const char* bytes = data.ansi.constData();
        for (qsizetype at = 0; at < data.ansiEnd;) {
            const qsizetype end = lineEndIn(bytes, at, data.ansiEnd);
            result.append(platform::fromAnsi(QByteArrayView(bytes + at, end - at)));
            if (end == data.ansiEnd)
                break;
            at = afterLineEnd(bytes, end, data.ansiEnd);
        }
        return result;
    }
    const QStringView content(m_data->content);
    for (qsizetype begin = 0; begin < content.size();) {
        qsizetype end = content.indexOf(u'\n', begin);
        if (end < 0)
            end = content.size();
        result.append(content.sliced(begin, end - begin).toString());
        begin = end + 1;
    }
    return result;
}

std::vector<QStringView> RichEditText::lineViews() const {
    std::vector<QStringView> views;
    views.reserve(static_cast<size_t>(lineCount()));
    const QStringView content(this->content());
    for (qsizetype begin = 0; begin < content.size();) {
        qsizetype end = content.indexOf(u'\n', begin);
        if (end < 0)
            end = content.size();
        views.push_back(content.sliced(begin, end - begin));
        begin = end + 1;
    }
    return views;
}

void RichEditText::addLine(QStringView line) {
    QString content = this->content();
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    // A line cannot hold a line end of its own; what follows one starts another line.
    content += fromText(line).content();
    content += QLatin1Char('\n');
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
    if (word.contains('\n'))
        return std::nullopt;
    if (word.contains('\r') || word.contains('\0'))
        return -1;

    const char* bytes = haystack.constData();
    const void* hit = ::memmem(bytes, static_cast<size_t>(haystack.size()), word.constData(),
                               static_cast<size_t>(word.size()));
    if (!hit)
        return -1;
    const qsizetype offset = static_cast<const char*>(hit) - bytes;
    if (std::memchr(bytes, 0, static_cast<size_t>(offset)))
        return -1; // past the NUL that ends the text
    // Positions count one character for CR LF.
    const qsizetype position = offset - crLfPairs(bytes, offset);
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
