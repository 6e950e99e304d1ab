// Length lists read piece by piece, as the loader reads files: wherever the pieces are cut,
// the content is the one the whole file gives at once.
#include "FuzzSupport.h"

#include "LengthListDecoding.h"
#include "RichEditText.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // The first bytes choose up to four piece lengths; the rest is the file.
    std::vector<size_t> pieces(input.ConsumeIntegralInRange<size_t>(0, 4));
    for (size_t& piece : pieces)
        piece = input.ConsumeIntegralInRange<size_t>(1, 16);
    const std::string file = input.ConsumeRemainingBytesAsString();
    const QByteArrayView bytes(file.data(), static_cast<qsizetype>(file.size()));

    const auto whole = platform::RichEditText::fromText(platform::decodeLengthList(bytes));
    FUZZ_CHECK(whole.content().size() <= bytes.size());

    platform::LengthListDecoder decoder;
    platform::RichEditText::Builder builder;
    builder.reserve(bytes.size());
    qsizetype at = 0;
    bool open = true;
    for (size_t i = 0; open && at < bytes.size(); ++i) {
        const qsizetype length =
            pieces.empty() ? bytes.size()
                           : std::min<qsizetype>(static_cast<qsizetype>(pieces[i % pieces.size()]),
                                                 bytes.size() - at);
        open = builder.append(decoder.decode(bytes.sliced(at, length))) &&
               builder.append(decoder.decode({})); // an empty read changes nothing
        at += length;
    }
    if (open)
        builder.append(decoder.finish());
    const platform::RichEditText inPieces = builder.finish();
    FUZZ_CHECK(inPieces == whole);
    FUZZ_CHECK(inPieces.lineCount() == whole.lineCount());
    FUZZ_CHECK(inPieces.textLength() == whole.textLength());
    return 0;
}
