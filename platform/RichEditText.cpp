// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include <QStringList>

#include <algorithm>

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

QString RichEditText::text() const {
    const QString& content = m_data->content;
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
// The index keeps the start of every 64th line only: a few bytes per hundred lines, even
// for a list of millions, and a line is found by skipping at most 63 line ends.
constexpr qsizetype kIndexStride = 64;
} // namespace

void RichEditText::Data::index() const {
    if (indexed)
        return;
    lineStarts.clear();
    const qsizetype n = content.size();
    if (n > 0)
        lineStarts.push_back(0);
    const char16_t* p = reinterpret_cast<const char16_t*>(content.constData());
    qsizetype line = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (p[i] == u'\n' && ++line % kIndexStride == 0)
            lineStarts.push_back(i + 1);
    }
    indexed = true;
}

qsizetype RichEditText::lineCount() const {
    const QString& content = m_data->content;
    if (content.isEmpty())
        return 0;
    return m_data->lineEnds + (content.back() == QLatin1Char('\n') ? 0 : 1);
}

QStringView RichEditText::line(qsizetype index) const {
    if (index < 0 || index >= lineCount())
        return {};
    m_data->index();
    const QStringView content(m_data->content);
    qsizetype begin = m_data->lineStarts[static_cast<size_t>(index / kIndexStride)];
    for (qsizetype skip = index % kIndexStride; skip > 0; --skip)
        begin = content.indexOf(u'\n', begin) + 1;
    qsizetype end = content.indexOf(u'\n', begin);
    if (end < 0)
        end = content.size();
    return content.sliced(begin, end - begin);
}

QStringList RichEditText::lines() const {
    QStringList result;
    result.reserve(lineCount());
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

void RichEditText::addLine(QStringView line) {
    QString content = m_data->content;
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    // A line cannot hold a line end of its own; what follows one starts another line.
    content += fromText(line).content();
    content += QLatin1Char('\n');
    m_data = make(std::move(content));
}

qsizetype RichEditText::find(QStringView needle, qsizetype start, qsizetype span,
                             Qt::CaseSensitivity cs) const {
    const QString& content = m_data->content;
    if (needle.isEmpty() || start < 0 || start > content.size() || span <= 0)
        return -1;
    const qsizetype end = std::min<qsizetype>(content.size(), start + span);
    if (end - start < needle.size())
        return -1;
    const QStringView range = QStringView(content).first(end);
    return range.indexOf(needle, start, cs);
}

} // namespace platform
