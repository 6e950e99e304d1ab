// Line-end rules, line index and search of a rich edit's content.
#include "RichEditText.h"

#include <QStringList>

#include <algorithm>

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

RichEditText RichEditText::fromText(QStringView text) {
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
    return RichEditText(make(std::move(content)));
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
    m_data->index();
    return static_cast<qsizetype>(m_data->lineStarts.size());
}

QStringView RichEditText::line(qsizetype index) const {
    m_data->index();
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
