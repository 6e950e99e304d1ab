// Command-line entry point: builds the dictionary folder from a word list and reports counts.
#include "DictionaryWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("build-dictionary"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Construit le dossier Dll des listes de mots à partir d'une liste de mots "
                       "UTF-8, un mot par ligne."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("SOURCE"),
        QStringLiteral("Liste de mots (par défaut : /usr/share/dict/french)."),
        QStringLiteral("[SOURCE]"));
    parser.addPositionalArgument(
        QStringLiteral("TARGET"),
        QStringLiteral("Dossier Dll à produire, par ex. build/share/Dll."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty() || arguments.size() > 2) {
        std::fprintf(stderr, "build-dictionary : erreur : %s\n\n%s",
                     arguments.isEmpty() ? "indiquez le dossier Dll à produire"
                                         : "trop d'arguments",
                     qPrintable(parser.helpText()));
        return 2;
    }
    const QString source =
        arguments.size() == 2 ? arguments[0] : QStringLiteral("/usr/share/dict/french");
    const QString target = arguments.last();

    const dictionary::BuildResult result = dictionary::buildDictionary(source, target);
    if (!result.ok) {
        std::fprintf(stderr, "build-dictionary : erreur : %s\n", qPrintable(result.error));
        return 1;
    }
    for (const dictionary::ListFile& file : result.files) {
        std::printf("%-10s %-10s %7lld mots\n", qPrintable(file.fileName),
                    qPrintable(file.description), static_cast<long long>(file.wordCount));
    }
    std::printf("Total : %lld mots\n", static_cast<long long>(result.totalWords));
    return 0;
}
