#include "SysUtils.h"

#include <QTest>

#include <limits>

class TestSysUtils : public QObject
{
    Q_OBJECT

private slots:
    void intToStr_data();
    void intToStr();
    void strToIntAccepts_data();
    void strToIntAccepts();
    void strToIntRejects_data();
    void strToIntRejects();
    void quotedForMessage_data();
    void quotedForMessage();
};

void TestSysUtils::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("no grouping") << 1500 << "1500";
    QTest::newRow("minus sign") << -42 << "-42";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-2147483648";
}

void TestSysUtils::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
}

void TestSysUtils::strToIntAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain decimal") << "24" << 24;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading blanks") << "   24" << 24;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-7" << -7;
    QTest::newRow("blanks then sign") << "  -100" << -100;
    QTest::newRow("leading zeros") << "000000000000000000024" << 24;
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<int>::min();
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "x10" << 16;
    QTest::newRow("X hex") << "Xff" << 255;
    QTest::newRow("0x hex") << "0x7FFFFFFF" << std::numeric_limits<int>::max();
    QTest::newRow("0X hex mixed case") << "0XaBc" << 0xABC;
    QTest::newRow("blanks then hex") << "  $a" << 10;
    QTest::newRow("hex leading zeros") << "$000000000000000001" << 1;
}

void TestSysUtils::strToIntAccepts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

void TestSysUtils::strToIntRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "24 ";
    QTest::newRow("blank inside") << "2 4";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("sign then blank") << "- 5";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letter") << "24a";
    QTest::newRow("decimal point") << "2.5";
    QTest::newRow("one past largest") << "2147483648";
    QTest::newRow("one past smallest") << "-2147483649";
    QTest::newRow("very long") << QString(5000, u'9');
    QTest::newRow("prefix without digits") << "$";
    QTest::newRow("0x without digits") << "0x";
    QTest::newRow("x without digits") << "  x";
    QTest::newRow("hex past the signed range") << "$80000000";
    QTest::newRow("hex all ones") << "0xFFFFFFFF";
    QTest::newRow("sign before hex") << "-$10";
    QTest::newRow("hex digit in decimal") << "1F";
    QTest::newRow("non-hex letter") << "$1G";
    QTest::newRow("tab is not a blank") << "\t24";
    QTest::newRow("no-break space") << QStringLiteral("\u00A024");
    QTest::newRow("fullwidth digits") << QStringLiteral("\uFF12\uFF14");
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0662\u0664");
    QTest::newRow("superscript two") << QStringLiteral("\u00B2");
    QTest::newRow("embedded nul") << QString::fromUtf16(u"2\u00004", 3);
    QTest::newRow("slovak letters") << QStringLiteral("číslo");
}

void TestSysUtils::strToIntRejects()
{
    QFETCH(QString, text);
    try {
        StrToInt(text);
        QFAIL("the text was accepted");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QuotedForMessage(text)));
    }
}

void TestSysUtils::quotedForMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text as it is") << "24 abc" << "24 abc";
    QTest::newRow("accented letters as they are") << "číslo" << "číslo";
    QTest::newRow("tags as they are") << "<b>1</b>" << "<b>1</b>";
    QTest::newRow("right-to-left mark isolated") << QStringLiteral("\u200F24") << QStringLiteral("\u2068\u200F24\u2069");
    QTest::newRow("Hebrew isolated") << QStringLiteral("\u05E9\u05DC") << QStringLiteral("\u2068\u05E9\u05DC\u2069");
    QTest::newRow("line break as its symbol") << "2\n4" << QStringLiteral("\u20682\u240A4\u2069");
    QTest::newRow("delete as its symbol") << "2\x7f" << QStringLiteral("\u20682\u2421\u2069");
    QTest::newRow("paragraph separator replaced") << QStringLiteral("2\u2029") << QStringLiteral("\u20682\uFFFD\u2069");
    // A stray isolate of the text's own would end the one around it early.
    QTest::newRow("the text's own isolates dropped") << QStringLiteral("a\u2069b\u2066") << QStringLiteral("\u2068ab\u2069");
}

void TestSysUtils::quotedForMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QuotedForMessage(text), shown);
    if (text != shown) {
        // The conversion error quotes the text the same way.
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
        try {
            StrToInt(text);
        } catch (const EConvertError &error) {
            QCOMPARE(error.Message(), QStringLiteral("'%1' is not a valid integer value").arg(shown));
        }
    }
}

QTEST_GUILESS_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
