// Combining the word list and the Hunspell dictionary word by word, the report, --explain.
#include "DefaultDictionary.h"

#include "AffixExpander.h"
#include "SourceText.h"
#include "WordFolding.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <array>

namespace dictionary {

namespace {

constexpr int kRuleCount = static_cast<int>(std::size(kAllRules));
constexpr int kLongestCounted = 22;

// When Hunspell holds a word in several forms, none of them kept, the reason shown is the
// one that says most: its category before what its capitals suggest.
int rank(Rule rule) {
    switch (rule) {
    case Rule::LocutionOnly:
        return -1;
    case Rule::SymbolOrUnit:
        return 0;
    case Rule::ProperNoun:
        return 1;
    case Rule::Abbreviation:
        return 2;
    case Rule::AffixAlone:
        return 3;
    case Rule::NotAWord:
        return 4;
    case Rule::NoVowel:
        return 5;
    case Rule::CapitalInside:
        return 6;
    case Rule::Capitalised:
        return 7;
    default:
        return 8;
    }
}

// What the sources hold for one folded word.
struct WordState {
    bool inWordList = false;
    bool hunspellKept = false;
    bool hunspellKnown = false; // Hunspell holds it in lower case and judged it, kept or not
    Rule hunspellRule = Rule::RefusedByHunspell; // the best reason so far; none yet
    // Hunspell holds it only with capitals ("Paris", "kA"). The word list writes every
    // entry in lower case, proper nouns included ("alsace", "louise").
    Rule capitalsRule = Rule::RefusedByHunspell;
    QByteArray wordListSpelling; // the first spelling the word list gives
};

void noteHunspell(WordState& state, Rule rule) {
    if (rule == Rule::Capitalised || rule == Rule::CapitalInside) {
        if (rank(rule) < rank(state.capitalsRule))
            state.capitalsRule = rule;
        return;
    }
    state.hunspellKnown = true;
    if (rule == Rule::Kept)
        state.hunspellKept = true;
    else if (rank(rule) < rank(state.hunspellRule))
        state.hunspellRule = rule;
}

bool heldBySource(const WordState& state) {
    return state.inWordList || state.hunspellKnown || state.capitalsRule != Rule::RefusedByHunspell;
}

// The final decision for a word that a source holds.
Rule decide(const QByteArray& folded, const WordState& state) {
    if (state.hunspellKept)
        return Rule::Kept;
    const bool shortWord = folded.size() <= kShortWordLength;
    // A piece of a locution counts when the word list holds it alone too, unless it is short.
    if (state.hunspellRule == Rule::LocutionOnly && state.inWordList && !shortWord)
        return hasVowel(folded) ? Rule::Kept : Rule::NoVowel;
    // Hunspell can tell the category of what it holds; the word list cannot.
    if (state.hunspellKnown)
        return state.hunspellRule;
    if (state.capitalsRule != Rule::RefusedByHunspell)
        return state.capitalsRule;
    if (!hasVowel(folded))
        return Rule::NoVowel;
    return shortWord ? Rule::ShortWordUnknown : Rule::Kept;
}

// One judged form of a source, for --explain.
struct Detail {
    QString source;
    QString spelling;
    Rule rule;
    QString categories;
};

class Judge {
public:
    explicit Judge(const DefaultSources& sources)
        : m_hunspell(QFile::encodeName(affixPathFor(sources.hunspellDicPath)).constData(),
                     QFile::encodeName(sources.hunspellDicPath).constData()) {}

