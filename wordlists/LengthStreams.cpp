// Loading, rewinding and reading the length-list images.
#include "LengthStreams.h"

#include "FileAccess.h"
#include "LengthListDecoding.h"

namespace wordlists {

void LengthStreams::loadAll() {
    for (int slot = 0; slot < kLengthSlots; ++slot) {
        Image& image = m_images[static_cast<size_t>(slot)];
        try {
            QByteArray bytes = platform::readWholeFile(lengthListName(slot));
            image.size = bytes.size();
            image.text = platform::lengthListText(std::move(bytes));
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
