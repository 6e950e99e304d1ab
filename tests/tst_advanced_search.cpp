// The advanced searches (anagrams, rack plus one, patterns, hooks) and the reading of what
// the player types, as tables of cases on a small dictionary.
#include "AdvancedSearch.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "RecycledBlocks.h"
#include "SearchInput.h"

#include "DllFixture.h"
#include "SearchLines.h"

#include <QtTest>

using lookups::SearchMode;
using testsupport::DllFixture;
using testsupport::plusOneLines;

Q_DECLARE_METATYPE(lookups::SearchMode)

namespace {

// Lines that cannot be played (lower case, wrong length) and a word listed twice are
// there on purpose: the searches must skip the first and show the second once.
void writeDictionary(const DllFixture& fixture) {
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, {"TE", "AS", "ES", "ET", "SA", "SE", "TA", "ta", "TES", "AA"});
    fixture.writeLengthList(3, {"TES", "ETE", "SAS", "SET", "TAS", "TES"});
    fixture.writeLengthList(4, {"TETE", "ETES"});
    fixture.writeLengthList(8, {"RESTATES", "ESTRADES"});
    fixture.writeLengthList(9, {"ARRETATES"});
    fixture.writeLengthList(18, {"INSTITUTIONNALISER"});
}

lookups::SearchRequest request(SearchMode mode, const QString& typed, bool shorterToo = false,
                               int minLength = 2, int maxLength = 22) {
    return {mode, typed, shorterToo, minLength, maxLength};
}

} // namespace

class AdvancedSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void search_data();
    void search();
    void refusedInput_data();
    void refusedInput();
    void folding_data();
    void folding();
    void listsAreReadAsTheyDecode_data();
    void listsAreReadAsTheyDecode();
    void searchesReadNoFile();
    void searchesFollowReloadedLists();
    void largeResultsReuseMemory();

private:
    std::unique_ptr<DllFixture> m_fixture;
    std::unique_ptr<wordlists::LengthStreams> m_streams;
};

void AdvancedSearchTest::init() {
    m_fixture = std::make_unique<DllFixture>();
    writeDictionary(*m_fixture);
    m_streams = std::make_unique<wordlists::LengthStreams>();
    m_streams->loadAll();
}

void AdvancedSearchTest::cleanup() {
    m_streams.reset();
    m_fixture.reset();
}

