/*
 * Checks the text writers against a second way of getting the same text. The trace tests run
 * DigitTrace twice, once into a TraceRecorder and once into a writer over a StringOutput, then
 * compare the writer's bytes with text built here from the recorder. The remaining tests drive the
 * CSV and block layers directly, for quoting, empty fields, block boundaries and errors. Text is
 * held back in blocks, so a test must call Finish or Flush before it compares the output.
 */
#include "support/ByText.h"
#include "Csv.h"

#include "DigitTrace.h"
#include "TraceRecorder.h"
#include "TraceText.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Refuses every write, so the first block handed over raises the error the caller has to see.
class FailingOutput : public ByteOutput
{
public:
    void Write(const char *, std::size_t) override { throw std::runtime_error("No space left on device"); }
};

// The grid a recorder kept, as CSV, built here independently of the writer.
std::string CsvOfRecorder(const TraceRecorder &trace)
{
    // The header is row 0 of the numbering that FirstRowOf uses, so the recorder's rows follow it
    // directly.
    std::string csv = "i,cifra,poccif,pocdel\r\n";
    for (const TraceRecorder::Row &row : trace.Rows()) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                csv += ',';
            // An unset cell adds nothing between its commas; that is how a continuation row comes
            // to start with a comma.
            if (row[column])
                csv += std::to_string(*row[column]);
        }
        csv += "\r\n";
    }
    return csv;
}

// One result per line, ended by a line feed alone, unlike the trace, whose records end in CR LF.
std::string ResultLinesOfRecorder(const TraceRecorder &trace)
{
    std::string lines;
    for (std::int32_t i : trace.Results())
        lines += std::to_string(i) + '\n';
    return lines;
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds; the slots without a partner
// run once.
class TestTraceText : public QObject
{
    Q_OBJECT

private slots:
    void traceMatchesTheRecordedGrid_data();
    void traceMatchesTheRecordedGrid();
    void traceOfTen();
    void resultsMatchTheRecordedList_data();
    void resultsMatchTheRecordedList();
    void traceFromALaterFirstNumber();
    void onlyTheNewestRowCanBeWritten();
    void fieldQuoting_data();
    void fieldQuoting();
    void numbersAndEmptyFields();
    void writesWholeBlocks();
    void anOutputErrorReachesTheCaller();
};

void TestTraceText::traceMatchesTheRecordedGrid_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rows"); // the header included
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("10") << 10 << 12;
    // A number takes one row per digit: the header, 9 rows for 1 to 9 and 15 * 2 for 10 to 24 make
    // 40.
    QTest::newRow("24") << 24 << 40;
    QTest::newRow("100") << 100 << 1 + 9 + 90 * 2 + 3;
    QTest::newRow("0: the header alone") << 0 << 1;
    QTest::newRow("negative: the header alone") << -7 << 1;
    // Rows count from 0 at the header, so the first row of the number after the last equals the
    // count of all rows before it, header included.
    QTest::newRow("12345: many blocks") << 12345 << int(DigitTrace::FirstRowOf(12345 + 1));
}

void TestTraceText::traceMatchesTheRecordedGrid()
{
    QFETCH(int, n);
    QFETCH(int, rows);

    TraceRecorder recorder;
    DigitTrace::Run(n, recorder);

    StringOutput output;
    TraceCsvWriter writer(output);
    QCOMPARE(DigitTrace::Run(n, writer), DigitTrace::End::Finished);
    writer.Finish();

    QCOMPARE(output.text, CsvOfRecorder(recorder));
    QCOMPARE(int(std::count(output.text.begin(), output.text.end(), '\n')), rows);
}

// The rows of 10 spelled out: its first digit is 0, and its continuation row has no i.
void TestTraceText::traceOfTen()
{
    StringOutput output;
    TraceCsvWriter writer(output);
    DigitTrace::Run(10, writer);
    writer.Finish();

    // In the last two rows 0 is taken first and leaves pocdel at 0; then 1 divides 10 and raises
    // it to 1, while poccif goes from 1 to 2.
    const std::string expected = "i,cifra,poccif,pocdel\r\n"
                                 "1,1,1,1\r\n2,2,1,1\r\n3,3,1,1\r\n4,4,1,1\r\n5,5,1,1\r\n"
                                 "6,6,1,1\r\n7,7,1,1\r\n8,8,1,1\r\n9,9,1,1\r\n"
                                 "10,0,1,0\r\n,1,2,1\r\n";
    QCOMPARE(output.text, expected);
}

void TestTraceText::resultsMatchTheRecordedList_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("24") << 24;
    QTest::newRow("100") << 100;
    QTest::newRow("0: nothing") << 0;
    QTest::newRow("100000: many blocks") << 100000;
}

void TestTraceText::resultsMatchTheRecordedList()
{
    QFETCH(int, n);

    TraceRecorder recorder;
    DigitTrace::Run(n, recorder);

    StringOutput output;
    ResultLineWriter writer(output);
    DigitTrace::Run(n, writer);
    writer.Finish();

    QCOMPARE(output.text, ResultLinesOfRecorder(recorder));
    // Recorder and writer share DigitTrace::Run, so a wrong rule there would pass the comparison
    // above; counting with QualifiesByText checks the number of results by another route.
    int qualifying = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        qualifying += QualifiesByText(i) ? 1 : 0;
    QCOMPARE(int(std::count(output.text.begin(), output.text.end(), '\n')), qualifying);
}

