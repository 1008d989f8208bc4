#include "MessageQuote.h"
#include "SysUtils.h"
#include "support/HeapCount.h"

#include <QFile>
#include <QTest>

#include <limits>
#include <optional>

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
    void charactersAsQtKnowsThem();
    void pathForMessage_data();
    void pathForMessage();
    void aLongTextCostsWhatIsShown_data();
    void aLongTextCostsWhatIsShown();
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
    QTest::newRow("Hebrew isolated") << QStringLiteral("\u05E9\u05DC") << QStringLiteral("\u2068\u05E9\u05DC\u2069");
    QTest::newRow("Arabic-Indic digits isolated") << QStringLiteral("\u0662\u0664") << QStringLiteral("\u2068\u0662\u0664\u2069");
    // Controls and invisible marks as escapes one can read, so one sees why a number is refused.
    QTest::newRow("C0 controls and delete") << "\x01\x1b[31m24\x7f" << "\\x01\\x1b[31m24\\x7f";
    QTest::newRow("line break and tab") << "2\n4\t" << "2\\x0a4\\x09";
    QTest::newRow("embedded nul") << QString::fromUtf16(u"2\u00004", 3) << "2\\x004";
    QTest::newRow("C1 control") << QStringLiteral("24\u0085") << "24\\x85";
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F24") << "<U+200F>24";
    QTest::newRow("zero-width space and joiner") << QStringLiteral("2\u200B4\u200D") << "2<U+200B>4<U+200D>";
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFF24") << "<U+FEFF>24";
    QTest::newRow("soft hyphen") << QStringLiteral("2\u00AD4") << "2<U+00AD>4";
    QTest::newRow("word joiner") << QStringLiteral("2\u20604") << "2<U+2060>4";
    QTest::newRow("no-break space") << QStringLiteral("24\u00A0") << "24<U+00A0>";
    QTest::newRow("paragraph separator") << QStringLiteral("2\u2029") << "2<U+2029>";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) << "<U+D800>";
    QTest::newRow("a private use character beyond the BMP") << QString::fromUcs4(U"2\U000F0000") << "2<U+F0000>";
    QTest::newRow("an emoji as it is") << QString::fromUcs4(U"2\U0001F600") << QString::fromUcs4(U"2\U0001F600");
    // The text's own isolates and overrides are escaped too, so they cannot reorder the message.
    QTest::newRow("isolates and overrides") << QStringLiteral("a\u2069b\u2066c\u202E") << "a<U+2069>b<U+2066>c<U+202E>";
    QTest::newRow("a mark and Hebrew") << QStringLiteral("\u200F\u05E9") << QStringLiteral("\u2068<U+200F>\u05E9\u2069");
    // A long text keeps its first 40 and last 39 characters as shown, whole escapes only.
    QTest::newRow("80 characters whole") << QString(80, u'7') << QString(80, u'7');
    QTest::newRow("81 characters shortened") << QString(41, u'1') + QString(40, u'2')
                                             << QString(40, u'1') + QStringLiteral("\u2026") + QString(39, u'2');
    QTest::newRow("20000 pairs shortened")
        << QStringLiteral("1 ").repeated(20000) << QStringLiteral("1 ").repeated(20) + QStringLiteral("\u2026 ") + QStringLiteral("1 ").repeated(19);
    QTest::newRow("an escape is not cut")
        << QString(38, u'1') + QChar(0x200F) + QString(60, u'2') + QChar(0x01) + QString(35, u'3')
        << QString(38, u'1') + QStringLiteral("\u2026\\x01") + QString(35, u'3');
    QTest::newRow("a surrogate pair is not cut")
        << QString(39, u'1') + QString::fromUcs4(U"\U0001F600") + QString(60, u'2')
        << QString(39, u'1') + QStringLiteral("\u2026") + QString(39, u'2');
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

// What Qt's Unicode database says a character is, for a message.
static MessageQuote::Kind QtKindOf(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return MessageQuote::Kind::Invisible;
    default:
        break;
    }
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return MessageQuote::Kind::RightToLeft;
    default:
        return MessageQuote::Kind::Visible;
    }
}

// The core's table of characters, which the web page quotes by too, is Qt's Unicode database for
// every code point. With CIFRY_WRITE_UNICODE_KINDS=FILE the table is written anew from Qt's (after
// a Qt with a new Unicode version: copy it to src/trace/UnicodeKinds.inc).
void TestSysUtils::charactersAsQtKnowsThem()
{
    const QString writeTo = qEnvironmentVariable("CIFRY_WRITE_UNICODE_KINDS");
    if (!writeTo.isEmpty()) {
        static const char *const kNames[] = {"Visible", "Invisible", "RightToLeft"};
        QFile table(writeTo);
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write("// Made by tst_sysutils from Qt's Unicode database (CIFRY_WRITE_UNICODE_KINDS=FILE tst_sysutils):\n"
                    "// where each run of characters of one kind starts. Do not edit by hand.\n");
        std::optional<MessageQuote::Kind> previous;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const MessageQuote::Kind kind = QtKindOf(c);
            if (kind != previous)
                table.write(QStringLiteral("{0x%1, Kind::%2},\n")
                                .arg(QString::number(c, 16).toUpper(), QLatin1String(kNames[int(kind)]))
                                .toLatin1());
            previous = kind;
        }
    }
    int differ = 0;
    char32_t first = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (MessageQuote::KindOf(c) != QtKindOf(c) && differ++ == 0)
            first = c;
    }
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 characters differ from Qt's, the first U+%2")
                                          .arg(differ)
                                          .arg(QString::number(first, 16).toUpper())));
}

