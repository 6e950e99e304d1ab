// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include "Ansi.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

std::shared_ptr<const RichEditText::Data> RichEditText::make(QString content) {
    auto data = std::make_shared<Data>();
    data->lineEnds = content.count(QLatin1Char('\n'));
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

RichEditText RichEditText::fromLines(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QString content;
    content.reserve(size);
    for (const QString& line : lines) {
        content += line;
        content += QLatin1Char('\n');
    }
    return RichEditText(make(std::move(content)));
}

qsizetype RichEditText::textLength() const {
    const Data& data = *m_data;
    if (!data.pending)
        return data.content.size() + data.lineEnds;
    // Every line end shows as CR LF: CR LF stays two characters, a lone CR or LF becomes
    // two; the text ends at the first NUL. Counted anew each time: one fast pass.
    const char* bytes = data.ansi.constData();
    const void* nul = std::memchr(bytes, 0, static_cast<size_t>(data.ansi.size()));
    const qsizetype n = nul ? static_cast<const char*>(nul) - bytes : data.ansi.size();
    qsizetype lineEndBytes = 0;
    for (qsizetype begin = 0; begin < n; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(n, begin + 0xFFFF);
        std::uint16_t block = 0;
        for (qsizetype i = begin; i < end; ++i)
            block += (bytes[i] == '\r') | (bytes[i] == '\n');
        lineEndBytes += block;
    }
    return n + lineEndBytes - 2 * crLfPairs(bytes, n);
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
    lineStarts.reserve(static_cast<size_t>(lineEnds) + 1);
    const qsizetype n = content.size();
    if (n > 0)
        lineStarts.push_back(0);
    const char16_t* p = reinterpret_cast<const char16_t*>(content.constData());
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == u'\n' && i + 1 < n)
            lineStarts.push_back(i + 1);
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