    // A spelling that passed ruleForSpelling, as Hunspell sees it.
    Rule judge(const std::string& spelling, const QByteArray& folded, unsigned char origin,
               QString* categories) {
        if (!m_hunspell.spell(spelling))
            return Rule::RefusedByHunspell;
        if (!(origin & kFromOrdinaryEntry)) {
            *categories = QStringLiteral("KEEPCASE");
            return Rule::SymbolOrUnit;
        }
        const AnalysisVerdict verdict = ruleForAnalyses(m_hunspell.analyze(spelling));
        *categories = verdict.categories;
        if (verdict.rule == Rule::Kept && !hasVowel(folded) && !verdict.interjection)
            return Rule::NoVowel;
        return verdict.rule;
    }

private:
    Hunspell m_hunspell;
};

struct Counts {
    qsizetype wordListLines = 0;
    std::array<qsizetype, kRuleCount> wordListBySpelling{};
    qsizetype hunspellEntries = 0;
    qsizetype hunspellSkippedRules = 0;
    qsizetype hunspellCandidates = 0;
    std::array<qsizetype, kRuleCount> hunspellByRule{};
    qsizetype foundOnlyBySpell = 0; // word-list spellings Hunspell accepts, not expanded
    std::array<qsizetype, kRuleCount> finalByRule{};
    qsizetype keptInBoth = 0, keptWordListOnly = 0, keptHunspellOnly = 0;
    std::array<qsizetype, kLongestCounted + 1> keptByLength{};
};

// Reads both sources. With `target` set, only that folded word is judged and its forms are
// listed in `details`; otherwise every word is, and `words` gets the kept ones.
struct Collected {
    bool ok = false;
    QString error;
    QString warning;
    Counts counts;
    QHash<QByteArray, WordState> states;
    std::vector<Detail> details;
};

Collected collect(const DefaultSources& sources, const QByteArray& target) {
    Collected out;
    Counts& counts = out.counts;

    QFile listFile(sources.wordListPath);
    if (!listFile.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("impossible de lire la liste de mots « %1 » : %2")
                        .arg(sources.wordListPath, listFile.errorString());
        return out;
    }
    QByteArray list = listFile.readAll();
    listFile.close();
    const SourceCheck check = checkSourceText(list);
    if (!check.ok()) {
        const QString problem = describeSourceProblem(check, sources.wordListPath);
        if (!sources.force) {
            out.error = problem;
            return out;
        }
        out.warning = problem;
    }
    if (list.startsWith("\xEF\xBB\xBF"))
        list.remove(0, 3);

    const bool all = target.isEmpty();
    out.states.reserve(all ? 700000 : 16);
    qsizetype lineStart = 0;
    while (lineStart < list.size()) {
        qsizetype lineEnd = list.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = list.size();
        const QByteArray line = list.sliced(lineStart, lineEnd - lineStart).trimmed();
        lineStart = lineEnd + 1;
        if (line.isEmpty())
            continue;
        ++counts.wordListLines;
        QByteArray folded;
        const Rule rule = ruleForSpelling(line, &folded);
        ++counts.wordListBySpelling[static_cast<int>(rule)];
        if (!all && folded != target)
            continue;
        if (!all)
            out.details.push_back({QStringLiteral("wfrench"), QString::fromUtf8(line), rule, {}});
        if (rule != Rule::Kept)
            continue; // the word list tells no category: its capitals or signs speak alone
        WordState& state = out.states[folded];
        if (!state.inWordList)
            state.wordListSpelling = line;
        state.inWordList = true;
    }

    ExpandedDictionary expanded;
    if (!expandHunspellDictionary(sources.hunspellDicPath, affixPathFor(sources.hunspellDicPath),
                                  &expanded, &out.error))
        return out;
    counts.hunspellEntries = expanded.entryCount;
    counts.hunspellSkippedRules = expanded.skippedRules;
    counts.hunspellCandidates = static_cast<qsizetype>(expanded.forms.size());

    Judge judge(sources);
    for (const auto& [spelling, origin] : expanded.forms) {
        QByteArray folded;
        Rule rule = ruleForSpelling(QByteArrayView(spelling.data(), spelling.size()), &folded);
        if (!all && folded != target)
            continue;
        QString categories;
        if (rule == Rule::Kept)
            rule = judge.judge(spelling, folded, origin, &categories);
        ++counts.hunspellByRule[static_cast<int>(rule)];
        if (!all)
            out.details.push_back(
                {QStringLiteral("Hunspell"), QString::fromStdString(spelling), rule, categories});
        if (folded.isEmpty() || rule == Rule::RefusedByHunspell)
            continue;
        noteHunspell(out.states[folded], rule);
    }

    // Words the word list alone seems to hold: Hunspell may still know their spelling if the
    // expansion missed it. Asked directly, so that its category still decides.
    for (auto it = out.states.begin(); it != out.states.end(); ++it) {
        WordState& state = it.value();
        if (!state.inWordList || state.hunspellKnown)
            continue;
        const std::string spelling = state.wordListSpelling.toStdString();
        QString categories;
        const Rule rule = judge.judge(spelling, it.key(), kFromOrdinaryEntry, &categories);
        if (rule == Rule::RefusedByHunspell)
            continue;
        ++counts.foundOnlyBySpell;
        noteHunspell(state, rule);
        if (!all)
            out.details.push_back({QStringLiteral("Hunspell (demandé directement)"),
                                   QString::fromUtf8(state.wordListSpelling), rule, categories});
    }
    out.ok = true;
    return out;
}

QString reportText(const DefaultSources& sources, const Counts& counts,
                   const std::vector<QByteArray>& words) {
    QString text;
    QTextStream out(&text);
    const auto line = [&](const QString& label, qsizetype n) {
        out << "  " << qSetFieldWidth(9) << Qt::right << n << qSetFieldWidth(0) << "  " << label
            << '\n';
    };
    out << "Dictionnaire par défaut : rapport de construction\n\n";
    out << "Liste de mots " << QDir::toNativeSeparators(sources.wordListPath) << " (wfrench)\n";
    line(QStringLiteral("lignes"), counts.wordListLines);
    for (Rule rule : kAllRules) {
        if (counts.wordListBySpelling[static_cast<int>(rule)] > 0)
            line(rule == Rule::Kept ? QStringLiteral("lignes qui donnent un mot") : ruleText(rule),
                 counts.wordListBySpelling[static_cast<int>(rule)]);
    }
    out << "\nDictionnaire Hunspell " << QDir::toNativeSeparators(sources.hunspellDicPath)
        << " et son .aff (hunspell-fr-comprehensive)\n";
    line(QStringLiteral("entrées"), counts.hunspellEntries);
    line(QStringLiteral("règles d'affixe non développées (élisions : l', qu'...)"),
         counts.hunspellSkippedRules);
    line(QStringLiteral("formes candidates développées"), counts.hunspellCandidates);
    for (Rule rule : kAllRules) {
        if (counts.hunspellByRule[static_cast<int>(rule)] > 0)
            line(rule == Rule::Kept ? QStringLiteral("formes confirmées par Hunspell::spell et "
                                                     "gardées par leur catégorie")
                                    : ruleText(rule),
                 counts.hunspellByRule[static_cast<int>(rule)]);
    }
    line(QStringLiteral("mots de la liste que Hunspell::spell accepte sans les avoir développés"),
         counts.foundOnlyBySpell);

    out << "\nDécision, mot par mot (une fois replié : majuscules, sans accents)\n";
    for (Rule rule : kAllRules) {
        // Entries with signs or of one letter give no word: their sources count them above.
        if (rule != Rule::RefusedByHunspell && rule != Rule::NotOnlyLetters &&
            rule != Rule::SingleLetter)
            line(ruleText(rule), counts.finalByRule[static_cast<int>(rule)]);
    }
    line(QStringLiteral("gardés, dans les deux sources"), counts.keptInBoth);
    line(QStringLiteral("gardés, dans wfrench seul"), counts.keptWordListOnly);
    line(QStringLiteral("gardés, dans Hunspell seul"), counts.keptHunspellOnly);

    out << "\nMots gardés par longueur\n";
    qsizetype upTo15 = 0;
    for (int length = kMinWordLength; length <= kLongestCounted; ++length) {
        line(QStringLiteral("%1 lettres").arg(length), counts.keptByLength[length]);
        if (length <= 15)
            upTo15 += counts.keptByLength[length];
    }
    line(QStringLiteral("de 2 à 15 lettres"), upTo15);
    line(QStringLiteral("au total"), static_cast<qsizetype>(words.size()));

    // The words players check first.
    out << "\nMots de deux lettres :";
    for (const QByteArray& word : words) {
        if (word.size() == 2)
            out << ' ' << word;
    }
    out << '\n';
    return text;
}

} // namespace

QString affixPathFor(const QString& dicPath) {
    QString aff = dicPath;
    if (aff.endsWith(QLatin1String(".dic")))
        aff.chop(4);
    return aff + QStringLiteral(".aff");
}

DefaultBuild buildDefaultWords(const DefaultSources& sources) {
    DefaultBuild build;
    Collected collected = collect(sources, {});
    build.warning = collected.warning;
    if (!collected.ok) {
        build.error = collected.error;
        return build;
    }
    Counts& counts = collected.counts;
    for (auto it = collected.states.cbegin(); it != collected.states.cend(); ++it) {
        const WordState& state = it.value();
        if (!heldBySource(state))
            continue; // only refused candidates folded to it
        const Rule rule = decide(it.key(), state);
        ++counts.finalByRule[static_cast<int>(rule)];
        if (rule != Rule::Kept)
            continue;
        build.words.push_back(it.key());
        if (state.inWordList && state.hunspellKept)
            ++counts.keptInBoth;
        else if (state.inWordList)
            ++counts.keptWordListOnly;
        else
            ++counts.keptHunspellOnly;
        ++counts.keptByLength[std::min<qsizetype>(it.key().size(), kLongestCounted)];
    }
    // Capital letters A to Z only: byte order is alphabetical order, as listings expect.
    std::sort(build.words.begin(), build.words.end());
    build.report = reportText(sources, counts, build.words);
    build.ok = true;
    return build;
}

QString explainWord(const DefaultSources& sources, const QString& word, QString* error) {
    QString text;
    QTextStream out(&text);
    const QByteArray typed = word.trimmed().toUtf8();
    QByteArray folded;
    const Rule spellingRule = ruleForSpelling(typed.toLower(), &folded);
    if (folded.isEmpty()) {
        out << word << " : " << ruleText(spellingRule) << '\n';
        return text;
    }
    Collected collected = collect(sources, folded);
    if (!collected.ok) {
        *error = collected.error;
        return {};
    }
    out << "Mot " << folded << '\n';
    if (collected.details.empty())
        out << "  aucune source ne le contient\n";
    for (const Detail& detail : collected.details) {
        out << "  " << detail.source << " : « " << detail.spelling << " »";
        if (!detail.categories.isEmpty())
            out << " (" << detail.categories << ")";
        out << " : " << ruleText(detail.rule) << '\n';
    }
    const auto found = collected.states.constFind(folded);
    if (found == collected.states.cend() || !heldBySource(*found)) {
        out << "Décision : absent du dictionnaire, aucune source ne le tient pour un mot\n";
        return text;
    }
    const Rule rule = decide(folded, *found);
    out << "Décision : " << ruleText(rule);
    const bool hunspellHolds =
        found->hunspellKnown || found->capitalsRule != Rule::RefusedByHunspell;
    if (rule != Rule::Kept && found->inWordList && hunspellHolds)
        out << " (Hunspell connaît sa catégorie, la liste wfrench non : Hunspell l'emporte)";
    else if (found->hunspellRule == Rule::LocutionOnly && rule == Rule::Kept)
        out << " (wfrench le contient seul, hors de toute locution)";
    else if (!hunspellHolds && found->inWordList)
        out << " (wfrench seul le contient)";
    out << '\n';
    return text;
}

} // namespace dictionary