void AdvancedSearchTest::search_data() {
    QTest::addColumn<lookups::SearchRequest>("request");
    QTest::addColumn<QStringList>("lines");
    const auto A = SearchMode::Anagrams;
    const auto P = SearchMode::PlusOne;
    const auto M = SearchMode::Pattern;
    const auto H = SearchMode::Hooks;

    QTest::newRow("empty input shows nothing") << request(A, "") << QStringList{};
    QTest::newRow("blank input shows nothing") << request(M, "  ") << QStringList{};

    // Anagrams.
    QTest::newRow("anagrams sorted, listed once, no letter used twice")
        << request(A, "STE") << QStringList{"3 lettres : 2 mots", "SET", "TES"};
    QTest::newRow("a letter twice in the rack")
        << request(A, "TEE") << QStringList{"3 lettres : 1 mot", "ETE"};
    QTest::newRow("joker in lower case, rack letters used from the left")
        << request(A, "TE?") << QStringList{"3 lettres : 3 mots", "ETe", "sET", "TEs"};
    QTest::newRow("two jokers") << request(A, "?T?")
                                << QStringList{"3 lettres : 4 mots", "eTe", "seT", "Tas", "Tes"};
    QTest::newRow("jokers only")
        << request(A, "??")
        << QStringList{"2 lettres : 8 mots", "aa", "as", "es", "et", "sa", "se", "ta", "te"};
    QTest::newRow("shorter words too, longest first") << request(A, "ETES", true)
                                                      << QStringList{"4 lettres : 1 mot",
                                                                     "ETES",
                                                                     "3 lettres : 3 mots",
                                                                     "ETE",
                                                                     "SET",
                                                                     "TES",
                                                                     "2 lettres : 4 mots",
                                                                     "ES",
                                                                     "ET",
                                                                     "SE",
                                                                     "TE"};
    QTest::newRow("shorter words with a joker")
        << request(A, "A?", true) << QStringList{"2 lettres : 4 mots", "Aa", "As", "sA", "tA"};
    QTest::newRow("nine letters, joker on the second A")
        << request(A, "SETATERR?") << QStringList{"9 lettres : 1 mot", "ARRETaTES"};
    QTest::newRow("no anagram") << request(A, "ZZZ") << QStringList{};
    QTest::newRow("one letter makes no word") << request(A, "E") << QStringList{};

    // Rack plus one letter.
    QTest::newRow("plus one, grouped by the added letter, every letter listed")
        << request(P, "TE") << plusOneLines({{'E', {"ETE"}}, {'S', {"SET", "TES"}}});
    QTest::newRow("plus one, doubled letter in the rack")
        << request(P, "EE") << plusOneLines({{'T', {"ETE"}}});
    QTest::newRow("plus one of one letter")
        << request(P, "A") << plusOneLines({{'A', {"AA"}}, {'S', {"AS", "SA"}}, {'T', {"TA"}}});
    QTest::newRow("plus one, no letter fits") << request(P, "ZZ") << plusOneLines({});
    QTest::newRow("plus one past the longest words")
        << request(P, QString(21, QLatin1Char('A'))) << plusOneLines({});

    // Patterns.
    QTest::newRow("stars at both ends") << request(M, "*A*")
                                        << QStringList{"18 lettres : 1 mot",
                                                       "INSTITUTIONNALISER",
                                                       "9 lettres : 1 mot",
                                                       "ARRETATES",
                                                       "8 lettres : 2 mots",
                                                       "ESTRADES",
                                                       "RESTATES",
                                                       "3 lettres : 2 mots",
                                                       "SAS",
                                                       "TAS",
                                                       "2 lettres : 4 mots",
                                                       "AA",
                                                       "AS",
                                                       "SA",
                                                       "TA"};
    QTest::newRow("stars may be empty, letter at the end") << request(M, "*E*S")
                                                           << QStringList{"9 lettres : 1 mot",
                                                                          "ARRETATES",
                                                                          "8 lettres : 2 mots",
                                                                          "ESTRADES",
                                                                          "RESTATES",
                                                                          "4 lettres : 1 mot",
                                                                          "ETES",
                                                                          "3 lettres : 1 mot",
                                                                          "TES",
                                                                          "2 lettres : 1 mot",
                                                                          "ES"};
    QTest::newRow("no star: the whole word, one length")
        << request(M, "?E?") << QStringList{"3 lettres : 2 mots", "SET", "TES"};
    QTest::newRow("letter sets") << request(M, "[SE]?[ES]")
                                 << QStringList{"3 lettres : 2 mots", "ETE", "SAS"};
    QTest::newRow("letter set of one letter, then a star")
        << request(M, "[E]*E") << QStringList{"3 lettres : 1 mot", "ETE"};
    QTest::newRow("single letters between stars, in order")
        << request(M, "*T*E*S*")
        << QStringList{
               "9 lettres : 1 mot", "ARRETATES", "8 lettres : 2 mots", "ESTRADES", "RESTATES",
               "4 lettres : 1 mot", "ETES",      "3 lettres : 1 mot",  "TES"};
    QTest::newRow("runs between stars, in order")
        << request(M, "*RE*TE*")
        << QStringList{"9 lettres : 1 mot", "ARRETATES", "8 lettres : 1 mot", "RESTATES"};
    QTest::newRow("a run before the end run")
        << request(M, "*TE*TE") << QStringList{"4 lettres : 1 mot", "TETE"};
    QTest::newRow("a run may not overlap the end run") << request(M, "*ET*TE") << QStringList{};
    QTest::newRow("a set written with most letters")
        << request(M, "[ABCDEFGHIJKLMNOPQRSUVWXYZ]E?") << QStringList{"3 lettres : 1 mot", "SET"};
    QTest::newRow("places past the sixteenth letter")
        << request(M, "*N[AEIOU]LIS?R") << QStringList{"18 lettres : 1 mot", "INSTITUTIONNALISER"};
    QTest::newRow("length bounds")
        << request(M, "*", false, 3, 4) << QStringList{"4 lettres : 2 mots",
                                                       "ETES",
                                                       "TETE",
                                                       "3 lettres : 5 mots",
                                                       "ETE",
                                                       "SAS",
                                                       "SET",
                                                       "TAS",
                                                       "TES"};
    QTest::newRow("bounds outside a fixed length")
        << request(M, "??", false, 3, 22) << QStringList{};
    QTest::newRow("repeated stars mean one")
        << request(M, "T**") << QStringList{"4 lettres : 1 mot",
                                            "TETE",
                                            "3 lettres : 2 mots",
                                            "TAS",
                                            "TES",
                                            "2 lettres : 2 mots",
                                            "TA",
                                            "TE"};

    // Hooks.
    QTest::newRow("hooks before and after")
        << request(H, "TE") << QStringList{"Devant : E", "ETE", "Derrière : S", "TES"};
    QTest::newRow("several hooks before")
        << request(H, "AS") << QStringList{"Devant : S, T", "SAS", "TAS"};
    QTest::newRow("hooks of one letter")
        << request(H, "E")
        << QStringList{"Devant : S, T", "SE", "TE", "Derrière : S, T", "ES", "ET"};
    QTest::newRow("hook of an eight-letter word")
        << request(H, "RRETATES") << QStringList{"Devant : A", "ARRETATES"};
    QTest::newRow("word with no hook") << request(H, "SAS") << QStringList{};
}

