// The pattern matcher against a plain backtracking match: for any pattern of stars, letters
// and sets, and any words of one length, it finds exactly the words that match, in order.
#include "FuzzSupport.h"

#include "PatternMatcher.h"
#include "SearchInput.h"
#include "WordIndex.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace {

using lookups::LetterSet;
using lookups::PatternToken;

// Few letters, so that words and sets meet often; Z stays outside most sets.
constexpr char kLetters[] = {'A', 'B', 'C', 'E', 'Z'};

bool matches(const std::vector<PatternToken>& tokens, std::size_t token, const char* word,
             int place, int length) {
    if (token == tokens.size())
        return place == length;
    if (tokens[token].anyRun) {
        for (int next = place; next <= length; ++next) {
            if (matches(tokens, token + 1, word, next, length))
                return true;
        }
        return false;
    }
    return place < length && (tokens[token].letters & lookups::letterBit(word[place])) != 0 &&
           matches(tokens, token + 1, word, place + 1, length);
}

PatternToken someToken(FuzzedDataProvider& input) {
    PatternToken token;
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        token.anyRun = true;
        break;
    case 1: // one letter
        token.letters = lookups::letterBit(input.PickValueInArray(kLetters));
        break;
    case 2: // "?"
        token.letters = lookups::kAnyLetter;
        break;
    case 3: // a small set
        for (char letter : kLetters)
            token.letters |= input.ConsumeBool() ? lookups::letterBit(letter) : 0;
        break;
    default: // a set of most letters, looked for by those it leaves out
        token.letters = lookups::kAnyLetter;
        for (char letter : kLetters)
            token.letters &= input.ConsumeBool() ? ~lookups::letterBit(letter) : ~LetterSet(0);
        break;
    }
    if (!token.anyRun && token.letters == 0)
        token.letters = lookups::letterBit('A');
    return token;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int length = input.ConsumeIntegralInRange<int>(2, 22);
    std::vector<PatternToken> tokens(input.ConsumeIntegralInRange<std::size_t>(1, 10));
    int stars = 0;
    for (PatternToken& token : tokens) {
        token = someToken(input);
        // Stars side by side mean one star; few of them keep the plain match quick.
        if (token.anyRun && ++stars > 4)
            token = PatternToken{lookups::kAnyLetter, false};
    }

    std::vector<char> packed;
    while (input.remaining_bytes() > 0 && packed.size() < 4000) {
        for (int place = 0; place < length; ++place)
            packed.push_back(input.PickValueInArray(kLetters));
    }
    const std::size_t count = packed.size() / std::size_t(length);
    std::vector<lookups::LetterSummary> summaries(count);
    for (std::size_t i = 0; i < count; ++i)
        summaries[i] = lookups::summaryOf(&packed[i * std::size_t(length)], length);
    packed.resize(packed.size() + lookups::WordIndex::kReadPadding, '\0');

    lookups::WordNumbers found;
    lookups::PatternMatcher(tokens).matching(packed.data(), summaries.data(), count, length, found);
    std::vector<std::uint32_t> expected;
    for (std::size_t i = 0; i < count; ++i) {
        if (matches(tokens, 0, &packed[i * std::size_t(length)], 0, length))
            expected.push_back(std::uint32_t(i));
    }
    FUZZ_CHECK(std::vector<std::uint32_t>(found.begin(), found.end()) == expected);
    return 0;
}
