#include "IntegerText.h"
#include "SysUtils.h"

#include <QRandomGenerator>
#include <QTest>

// The core's reading of a number text: the web page reads it in UTF-32, the window's number field
// (StrToInt) in UTF-16. Both must accept the same texts with the same values and refuse the same
// texts, characters outside the Basic Multilingual Plane (two UTF-16 units, one UTF-32) included.
class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheNumberField_data();
    void readsAsTheNumberField();
    void readsRandomTextsAsTheNumberField();
};

namespace {

std::optional<std::int32_t> FieldReading(const QString &text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

} // namespace

void TestIntegerText::readsAsTheNumberField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("start-up text") << "24" << true;
    QTest::newRow("leading blanks") << "   24" << true;
    QTest::newRow("trailing blank refused") << "24 " << false;
    QTest::newRow("plus sign") << "+7" << true;
    QTest::newRow("negative") << "-15" << true;
    QTest::newRow("largest") << "2147483647" << true;
    QTest::newRow("one past the largest") << "2147483648" << false;
    QTest::newRow("smallest") << "-2147483648" << true;
    QTest::newRow("one below the smallest") << "-2147483649" << false;
    QTest::newRow("dollar hexadecimal") << "$1F" << true;
    QTest::newRow("x hexadecimal") << "xff" << true;
    QTest::newRow("X hexadecimal") << "XFF" << true;
    QTest::newRow("0x hexadecimal") << "0x7FFFFFFF" << true;
    QTest::newRow("hexadecimal past 32 bits") << "0x80000000" << false;
    QTest::newRow("sign before hexadecimal") << "-$10" << false;
    QTest::newRow("hex digits without prefix") << "1F" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("prefix only") << "0x" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("leading zeros") << "000024" << true;
    QTest::newRow("tab before") << "\t24" << false;
    QTest::newRow("fullwidth digits") << QStringLiteral("\uFF12\uFF14") << false;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0662\u0664") << false;
    QTest::newRow("embedded nul") << QString::fromUtf16(u"2\u00004", 3) << false;
    QTest::newRow("emoji") << QStringLiteral("2\U0001F600") << false;
    QTest::newRow("many zeros then a digit") << QString(100000, u'0') + u'5' << true;
}

void TestIntegerText::readsAsTheNumberField()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const std::optional<std::int32_t> field = FieldReading(text);
    QCOMPARE(field.has_value(), accepted);
    const std::optional<std::int32_t> read = ReadInteger(text.toStdU32String());
    QCOMPARE(read.has_value(), field.has_value());
    if (field)
        QCOMPARE(*read, *field);
}

// Texts made of the characters the reading cares about, and some it does not, in every order.
void TestIntegerText::readsRandomTextsAsTheNumberField()
{
    const QString alphabet = QStringLiteral(" +-$xX0123456789aAfFgz\u010D");
    QRandomGenerator random(2026);
    int accepted = 0;
    for (int k = 0; k < 20000; ++k) {
        QString text;
        const int length = int(random.bounded(12));
        for (int c = 0; c < length; ++c)
            text += alphabet.at(int(random.bounded(alphabet.size())));
        const std::optional<std::int32_t> field = FieldReading(text);
        const std::optional<std::int32_t> read = ReadInteger(text.toStdU32String());
        if (read != field)
            QFAIL(qPrintable(QStringLiteral("'%1' read differently").arg(text)));
        accepted += field ? 1 : 0;
    }
    // The texts reach both outcomes, so the comparison holds something.
    QVERIFY(accepted > 100);
    QVERIFY(accepted < 19000);
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
