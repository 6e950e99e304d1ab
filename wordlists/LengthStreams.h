// The 21 in-memory length lists: slot k holds the words of k + 2 letters. Each file is
// read once, when the window is created; its text is shared, so checks only copy it.
#pragma once

#include "FileTables.h"
#include "RichEditText.h"

#include <array>

namespace wordlists {

class LengthStreams {
public:
    // Makes the 21 empty images.
    LengthStreams() = default;

    // Reads slot 0 to 20 in order. At the first file that cannot be opened it raises the
    // platform's FileOpenError: earlier slots stay filled, that slot and later ones empty.
    void loadAll();

    // Sets every read position back to the start.
    void rewindAll();

    // The decoded list of words of `length` letters (2 to 22), read from the start of its
    // image; an empty text for an image that was never filled or has been released.
    platform::RichEditText list(int length);

    // Frees every image; nothing is read from them afterwards.
    void release();
    bool released() const { return m_released; }

    // The decoded list of a slot as it stands, without moving its read position: for
    // searches that read every list.
    const platform::RichEditText& text(int slot) const {
        return m_images.at(static_cast<size_t>(slot)).text;
    }

    // Read position of a slot, in bytes: 0 after a rewind, the image's end after it was read.
    qsizetype position(int slot) const { return m_images.at(static_cast<size_t>(slot)).position; }
    // Size of a slot's image: the bytes read from its file.
    qsizetype size(int slot) const { return m_images.at(static_cast<size_t>(slot)).size; }

private:
    struct Image {
        platform::RichEditText text;
        qsizetype size = 0;
        qsizetype position = 0;
    };
    std::array<Image, kLengthSlots> m_images{};
    bool m_released = false;
};

} // namespace wordlists