void TestSysUtils::pathForMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString folders = QStringLiteral("/home/ucitel/Dokumenty/Informatika/2. ročník/deliteľnosť");
    QTest::newRow("a short path whole") << "/home/ucitel/priebeh.csv" << "/home/ucitel/priebeh.csv";
    QTest::newRow("60 characters whole") << QString(56, u'a') + ".csv" << QString(56, u'a') + ".csv";
    // The start and the whole file name, 60 characters in all.
    QTest::newRow("the folders between left out")
        << folders + "/priebeh.csv" << QStringLiteral("/home/ucitel/Dokumenty/Informatika/2. ročník/de\u2026/priebeh.csv");
    QTest::newRow("61 characters") << "/" + QString(48, u'a') + "/priebeh.csv"
                                   << "/" + QString(46, u'a') + QStringLiteral("\u2026/priebeh.csv");
    // A file name too long for that keeps its end, with the extension, after 20 characters of the path.
    QTest::newRow("a long file name keeps its end")
        << "/home/ucitel/" + QString(30, u'x') + QString(30, u'y') + ".png"
        << QStringLiteral("/home/ucitel/xxxxxxx\u2026xxxxx") + QString(30, u'y') + ".png";
    QTest::newRow("a long name without folders")
        << QString(70, u'n') + ".csv" << QString(20, u'n') + QStringLiteral("\u2026") + QString(35, u'n') + ".csv";
    QTest::newRow("a surrogate pair is not cut")
        << "/" + QString(45, u'a') + QString::fromUcs4(U"\U0001F600") + "/" + QString(30, u'b') + "/priebeh.csv"
        << "/" + QString(45, u'a') + QStringLiteral("\u2026/priebeh.csv");
}

void TestSysUtils::pathForMessage()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(PathForMessage(path), shown);
    QVERIFY(PathForMessage(path).size() <= 60);
}

void TestSysUtils::aLongTextCostsWhatIsShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    constexpr qsizetype kLength = 10'000'000; // a paste of 10 M characters into the number field
    QTest::newRow("digits") << QString(kLength, u'9') << QString(40, u'9') + QChar(0x2026) + QString(39, u'9');
    QTest::newRow("controls, each escaped") << QString(kLength, QChar(0x01))
                                            << QStringLiteral("\\x01").repeated(10) + QChar(0x2026)
            + QStringLiteral("\\x01").repeated(9);
    QTest::newRow("surrogate pairs") << QString::fromUcs4(U"\U0001F600").repeated(kLength / 2)
                                     << QString::fromUcs4(U"\U0001F600").repeated(20) + QChar(0x2026)
            + QString::fromUcs4(U"\U0001F600").repeated(19);
    QTest::newRow("right to left only in the middle")
        << QStringLiteral("1").repeated(100) + QString(kLength, QChar(0x05D0)) + QStringLiteral("2").repeated(100)
        << QString(40, u'1') + QChar(0x2026) + QString(39, u'2');
}

// The message quotes 80 characters at most, and making it costs no more than those: the blocks
// and bytes do not grow with the text (a block and more per character did: 558 MB for 10 M).
void TestSysUtils::aLongTextCostsWhatIsShown()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    constexpr std::size_t kMostAllocations = 1000;
    constexpr std::size_t kMostBytes = 64 * 1024;
    {
        QString quoted;
        {
            const HeapCount heap;
            quoted = QuotedForMessage(text);
            QVERIFY2(heap.Allocations() <= kMostAllocations, qPrintable(QString::number(heap.Allocations())));
            QVERIFY2(heap.PeakBytes() <= kMostBytes, qPrintable(QString::number(heap.PeakBytes())));
        }
        QCOMPARE(quoted, shown);
    }
    QString message;
    {
        const HeapCount heap;
        try {
            StrToInt(text);
        } catch (const EConvertError &error) {
            message = error.Message();
        }
        QVERIFY2(heap.Allocations() <= kMostAllocations, qPrintable(QString::number(heap.Allocations())));
        QVERIFY2(heap.PeakBytes() <= kMostBytes, qPrintable(QString::number(heap.PeakBytes())));
    }
    QCOMPARE(message, QStringLiteral("'%1' is not a valid integer value").arg(shown));
}

QTEST_GUILESS_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
