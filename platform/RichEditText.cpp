// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include "Ansi.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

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

namespace {
// CR LF, lone CR and lone LF each become "\n"; U+0000 ends the text.
QString withOneCharacterLineEnds(QStringView text) {
    QString content(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(content.data());
    qsizetype o = 0;
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c == u'\0')
            break;
        if (c == u'\r') {
            out[o++] = u'\n';
            if (i + 1 < n && in[i + 1] == u'\n')
                ++i;
        } else {
            out[o++] = c;
        }
    }
    content.truncate(o);
    return content;
}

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
} // namespace

RichEditText RichEditText::fromText(QStringView text) {
    return RichEditText(make(withOneCharacterLineEnds(text)));
}

RichEditText RichEditText::fromAnsi(QByteArray bytes) {
    if (bytes.isEmpty())
        return RichEditText();
    auto data = std::make_shared<Data>();
    data->ansi = std::move(bytes);
    data->pending = true;
    return RichEditText(std::move(data));
}

const RichEditText::Data& RichEditText::Data::decoded() const {
    if (pending) {
        content = withOneCharacterLineEnds(platform::fromAnsi(ansi));
        lineEnds = content.count(QLatin1Char('\n'));
        pending = false;
    }
    return *this;
}

bool RichEditText::isEmpty() const {
    if (m_data->pending)
        return m_data->ansi.front() == '\0';
    return m_data->content.isEmpty();
}

bool RichEditText::operator==(const RichEditText& other) const {
    if (m_data == other.m_data)
        return true;
    if (!m_data->ansi.isEmpty() && m_data->ansi == other.m_data->ansi)
        return true;
    if (isEmpty() != other.isEmpty())
        return false;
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

namespace {
// Bytes before the NUL that ends a text, or all of them.
qsizetype bytesBeforeNul(const QByteArray& bytes) {
    const void* nul = std::memchr(bytes.constData(), 0, static_cast<size_t>(bytes.size()));
    return nul ? static_cast<const char*>(nul) - bytes.constData() : bytes.size();
}
} // namespace

void RichEditText::Data::countAnsi() const {
    if (ansiSize >= 0)
        return;
    // One character for each byte up to the NUL that ends the text, CR LF counting one;
    // in the text every line end shows as CR LF, so a lone CR or LF counts two there.
    const char* bytes = ansi.constData();
    const qsizetype n = bytesBeforeNul(ansi);
    qsizetype lineEndBytes = 0;
    for (qsizetype begin = 0; begin < n; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(n, begin + 0xFFFF);
        std::uint16_t block = 0;
        for (qsizetype i = begin; i < end; ++i)
            block += (bytes[i] == '\r') | (bytes[i] == '\n');
        lineEndBytes += block;
    }
    const qsizetype pairs = crLfPairs(bytes, n);
    ansiSize = n - pairs;
    ansiTextLength = n + lineEndBytes - 2 * pairs;
}

qsizetype RichEditText::size() const {
    const Data& data = *m_data;
    if (!data.pending)
        return data.content.size();
    data.countAnsi();
    return data.ansiSize;
}

qsizetype RichEditText::textLength() const {
    const Data& data = *m_data;
    if (!data.pending)
        return data.content.size() + data.lineEnds;
    data.countAnsi();
    return data.ansiTextLength;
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

namespace {
// Calls `found(i)` for every "\n" in p[0, n), in order: eight characters at a time where
// the machine allows it, since lines are short and lists long.
template <typename Found> void forEachLineEnd(const char16_t* p, qsizetype n, Found found) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Two mask bits for each matching character.
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, lf)));
        for (; mask != 0; mask &= mask - 1, mask &= mask - 1)
            found(i + std::countr_zero(mask) / 2);
    }
#endif
    for (; i < n; ++i)
        if (p[i] == u'\n')
            found(i);
}
} // namespace

void RichEditText::Data::index() const {
    if (indexed)
        return;
    lineStarts.clear();
    lineStarts.reserve(static_cast<size_t>(lineEnds) + 1);
    const qsizetype n = content.size();
    if (n > 0)
        lineStarts.push_back(0);
    forEachLineEnd(reinterpret_cast<const char16_t*>(content.constData()), n, [&](qsizetype i) {
        if (i + 1 < n)
            lineStarts.push_back(i + 1);
    });
    indexed = true;
}

qsizetype RichEditText::lineCount() const {
    m_data->decoded().index();
    return static_cast<qsizetype>(m_data->lineStarts.size());
}

QStringView RichEditText::line(qsizetype index) const {
    m_data->decoded().index();
    const auto& starts = m_data->lineStarts;
    if (index < 0 || index >= static_cast<qsizetype>(starts.size()))
        return {};
    const qsizetype begin = starts[static_cast<size_t>(index)];
    qsizetype end = index + 1 < static_cast<qsizetype>(starts.size())
                        ? starts[static_cast<size_t>(index) + 1] - 1
                        : m_data->content.size();
    if (end > begin && m_data->content.at(end - 1) == QLatin1Char('\n'))
        --end; // the last line's own line end
    return QStringView(m_data->content).sliced(begin, end - begin);
}

std::vector<QStringView> RichEditText::lineViews() const {
    const Data& data = m_data->decoded();
    data.index();
    const std::vector<qsizetype>& starts = data.lineStarts;
    const QStringView content(data.content);
    std::vector<QStringView> views;
    views.reserve(starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        // Every line but the last ends one character before the next starts.
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] - 1 : content.size();
        views.push_back(content.sliced(starts[i], end - starts[i]));
    }
    if (!views.empty() && content.endsWith(u'\n'))
        views.back().chop(1); // the last line's own line end
    return views;
}

QStringList RichEditText::lines() const {
    QStringList result;
    const qsizetype n = lineCount();
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        result.append(line(i).toString());
    return result;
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
