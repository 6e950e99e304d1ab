// Combining the word list and the Hunspell dictionary word by word, the report, --explain.
#include "DefaultDictionary.h"

#include "AffixExpander.h"
#include "DefaultReport.h"
#include "EnglishWords.h"
#include "LineSplitter.h"
#include "ReviewDecisions.h"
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

// How many words without a decision the error names.
constexpr size_t kMissingShown = 12;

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

bool keptOnWordListAlone(const WordState& state) {
    return state.inWordList && !state.hunspellKept;
}

// Whether a word the rules keep needs a person's reading.
bool mustBeReviewed(const QByteArray& folded, const WordState& state) {
    return folded.size() <= kReviewedLength ||
           (folded.size() == kReviewedWordListOnlyLength && keptOnWordListAlone(state));
}

// The decision after the rules, the review and the English check, with its evidence.
struct Outcome {
    Rule rule = Rule::Kept;
    bool english = false;                   // only the word list holds it, and so does English
    const ReviewDecision* review = nullptr; // the decision that applied
    bool missingReview = false;             // must be reviewed, and no decision says how
};

Outcome finalDecision(const QByteArray& folded, const WordState& state,
                      const QSet<QByteArray>& english, const ReviewDecisions& review) {
    Outcome outcome;
    outcome.rule = decide(folded, state);
    outcome.english = keptOnWordListAlone(state) && english.contains(folded);
    // A reading decides between words the rules keep: it adds nothing a rule leaves out.
    if (outcome.rule != Rule::Kept)
        return outcome;
    const auto found = review.byWord.constFind(folded);
    if (found != review.byWord.cend()) {
        outcome.review = &*found;
        outcome.rule = found->keep ? Rule::Kept : Rule::ReviewedOut;
    } else if (mustBeReviewed(folded, state)) {
        outcome.missingReview = true;
    } else if (outcome.english) {
        outcome.rule = Rule::EnglishWord;
    }
    return outcome;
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

// Reads both sources. With `target` set, only that folded word is judged and its forms are
// listed in `details`; otherwise every word is, and `words` gets the kept ones.
struct Collected {
    bool ok = false;
    QString error;
    QString warning;
    ReportCounts counts;
    QHash<QByteArray, WordState> states;
    std::vector<Detail> details;
    QSet<QByteArray> english;
    ReviewDecisions review;
};

Collected collect(const DefaultSources& sources, const QByteArray& target) {
    Collected out;
    ReportCounts& counts = out.counts;

    if (!readEnglishWords(sources.englishListPath, &out.english, &out.error) ||
        !readReviewDecisions(sources.reviewFolder, &out.review, &out.error))
        return out;
    counts.englishWords = out.english.size();
    counts.reviewDecisions = out.review.byWord.size();
    counts.reviewFiles = out.review.files;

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
    platform::forEachLine(list.constData(), list.size(), [&](qsizetype begin, qsizetype end) {
        const QByteArray line = list.sliced(begin, end - begin).trimmed();
        if (line.isEmpty())
            return;
        ++counts.wordListLines;
        QByteArray folded;
        const Rule rule = ruleForSpelling(line, &folded);
        ++counts.wordListBySpelling[static_cast<int>(rule)];
        if (!all && folded != target)
            return;
        if (!all)
            out.details.push_back({QStringLiteral("wfrench"), QString::fromUtf8(line), rule, {}});
        if (rule != Rule::Kept)
            return; // the word list tells no category: its capitals or signs speak alone
        WordState& state = out.states[folded];
        if (!state.inWordList)
            state.wordListSpelling = line;
        state.inWordList = true;
    });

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
    ReportCounts& counts = collected.counts;
    ReportLists listed;
    std::vector<QByteArray> missing;
    for (auto it = collected.states.cbegin(); it != collected.states.cend(); ++it) {
        const WordState& state = it.value();
        if (!heldBySource(state))
            continue; // only refused candidates folded to it
        const QByteArray& word = it.key();
        const Outcome outcome = finalDecision(word, state, collected.english, collected.review);
        if (outcome.missingReview) {
            missing.push_back(word);
            continue;
        }
        ++counts.finalByRule[static_cast<int>(outcome.rule)];
        if (outcome.review) {
            const bool required = mustBeReviewed(word, state);
            ++(outcome.review->keep ? (required ? counts.reviewedIn : counts.reviewedInBeyond)
                                    : (required ? counts.reviewedOut : counts.reviewedOutBeyond));
            if (outcome.english && outcome.review->keep)
                ++counts.keptDespiteEnglish;
        }
        if (outcome.english && outcome.review && !outcome.review->keep)
            ++counts.englishReviewedOut;
        if (outcome.rule == Rule::EnglishWord)
            listed.english.push_back(word);
        if (outcome.rule != Rule::Kept)
            continue;
        build.words.push_back(word);
        const qsizetype length = std::min<qsizetype>(word.size(), kLongestCounted);
        if (state.inWordList && state.hunspellKept)
            ++counts.keptInBoth;
        else if (state.inWordList)
            ++counts.keptWordListOnly, listed.wordListAloneByLength[length].push_back(word);
        else
            ++counts.keptHunspellOnly;
        ++counts.keptByLength[length];
    }
    if (!missing.empty()) {
        std::sort(missing.begin(), missing.end());
        QStringList first;
        for (size_t i = 0; i < missing.size() && i < kMissingShown; ++i)
            first << QString::fromLatin1(missing[i]);
        build.error =
            QStringLiteral("relecture : %1 mot(s) à relire sans décision dans « %2 » : %3%4 ; "
                           "ajoutez pour chacun une ligne « MOT<tab>in|out<tab>raison »")
                .arg(missing.size())
                .arg(QDir::toNativeSeparators(sources.reviewFolder),
                     first.join(QStringLiteral(", ")),
                     missing.size() > size_t(first.size()) ? QStringLiteral("...") : QString());
        build.words.clear();
        return build;
    }
    for (auto it = collected.review.byWord.cbegin(); it != collected.review.byWord.cend(); ++it) {
        const auto found = collected.states.constFind(it.key());
        if (found == collected.states.cend() || !heldBySource(*found))
            listed.stale.push_back(it.key());
        else if (decide(it.key(), *found) != Rule::Kept)
            listed.withoutEffect.push_back(it.key());
    }
    // Capital letters A to Z only: byte order is alphabetical order, as listings expect.
    std::sort(build.words.begin(), build.words.end());
    for (auto& words : listed.wordListAloneByLength)
        std::sort(words.begin(), words.end());
    std::sort(listed.english.begin(), listed.english.end());
    std::sort(listed.withoutEffect.begin(), listed.withoutEffect.end());
    std::sort(listed.stale.begin(), listed.stale.end());
    build.report = reportText(sources, counts, listed, build.words);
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
    const auto decision = collected.review.byWord.constFind(folded);
    if (found == collected.states.cend() || !heldBySource(*found)) {
        if (decision != collected.review.byWord.cend())
            out << "  relecture (" << decision->file << ", ligne " << decision->line
                << ") : décision périmée, aucune source ne contient le mot\n";
        out << "Décision : absent du dictionnaire, aucune source ne le tient pour un mot\n";
        return text;
    }
    const Outcome outcome = finalDecision(folded, *found, collected.english, collected.review);
    const bool wordListAlone = keptOnWordListAlone(*found);
    if (wordListAlone)
        out << "  liste anglaise " << QDir::toNativeSeparators(sources.englishListPath) << " : "
            << (outcome.english ? "le contient" : "ne le contient pas") << '\n';
    if (decision != collected.review.byWord.cend())
        out << "  relecture (" << decision->file << ", ligne " << decision->line
            << ") : " << (decision->keep ? "in" : "out") << " — " << decision->reason
            << (outcome.review ? "" : " (sans effet : une règle l'écarte déjà)") << '\n';
    else if (outcome.missingReview)
        out << "  relecture : aucune décision, alors qu'il en faut une : la construction "
               "échoue\n";
    const Rule rule = outcome.rule;
    out << "Décision : " << ruleText(rule);
    const bool hunspellHolds =
        found->hunspellKnown || found->capitalsRule != Rule::RefusedByHunspell;
    if (outcome.review)
        out << " (relecture : " << outcome.review->reason << ")";
    else if (rule == Rule::EnglishWord)
        out << " (aucune relecture ne le garde)";
    else if (rule != Rule::Kept && found->inWordList && hunspellHolds)
        out << " (Hunspell connaît sa catégorie, la liste wfrench non : Hunspell l'emporte)";
    else if (found->hunspellRule == Rule::LocutionOnly && rule == Rule::Kept)
        out << " (wfrench le contient seul, hors de toute locution)";
    else if (!hunspellHolds && found->inWordList)
        out << " (wfrench seul le contient)";
    out << '\n';
    return text;
}

} // namespace dictionary
