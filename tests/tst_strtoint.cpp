// The integer conversion of the length fields: what it accepts, what it refuses, its range.
#include "PlatformError.h"
#include "StrToInt.h"

#include <QTest>

class TestStrToInt : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void errorNamesTheText();
};

void TestStrToInt::conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");

    const auto ok = [](const char* name, const QString& text, int value) {
        QTest::newRow(name) << text << true << value;
    };
    const auto refused = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0;
    };

    ok("zero", "0", 0);
    ok("decimal", "15", 15);
    ok("leading zero", "05", 5);
    ok("many leading zeros", "000000000000000000000042", 42);
    ok("leading spaces", "   7", 7);
    ok("plus", "+3", 3);
    ok("minus", "-3", -3);
    ok("spaces then sign", "  -12", -12);
    ok("minus zero", "-0", 0);
    ok("dollar", "$1F", 31);
    ok("dollar lower-case digits", "$1f", 31);
    ok("x", "x1F", 31);
    ok("X", "X1f", 31);
    ok("0x", "0x1F", 31);
    ok("0X", "0X1F", 31);
    ok("negative hex", "-$10", -16);
    ok("signed 0x", " +0x10", 16);
    ok("largest", "2147483647", 2147483647);
    ok("smallest", "-2147483648", -2147483647 - 1);
    ok("largest hex", "$7FFFFFFF", 2147483647);
    ok("smallest hex", "-$80000000", -2147483647 - 1);

    refused("empty", "");
    refused("spaces only", "   ");
    refused("sign only", "-");
    refused("dollar only", "$");
    refused("0x only", "0x");
    refused("trailing space", "12 ");
    refused("inner space", "1 2");
    refused("space after sign", "- 5");
    refused("two signs", "+-5");
    refused("tab", "\t5");
    refused("decimal point", "1.5");
    refused("exponent", "1e3");
    refused("letters", "abc");
    refused("hex digit in decimal", "12a");
    refused("non-hex digit", "$1G");
    refused("0 then dollar", "0$1");
    refused("two hex marks", "$0x1");
    refused("non-ASCII digit", QString(QChar(0x0663)));
    refused("one above largest", "2147483648");
    refused("one below smallest", "-2147483649");
    refused("hex above largest", "$80000000");
    refused("all ones hex", "$FFFFFFFF");
    refused("far too large", "99999999999999999999");
}

void TestStrToInt::conversion() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    if (accepted) {
        QCOMPARE(platform::StrToInt(text), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError, platform::StrToInt(text));
    }
}

void TestStrToInt::errorNamesTheText() {
    const auto messageFor = [](const QString& text) {
        try {
            platform::StrToInt(text);
        } catch (const platform::ConversionError& error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    };
    QCOMPARE(messageFor(""), QStringLiteral("'' n'est pas une valeur entière correcte"));
    QCOMPARE(messageFor(" 1x"), QStringLiteral("' 1x' n'est pas une valeur entière correcte"));
}

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