void AdvancedSearchTest::search() {
    QFETCH(lookups::SearchRequest, request);
    QFETCH(QStringList, lines);
    lookups::AdvancedSearch engine(*m_streams);
    const lookups::SearchResult result = engine.run(request);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.lines(), lines);
}

void AdvancedSearchTest::refusedInput_data() {
    QTest::addColumn<lookups::SearchRequest>("request");
    QTest::addColumn<QString>("error");
    const QString lettersOnly = QStringLiteral(" : tapez seulement des lettres.");
    QTest::newRow("digit in a rack")
        << request(SearchMode::Anagrams, "AB1")
        << QStringLiteral("Caractère « 1 » refusé : tapez des lettres, et « ? » pour un joker.");
    QTest::newRow("inner space") << request(SearchMode::Hooks, "A B")
                                 << QStringLiteral("Caractère espace refusé") + lettersOnly;
    QTest::newRow("hyphen in a pattern")
        << request(SearchMode::Pattern, "A-B*")
        << QStringLiteral("Caractère « - » refusé : tapez des lettres, « ? », « * » ou des "
                          "lettres entre crochets.");
    QTest::newRow("star in a rack")
        << request(SearchMode::Anagrams, "AB*")
        << QStringLiteral("Caractère « * » refusé : tapez des lettres, et « ? » pour un joker.");
    QTest::newRow("joker for plus one") << request(SearchMode::PlusOne, "AB?")
                                        << QStringLiteral("Caractère « ? » refusé") + lettersOnly;
    QTest::newRow("joker for hooks") << request(SearchMode::Hooks, "?")
                                     << QStringLiteral("Caractère « ? » refusé") + lettersOnly;
    QTest::newRow("three jokers") << request(SearchMode::Anagrams, "A???")
                                  << QStringLiteral("Deux « ? » au plus.");
    QTest::newRow("rack too long") << request(SearchMode::Anagrams, QString(21, 'A') + "??")
                                   << QStringLiteral("22 lettres au plus.");
    QTest::newRow("word too long for a hook")
        << request(SearchMode::Hooks, QString(22, 'A')) << QStringLiteral("21 lettres au plus.");
    QTest::newRow("unclosed set") << request(SearchMode::Pattern, "A[BC")
                                  << QStringLiteral(
                                         "Le crochet « [ » n'est pas refermé par « ] ».");
    QTest::newRow("closing without opening")
        << request(SearchMode::Pattern, "AB]")
        << QStringLiteral("Le crochet « ] » n'a pas de « [ » avant lui.");
    QTest::newRow("empty set") << request(SearchMode::Pattern, "A[]")
                               << QStringLiteral("Mettez au moins une lettre entre les crochets.");
    QTest::newRow("joker in a set")
        << request(SearchMode::Pattern, "[A?]")
        << QStringLiteral("Caractère « ? » refusé entre crochets : seulement des lettres.");
    QTest::newRow("pattern too long") << request(SearchMode::Pattern, QString(23, '?') + "*")
                                      << QStringLiteral("Le motif demande plus de 22 lettres.");
    QTest::newRow("bounds crossed")
        << request(SearchMode::Pattern, "*", false, 5, 4)
        << QStringLiteral("La longueur minimale dépasse la longueur maximale.");
}

void AdvancedSearchTest::refusedInput() {
    QFETCH(lookups::SearchRequest, request);
    QFETCH(QString, error);
    lookups::AdvancedSearch engine(*m_streams);
    const lookups::SearchResult result = engine.run(request);
    QCOMPARE(result.error, error);
    QVERIFY(result.groups.empty());
}

void AdvancedSearchTest::folding_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folded");
    QTest::newRow("accents and case") << "été"
                                      << "ETE";
    QTest::newRow("cedilla, circumflex, diaeresis") << "çâïÿ"
                                                    << "CAIY";
    QTest::newRow("ligatures spelled out") << "Œufs cæcum"
                                           << "OEUFS CAECUM";
    QTest::newRow("pattern signs kept") << "é?*[àb]"
                                        << "E?*[AB]";
    QTest::newRow("other characters kept to be refused") << "a1-'"
                                                         << "A1-'";
}

void AdvancedSearchTest::folding() {
    QFETCH(QString, typed);
    QFETCH(QString, folded);
    QCOMPARE(lookups::foldTyped(typed), folded);
}