// A trace that starts at a later number numbers its rows as a run from 1 does.
void TestTraceText::traceFromALaterFirstNumber()
{
    // Recorder and writer both need the starting row, because cells are addressed by absolute row
    // number. For 95 that is 1 + 9 + 85 * 2 = 180.
    TraceRecorder recorder(DigitTrace::FirstRowOf(95));
    DigitTrace::Run(95, 105, recorder);

    StringOutput output;
    TraceCsvWriter writer(output, DigitTrace::FirstRowOf(95));
    DigitTrace::Run(95, 105, writer);
    writer.Finish();
    QCOMPARE(output.text, CsvOfRecorder(recorder));
}

void TestTraceText::onlyTheNewestRowCanBeWritten()
{
    StringOutput output;
    TraceCsvWriter writer(output);
    // No row has been added yet, so even row 1 is refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, writer.SetCell(DigitTrace::ColumnI, 1, 1));
    writer.AddGridRow();
    writer.SetCell(DigitTrace::ColumnI, 1, 1);
    writer.AddGridRow();
    // With two rows added only row 2 is open: row 1 is already behind and row 3 does not exist
    // yet. The refused calls must leave no mark in the output.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, writer.SetCell(DigitTrace::ColumnCifra, 1, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, writer.ClearCell(DigitTrace::ColumnCifra, 3));
    writer.SetCell(DigitTrace::ColumnCifra, 2, 5);
    writer.Finish();
    QCOMPARE(output.text, std::string("i,cifra,poccif,pocdel\r\n1,,,\r\n,5,,\r\n"));
}

void TestTraceText::fieldQuoting_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QByteArray("cifra") << QByteArray("cifra");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("blanks stay as they are") << QByteArray(" 24 ") << QByteArray(" 24 ");
    QTest::newRow("UTF-8 stays as it is") << QByteArray("číslo") << QByteArray("číslo");
    QTest::newRow("comma") << QByteArray("1,5") << QByteArray("\"1,5\"");
    QTest::newRow("quote doubled") << QByteArray("a\"b") << QByteArray("\"a\"\"b\"");
    // Two quotes double to four, and the enclosing pair makes six.
    QTest::newRow("quotes only") << QByteArray("\"\"") << QByteArray("\"\"\"\"\"\"");
    QTest::newRow("line feed") << QByteArray("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << QByteArray("a\rb") << QByteArray("\"a\rb\"");
    QTest::newRow("all at once") << QByteArray("\"x\", y\r\n") << QByteArray("\"\"\"x\"\", y\r\n\"");
}

// Each field between two plain ones, so the separators around a quoted field show too.
void TestTraceText::fieldQuoting()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, written);

    StringOutput output;
    CsvWriter csv(output);
    csv.Field("a");
    csv.Field(std::string_view(field.constData(), std::size_t(field.size())));
    csv.Field("z");
    csv.EndRecord();
    csv.Flush();
    QCOMPARE(QByteArray::fromStdString(output.text), "a," + written + ",z\r\n");
}

void TestTraceText::numbersAndEmptyFields()
{
    StringOutput output;
    CsvWriter csv(output);
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    csv.Field(std::int32_t(-2147483647 - 1));
    csv.EmptyField();
    csv.Field(std::int32_t(2147483647));
    csv.EndRecord();
    // Two empty fields give a single comma, since separators stand only between fields.
    csv.EmptyField();
    csv.EmptyField();
    csv.EndRecord();
    csv.Flush();
    QCOMPARE(output.text, std::string("-2147483648,,2147483647\r\n,\r\n"));
}

// Nothing reaches the output before a block is full or Flush; a text longer than a block goes
// through whole.
void TestTraceText::writesWholeBlocks()
{
    StringOutput output;
    BlockWriter text(output);
    const std::string line(1000, 'x');
    std::string expected;
    // Puts as many whole lines as fit in one block; a block of 4096 bytes, for example, would take
    // 4 and leave 96 free.
    for (std::size_t k = 0; k < BlockWriter::kBlockSize / line.size(); ++k) {
        text.Put(line);
        expected += line;
    }
    QCOMPARE(output.writes, 0);
    text.Put(line);
    expected += line;
    QCOMPARE(output.writes, 1);
    // The line that did not fit is still held back; only the lines before it have been written.
    QCOMPARE(output.text.size(), expected.size() - line.size());

    const std::string huge(3 * BlockWriter::kBlockSize, 'y');
    text.Put(huge);
    expected += huge;
    text.Put(std::int32_t(42));
    expected += "42";
    text.Flush();
    QCOMPARE(output.text, expected);
    // A second Flush has nothing pending and must not repeat the text.
    text.Flush();
    QCOMPARE(output.text, expected);
}

void TestTraceText::anOutputErrorReachesTheCaller()
{
    FailingOutput output;
    TraceCsvWriter writer(output);
    // The error may surface during the run, when a block fills, or in Finish, so both calls stand
    // inside the check.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, {
        DigitTrace::Run(100000, writer);
        writer.Finish();
    });
}

QTEST_GUILESS_MAIN(TestTraceText)
#include "tst_tracetext.moc"
