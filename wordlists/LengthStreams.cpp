// Loading, rewinding and reading the length-list images.
#include "LengthStreams.h"

#include "FileAccess.h"
#include "LengthListDecoding.h"

#include <vector>

namespace wordlists {

namespace {
// Reads a length list piece by piece, decoding each piece into the list's text as it
// comes: the file's bytes are never all held at once, so a large list costs little more
// than its text.
platform::RichEditText loadLengthList(const QString& tableName) {
    platform::InputFile file(tableName);
    platform::LengthListDecoder decoder;
    platform::RichEditText::Builder builder;
    // Every encoding gives at most one character per byte.
    builder.reserve(file.size());
    std::vector<char> piece(1 << 20);
    for (;;) {
        const qsizetype got = file.read(piece.data(), static_cast<qsizetype>(piece.size()));
        if (got == 0) {
            builder.append(decoder.finish());
            break;
        }
        // A NUL ends the text: the rest of the file would be dropped anyway.
        if (!builder.append(decoder.decode(QByteArrayView(piece.data(), got))))
            break;
    }
    return builder.finish();
}
} // namespace

void LengthStreams::loadAll() {
    for (int slot = 0; slot < kLengthSlots; ++slot) {
        Image& image = m_images[static_cast<size_t>(slot)];
        try {
            image.text = loadLengthList(lengthListName(slot));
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
    image.position = image.text.content().size();
    return text;
}

void LengthStreams::release() {
    for (Image& image : m_images)
        image = Image{};
    m_released = true;
}

} // namespace wordlists
