/*
 * Checks how TeachingNumber::Read turns typed text into an int and what it says when it can't. The
 * _data slots fill tables of texts, and the slot of the same base name runs once for each row,
 * comparing either the value returned or the whole Slovak message of the EConvertError thrown. A
 * last test hands over a huge text and limits the heap used while it is refused.
 */
#include "SysUtils.h"
#include "TeachingNumber.h"
#include "support/HeapCount.h"

#include <QTest>

class TestTeachingNumber : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void aPasteOfMillionsIsRefusedAtTheCostOfAShortOne();
};

void TestTeachingNumber::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "24" << 24;
    QTest::newRow("blanks before") << "  24" << 24;
    QTest::newRow("blanks after") << "24  " << 24;
    QTest::newRow("blanks and a tab around") << " \t24\t " << 24;
    QTest::newRow("negative") << " -7 " << -7;
    QTest::newRow("the largest") << "2147483647 " << 2147483647;
    // The dollar sign marks base 16: 1F is 16 + 15 = 31.
    QTest::newRow("hexadecimal, as the classic field reads it") << " $1F " << 31;
}

void TestTeachingNumber::reads()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TeachingNumber::Read(text), value);
}

void TestTeachingNumber::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral(" Zadaj celé číslo od -2147483648 do 2147483647.");
    QTest::newRow("a word") << "abc" << QStringLiteral("„abc“ nie je celé číslo.") + range;
    QTest::newRow("empty") << "" << QStringLiteral("„“ nie je celé číslo.") + range;
    QTest::newRow("blanks only") << "   " << QStringLiteral("„   “ nie je celé číslo.") + range;
    QTest::newRow("a blank inside") << "2 4" << QStringLiteral("„2 4“ nie je celé číslo.") + range;
    // One above the largest 32-bit int, which reads_data expects to be accepted.
    QTest::newRow("too large") << "2147483648" << QStringLiteral("„2147483648“ nie je celé číslo.") + range;
    // A placeholder in the text stays the user's text.
    QTest::newRow("a placeholder") << "%2" << QStringLiteral("„%2“ nie je celé číslo.") + range;
    // Right-to-left text stays in its place, isolated.
    QTest::newRow("right to left") << QStringLiteral("\u05D0\u05D1")
                                   << QStringLiteral("„\u2068\u05D0\u05D1\u2069“ nie je celé číslo.") + range;
}

void TestTeachingNumber::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        TeachingNumber::Read(text);
        // Without this, a text that Read accepts would pass, since the only comparison is in the
        // catch.
        QFAIL("no error");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), message);
    }
}

// 10 M characters pasted into the field, blanks around them: the error quotes the start and the
// end, and neither the trimming nor the message copies or escapes the rest.
void TestTeachingNumber::aPasteOfMillionsIsRefusedAtTheCostOfAShortOne()
{
    const QString text = QStringLiteral("  ") + QString(10'000'000, u'a') + QStringLiteral("\t ");
    QString message;
    {
        // Counting starts after the text is built, so its own memory stays out of the figures.
        const HeapCount heap;
        try {
            TeachingNumber::Read(text);
        } catch (const EConvertError &error) {
            // Kept for the comparison below; if nothing is thrown it stays empty and that
            // comparison fails.
            message = error.Message();
        }
        QVERIFY2(heap.Allocations() <= 1000, qPrintable(QString::number(heap.Allocations())));
        // A single copy of the text would take about 20 MB, at two bytes a character.
        QVERIFY2(heap.PeakBytes() <= 64 * 1024, qPrintable(QString::number(heap.PeakBytes())));
    }
    // The quote is 80 characters long: 2 blanks and 38 letters, the ellipsis, then 34 letters, the
    // tab written as four characters, and the last blank.
    QCOMPARE(message, QStringLiteral("„  %1\u2026%2\\x09 “ nie je celé číslo. Zadaj celé číslo od -2147483648 do 2147483647.")
                          .arg(QString(38, u'a'), QString(34, u'a')));
}

QTEST_GUILESS_MAIN(TestTeachingNumber)
#include "tst_teachingnumber.moc"