void AdvancedSearchTest::listsAreReadAsTheyDecode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("LF") << QByteArray("ZOO\nZEE\n") << QStringList{"ZEE", "ZOO"};
    QTest::newRow("lone CR, no final end") << QByteArray("ZOO\rZEE") << QStringList{"ZEE", "ZOO"};
    QTest::newRow("LF CR is two ends") << QByteArray("ZOO\n\rZEE\n") << QStringList{"ZEE", "ZOO"};
    QTest::newRow("NUL ends the list")
        << QByteArray("ZOO\r\nZ\0E\r\nZEE\r\n", 13) << QStringList{"ZOO"};
    QTest::newRow("accented word in Windows-1252 is no word") << QByteArray("Z\xC9"
                                                                            "E\r\nZOO\r\n")
                                                              << QStringList{"ZOO"};
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBFZOO\r\nZEE\r\n") << QStringList{"ZEE", "ZOO"};
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xFF\xFEZ\0O\0O\0\n\0", 10) << QStringList{"ZOO"};
}

// Whichever way a list is held (its bytes, or characters decoded from a marked file),
// the searches see the lines that the word check sees.
void AdvancedSearchTest::listsAreReadAsTheyDecode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    m_fixture->writeFile(wordlists::lengthListName(1), bytes);
    m_streams->loadAll();
    lookups::AdvancedSearch engine(*m_streams);
    QCOMPARE(engine.run(request(SearchMode::Pattern, "Z??")).words(), words);
}

// The lists are read once, at start: a search reads none of the files again.
void AdvancedSearchTest::searchesReadNoFile() {
    lookups::AdvancedSearch engine(*m_streams);
    QVERIFY(QDir(m_fixture->pathOf(QStringLiteral("Dll"))).removeRecursively());
    QCOMPARE(engine.run(request(SearchMode::Anagrams, "été")).lines(),
             (QStringList{"3 lettres : 1 mot", "ETE"}));
    QCOMPARE(engine.run(request(SearchMode::Hooks, "ET")).lines(),
             (QStringList{"Devant : S", "SET", "Derrière : E", "ETE"}));
}

// The engine lives as long as the window: when the lists are loaded again or released,
// its next search sees the lists as they are then.
void AdvancedSearchTest::searchesFollowReloadedLists() {
    lookups::AdvancedSearch engine(*m_streams);
    const lookups::SearchResult before = engine.run(request(SearchMode::Pattern, "???"));
    QCOMPARE(before.count(), 5);

    m_fixture->writeLengthList(3, {"ZEE"});
    m_streams->loadAll();
    QCOMPARE(engine.run(request(SearchMode::Pattern, "???")).lines(),
             (QStringList{"3 lettres : 1 mot", "ZEE"}));
    // A result already given keeps its words.
    QCOMPARE(before.words(), (QStringList{"ETE", "SAS", "SET", "TAS", "TES"}));

    m_streams->release();
    QCOMPARE(engine.run(request(SearchMode::Pattern, "*")).count(), 0);
}

// Results of thousands of words take their room from what earlier results gave back: what
// those held must never show through.
void AdvancedSearchTest::largeResultsReuseMemory() {
    const qsizetype others =
        lookups::AdvancedSearch(*m_streams).run(request(SearchMode::Pattern, "*")).count();
    QStringList all; // 17,576 five-letter words: enough for room that is kept between searches
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c)
                all += QString(QLatin1Char(a)) + QLatin1Char(b) + QLatin1Char(c) +
                       QStringLiteral("AE");
    m_fixture->writeLengthList(5, all);
    m_streams->loadAll();
    lookups::AdvancedSearch engine(*m_streams);
    const auto matching = [&](auto&& keep) {
        QStringList kept;
        std::copy_if(all.cbegin(), all.cend(), std::back_inserter(kept), keep);
        return kept;
    };

    const std::size_t keptBefore = lookups::recycled::keptBytes();
    QCOMPARE(engine.run(request(SearchMode::Pattern, "?????")).words(), all);
    const std::size_t keptAfterFirst = lookups::recycled::keptBytes();
    QVERIFY(keptAfterFirst >= keptBefore + all.size() * sizeof(std::uint32_t));

    // Most words: the room given back is taken again, and only the matches are read.
    const lookups::SearchResult vowels = engine.run(request(SearchMode::Pattern, "?[AEIOUY]???"));
    QCOMPARE(lookups::recycled::keptBytes(), keptBefore);
    QCOMPARE(vowels.words(),
             matching([](const QString& w) { return QString("AEIOUY").contains(w[1]); }));
    // Few words: they get room of their own.
    QCOMPARE(
        engine.run(request(SearchMode::Pattern, "Z?[QZ]*")).words(),
        matching([](const QString& w) { return w[0] == 'Z' && (w[2] == 'Q' || w[2] == 'Z'); }));
    QCOMPARE(engine.run(request(SearchMode::Pattern, "*")).count(), others + all.size());
}

QTEST_GUILESS_MAIN(AdvancedSearchTest)
#include "tst_advanced_search.moc"
