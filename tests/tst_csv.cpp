/*
 * Checks two pieces of CSV output from tables of rows: the exact bytes CsvWriter produces in each
 * of its forms, and the answer ListedColumn gives for a number while a run is going on or after it
 * has ended. The writer is fed field by field, with EndRecord after each record and Flush before
 * the text is read.
 */
#include "Csv.h"
#include "ListedColumn.h"

#include <QTest>

#include <vector>

// Needed so that QTest columns and QFETCH can carry these types.
Q_DECLARE_METATYPE(CsvForm)
Q_DECLARE_METATYPE(ListedColumn::Cell)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void listedColumn_data();
    void listedColumn();
};

void TestCsv::forms_data()
{
    QTest::addColumn<CsvForm>("form");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QByteArray>("written");
    // The UTF-8 byte order mark, expected at the start of the Excel form even when there is no
    // record.
    const QByteArray mark("\xEF\xBB\xBF");
    const QList<QStringList> header{{"i", "cifra"}, {"1", ""}};

    QTest::newRow("RFC 4180: commas, no mark") << CsvForm::Rfc4180 << header << QByteArray("i,cifra\r\n1,\r\n");
    QTest::newRow("Excel: semicolons, the mark once before the first record")
        << CsvForm::Excel << header << mark + "i;cifra\r\n1;\r\n";
    QTest::newRow("Excel: no record, the mark alone") << CsvForm::Excel << QList<QStringList>() << mark;
    QTest::newRow("RFC 4180: a semicolon needs no quotes")
        << CsvForm::Rfc4180 << QList<QStringList>{{"a;b", "c"}} << QByteArray("a;b,c\r\n");
    QTest::newRow("RFC 4180: a comma is quoted")
        << CsvForm::Rfc4180 << QList<QStringList>{{"a,b", "c"}} << QByteArray("\"a,b\",c\r\n");
    QTest::newRow("Excel: a semicolon is quoted")
        << CsvForm::Excel << QList<QStringList>{{"a;b", "c"}} << mark + "\"a;b\";c\r\n";
    QTest::newRow("Excel: a comma needs no quotes")
        << CsvForm::Excel << QList<QStringList>{{"1,5", "c"}} << mark + "1,5;c\r\n";
    QTest::newRow("Excel: quotes doubled, line breaks quoted")
        << CsvForm::Excel << QList<QStringList>{{"say \"hi\"", "two\r\nlines"}}
        << mark + "\"say \"\"hi\"\"\";\"two\r\nlines\"\r\n";
    QTest::newRow("Excel: letters as UTF-8")
        << CsvForm::Excel << QList<QStringList>{{"v zozname", "áno"}} << mark + "v zozname;áno\r\n";
}

// Compares whole outputs byte by byte, so separators, quotes, line ends and a repeated mark all
// count.
void TestCsv::forms()
{
    QFETCH(CsvForm, form);
    QFETCH(QList<QStringList>, records);
    QFETCH(QByteArray, written);

    StringOutput output;
    CsvWriter csv(output, form);
    for (const QStringList &record : records) {
        for (const QString &field : record)
            csv.Field(field.toStdString());
        csv.EndRecord();
    }
    // The output is compared only after this call, so nothing may still be held back in the
    // writer.
    csv.Flush();
    QCOMPARE(QByteArray::fromStdString(output.text), written);
}

void TestCsv::listedColumn_data()
{
    QTest::addColumn<std::vector<std::int32_t>>("listed");
    QTest::addColumn<int>("lastNumber");
    QTest::addColumn<bool>("runEnded");
    QTest::addColumn<int>("i");
    QTest::addColumn<ListedColumn::Cell>("cell");
    using Cell = ListedColumn::Cell;
    // In ascending order; 10, 13 and 23 are left out, and the rows below ask for them.
    const std::vector<std::int32_t> upTo24{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 22, 24};

    QTest::newRow("listed") << upTo24 << 24 << true << 15 << Cell::Yes;
    QTest::newRow("gone past, not listed") << upTo24 << 24 << true << 13 << Cell::No;
    QTest::newRow("the last number at the run's end, not listed") << upTo24 << 23 << true << 23 << Cell::No;
    QTest::newRow("the last number listed while the run goes on") << upTo24 << 24 << false << 24 << Cell::Yes;
    // Differs from the row for 23 above in runEnded alone: a missing last number means No once the
    // run is over, but Empty while it may still be listed.
    QTest::newRow("the last number still traced: not known yet") << upTo24 << 23 << false << 23 << Cell::Empty;
    // 10 lies before the last number 23, so its absence is already final although the run goes on.
    QTest::newRow("an earlier number while the run goes on") << upTo24 << 23 << false << 10 << Cell::No;
    QTest::newRow("a stopped run: the number traced when it stopped")
        << std::vector<std::int32_t>{1, 2, 3} << 4 << false << 4 << Cell::Empty;
}

void TestCsv::listedColumn()
{
    QFETCH(std::vector<std::int32_t>, listed);
    QFETCH(int, lastNumber);
    QFETCH(bool, runEnded);
    QFETCH(int, i);
    QFETCH(ListedColumn::Cell, cell);
    QCOMPARE(ListedColumn(listed, lastNumber, runEnded).For(i), cell);
}

// No widgets are used here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
