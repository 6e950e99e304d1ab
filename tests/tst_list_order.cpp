// The sorted order of a list box: the direct comparison of plain-letter words gives the
// collator's answer wherever it is used, and only there.
#include "ListOrder.h"

#include <QCollator>
#include <QTest>

namespace {
const QStringList kWords{"",
                         "A",
                         "a",
                         "AB",
                         "Ab",
                         "ABC",
                         "ABD",
                         "abd",
                         "B",
                         "Z",
                         "z",
                         "ZA",
                         "AA",
                         "CH",
                         "CHA",
                         "HA",
                         "ZZ",
                         "DACTYLE",
                         "DACTYLO",
                         "DACTYLOGRAPHE",
                         "DACTYLOGRAPHES",
                         "dactylographes"};

int sign(int value) {
    return (value > 0) - (value < 0);
}

QCollator collatorFor(const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
} // namespace

class TestListOrder : public QObject {
    Q_OBJECT
private slots:
    void plainLettersAsTheCollatorOrdersThem_data();
    void plainLettersAsTheCollatorOrdersThem();
    void languagesWithLettersOfTheirOwnUseTheCollator_data();
    void languagesWithLettersOfTheirOwnUseTheCollator();
    void sortKeepsEqualWordsInTheirOrder();
    void orderCheckedInOnePass_data();
    void orderCheckedInOnePass();
};

void TestListOrder::plainLettersAsTheCollatorOrdersThem_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("French, Canada") << QLocale(QLocale::French, QLocale::Canada);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
}

void TestListOrder::plainLettersAsTheCollatorOrdersThem() {
    QFETCH(QLocale, locale);
    QVERIFY(lookups::ordersPlainLettersAlphabetically(locale));
    const QCollator collator = collatorFor(locale);
    for (const QString& a : kWords)
        for (const QString& b : kWords)
            QVERIFY2(sign(lookups::comparePlainLetters(a, b)) == sign(collator.compare(a, b)),
                     qPrintable(a + " / " + b));
}

void TestListOrder::languagesWithLettersOfTheirOwnUseTheCollator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("Czech CH after H") << QLocale(QLocale::Czech) << "HA"
                                      << "CHA";
    QTest::newRow("Danish AA after Z") << QLocale(QLocale::Danish) << "ZZ"
                                       << "AA";
}

// Where the alphabet's order would be wrong, the locale is not taken for one that orders
// plain letters alphabetically, and the sort follows the collator.
void TestListOrder::languagesWithLettersOfTheirOwnUseTheCollator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(!lookups::ordersPlainLettersAlphabetically(locale));
    QVERIFY(lookups::comparePlainLetters(before, after) > 0);

    QLocale::setDefault(locale);
    QStringList items{after, before};
    lookups::sortLikeAListBox(items);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(items, (QStringList{before, after}));
}

void TestListOrder::sortKeepsEqualWordsInTheirOrder() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QStringList items{"abc", "ZOO", "ABC", "Abc", "AB"};
    QVERIFY(lookups::sortLikeAListBox(items));
    QCOMPARE(items, (QStringList{"AB", "abc", "ABC", "Abc", "ZOO"}));
    QVERIFY(!lookups::sortLikeAListBox(items)); // in order: nothing moves
    std::vector<QStringView> views{u"ZOO", u"abc", u"ABC", u"AB"};
    lookups::sortLikeAListBox(views);
    QCOMPARE(views, (std::vector<QStringView>{u"AB", u"abc", u"ABC", u"ZOO"}));
    QLocale::setDefault(QLocale::c());
}

void TestListOrder::orderCheckedInOnePass_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("in order") << "AB\nABC\nABD\nB\n" << true;
    QTest::newRow("equal but for case") << "abc\nABC\nAbc\n" << true;
    QTest::newRow("longer before shorter") << "ABC\nAB\n" << false;
    QTest::newRow("out of order at the end") << "A\nB\nC\nBA\n" << false;
    QTest::newRow("an accent needs the collator") << "ETE\n\u00C9TE\n" << false;
    QTest::newRow("a blank line first") << "\nAB\n" << true;
}

// The one-pass check only ever says "in order" where the sort would move nothing.
void TestListOrder::orderCheckedInOnePass() {
    QFETCH(QString, text);
    QFETCH(bool, inOrder);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(lookups::plainLinesInListBoxOrder(text), inOrder);
    if (inOrder) {
        QStringList lines = text.split(QLatin1Char('\n'));
        lines.removeLast();
        QVERIFY(!lookups::sortLikeAListBox(lines));
    }
    // Where the collation has letters of its own, the collator decides.
    QLocale::setDefault(QLocale(QLocale::Czech));
    QVERIFY(!lookups::plainLinesInListBoxOrder(text));
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestListOrder)
#include "tst_list_order.moc"
