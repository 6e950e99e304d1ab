// Loading, rewinding and reading the length-list images.
#include "LengthStreams.h"

#include "FileAccess.h"
#include "LengthListDecoding.h"

#include <algorithm>

namespace wordlists {

namespace {
// Fills `into` from the file as far as it goes; fewer bytes only at the end of the file.
qsizetype readFull(platform::InputFile& file, char* into, qsizetype room) {
    qsizetype filled = 0;
    while (filled < room) {
        const qsizetype got = file.read(into + filled, room - filled);
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

// A list with a mark is decoded piece by piece as it is read, straight into its content:
// its bytes are never all held at once. A list without one is kept as its bytes, read
// whole, and decoded only where its characters are needed. Either way a large list costs
// little more than its size in memory.
platform::RichEditText loadLengthList(const QString& tableName, qsizetype* bytesRead) {
    platform::InputFile file(tableName);
    char markBytes[3];
    const qsizetype got = readFull(file, markBytes, sizeof markBytes);
    const QByteArrayView mark(markBytes, got);
    if (!mark.startsWith("\xFF\xFE") && !mark.startsWith("\xFE\xFF") &&
        !mark.startsWith("\xEF\xBB\xBF")) {
        QByteArray bytes(std::max(file.size(), got), Qt::Uninitialized);
        std::copy(mark.begin(), mark.end(), bytes.data());
        qsizetype filled = got + readFull(file, bytes.data() + got, bytes.size() - got);
        if (filled == bytes.size()) {
            // The file may have grown since it was measured: take the rest too.
            char more[65536];
            for (qsizetype extra; (extra = readFull(file, more, sizeof more)) > 0; filled += extra)
                bytes.append(more, extra);
        }
        bytes.truncate(filled);
        *bytesRead = filled;
        return platform::lengthListText(std::move(bytes));
    }

    platform::LengthListDecoder decoder;
    platform::RichEditText::Builder builder;
    // Every encoding with a mark gives at most one character per byte.
    builder.reserve(file.size());
    *bytesRead = got;
    bool open = builder.append(decoder.decode(mark));
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray piece(kPiece, Qt::Uninitialized);
    while (open) {
        const qsizetype more = readFull(file, piece.data(), kPiece);
        if (more == 0) {
            builder.append(decoder.finish());
            break;
        }
        *bytesRead += more;
        // A NUL ends the text: the rest of the file would be dropped anyway.
        open = builder.append(decoder.decode(QByteArrayView(piece.constData(), more)));
    }
    return builder.finish();
}
} // namespace

void LengthStreams::loadAll() {
    for (int slot = 0; slot < kLengthSlots; ++slot) {
        Image& image = m_images[static_cast<size_t>(slot)];
        try {
            image.text = loadLengthList(lengthListName(slot), &image.size);
            image.position = 0;
        } catch (...) {
            for (int rest = slot; rest < kLengthSlots; ++rest)
                m_images[static_cast<size_t>(rest)] = Image{};
            throw;
        }
    }
}

void LengthStreams::rewindAll() {
    for (Image& image : m_images)
        image.position = 0;
}

platform::RichEditText LengthStreams::list(int length) {
    if (length < kFirstLength || length > kLastLength || m_released)
        return {};
    Image& image = m_images[static_cast<size_t>(length - kFirstLength)];
    image.position = 0;
    platform::RichEditText text = image.text;
    image.position = image.size;
    return text;
}

void LengthStreams::release() {
    for (Image& image : m_images)
        image = Image{};
    m_released = true;
}

} // namespace wordlists
