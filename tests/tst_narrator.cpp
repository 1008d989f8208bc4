/*
 * Checks the Slovak sentence told for each step of a traced run of the digit program. Steps runs
 * DigitTrace with a tracker that keeps the values at every wait; the tests then pick steps from
 * that list and compare line, values, changed variables and sentence. Other tests go over the
 * sentence table itself, to show that each entry is reachable and that its placeholders fit its
 * value count. The expected values come as short texts such as "15 1 5 0 0", built by the Show
 * helpers.
 */
#include "DigitTrace.h"
#include "Narrator.h"
#include "StepValues.h"
#include "ValueTracker.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <set>
#include <vector>

// 2147483647, the top of the range. A run that ends here must stop without counting i any further,
// since one more would overflow.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Every step of a traced run from first to last, as the value tracker saw it.
static std::vector<StepValues> Steps(std::int32_t first, std::int32_t last)
{
    struct Keeper : ValueTracker {
        std::vector<StepValues> steps;
        void Wait() override
        {
            // The base class goes first, so that Last() returns the step of this wait and not the
            // one before it.
            ValueTracker::Wait();
            steps.push_back(Last());
        }
    } keeper;
    DigitTrace::Run(first, last, keeper);
    return keeper.steps;
}

static QString Show(const std::optional<std::int32_t> &value)
{
    // The dash keeps a variable not set yet apart from one that holds 0, which is a common value
    // in these runs.
    return value ? QString::number(*value) : QStringLiteral("-");
}

// i n cifra poccif pocdel, a blank as "-".
static QString Show(const Variables &v)
{
    return QStringList{Show(v.i), Show(v.n), Show(v.cifra), Show(v.poccif), Show(v.pocdel)}.join(u' ');
}

static QString ShowChanged(const StepValues &step)
{
    QStringList names;
    // The order of this table fixes the order of the names, so a row has to write "n poccif
    // pocdel" and not another order. A step that changes nothing gives an empty text.
    const std::pair<Variable, const char *> all[] = {{Variable::I, "i"},
                                                     {Variable::N, "n"},
                                                     {Variable::Cifra, "cifra"},
                                                     {Variable::Poccif, "poccif"},
                                                     {Variable::Pocdel, "pocdel"}};
    for (const auto &[variable, name] : all) {
        if (step.Changed(variable))
            names << QString::fromLatin1(name);
    }
    return names.join(u' ');
}

class TestNarrator : public QObject
{
    Q_OBJECT

private slots:
    void sentence_data();
    void sentence();
    void everyStepIsTold();
    void placeholdersMatchTheValues();
    void statusTexts();
    void variablesSaid_data();
    void variablesSaid();
};

void TestNarrator::sentence_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("i");     // the number whose step it is; 0 for line 10
    QTest::addColumn<int>("s");     // the step among that number's, from 0; -1 for line 10
    QTest::addColumn<int>("line");  // the line whose action the step shows
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");   // i n cifra poccif pocdel
    QTest::addColumn<QString>("changed"); // the variables the step marks
    QTest::addColumn<QString>("text");

    QTest::newRow("1: the first number") << 1 << 24 << 1 << 0 << 1 << "- - - - -" << "1 - - - -" << "i"
                                         << QStringLiteral("i = 1: prvý prechod cyklu for");
    QTest::newRow("1: after a number listed") << 1 << 24 << 2 << 0 << 1 << "1 0 1 1 1" << "2 0 1 1 1" << "i"
                                              << QStringLiteral("i = 2: ďalší prechod cyklu for");
    QTest::newRow("1: after a number left out")
        << 1 << 24 << 11 << 0 << 1 << "10 0 1 2 1" << "11 0 1 2 1" << "i"
        << QStringLiteral("poccif = 2 ≠ pocdel = 1: 10 sa do zoznamu nepridá; i = 11");
    // Of the ten digits of 2147483646, the digits 2, 1, 7, 3, 6 and 6 divide it, while the three
    // 4s and the 8 do not, hence 10 and 6.
    QTest::newRow("1: ten digits, the longest") << kLargest - 1 << kLargest << kLargest << 0 << 1
                                               << "2147483646 0 2 10 6" << "2147483647 0 2 10 6" << "i"
                                               << QStringLiteral("poccif = 10 ≠ pocdel = 6: 2147483646 sa do zoznamu "
                                                                 "nepridá; i = 2147483647");
    QTest::newRow("2") << 1 << 24 << 15 << 1 << 2 << "15 0 1 2 1" << "15 15 1 0 0" << "n poccif pocdel"
                       << QStringLiteral("poccif = 0, pocdel = 0, n = i = 15");
    QTest::newRow("3: first pass") << 1 << 24 << 15 << 2 << 3 << "15 15 1 0 0" << "15 15 1 0 0" << ""
                                   << QStringLiteral("n = 15 > 0: cyklus pokračuje");
    QTest::newRow("3: second pass") << 1 << 24 << 15 << 7 << 3 << "15 1 5 1 1" << "15 1 5 1 1" << ""
                                    << QStringLiteral("n = 1 > 0: cyklus pokračuje");
    QTest::newRow("4") << 1 << 24 << 15 << 3 << 4 << "15 15 1 0 0" << "15 15 5 0 0" << "cifra"
                       << QStringLiteral("cifra = 15 mod 10 = 5");
    QTest::newRow("5") << 1 << 24 << 15 << 4 << 5 << "15 15 5 0 0" << "15 1 5 0 0" << "n"
                       << QStringLiteral("n = 15 div 10 = 1");
    QTest::newRow("6") << 1 << 24 << 15 << 5 << 6 << "15 1 5 0 0" << "15 1 5 1 0" << "poccif"
                       << QStringLiteral("poccif = 0 + 1 = 1");
    QTest::newRow("7: divides") << 1 << 24 << 15 << 6 << 7 << "15 1 5 1 0" << "15 1 5 1 1" << "pocdel"
                                << QStringLiteral("15 mod 5 = 0, cifra delí i: pocdel = 1");
    QTest::newRow("7: divides, second digit") << 1 << 24 << 15 << 11 << 7 << "15 0 1 2 1" << "15 0 1 2 2" << "pocdel"
                                              << QStringLiteral("15 mod 1 = 0, cifra delí i: pocdel = 2");
    QTest::newRow("7: a zero digit") << 1 << 24 << 20 << 6 << 7 << "20 2 0 1 0" << "20 2 0 1 0" << ""
                                     << QStringLiteral("cifra = 0 sa preskočí, nulou sa nedelí: pocdel = 0 sa nemení");
    QTest::newRow("7: does not divide") << 1 << 24 << 23 << 6 << 7 << "23 2 3 1 0" << "23 2 3 1 0" << ""
                                        << QStringLiteral("23 mod 3 = 2, cifra nedelí i: pocdel = 0 sa nemení");
    QTest::newRow("8") << 1 << 24 << 15 << 12 << 8 << "15 0 1 2 2" << "15 0 1 2 2" << ""
                       << QStringLiteral("n = 0: cyklus končí");
    QTest::newRow("9") << 1 << 24 << 15 << 13 << 9 << "15 0 1 2 2" << "15 0 1 2 2" << ""
                       << QStringLiteral("poccif = pocdel = 2: 15 sa pridá do zoznamu");
    QTest::newRow("10: the last number listed") << 1 << 24 << 0 << -1 << 10 << "24 0 2 2 2" << "24 0 2 2 2" << ""
                                                << QStringLiteral("i = 24 bolo posledné: program skončil");
    QTest::newRow("10: the last number left out")
        << 1 << 23 << 0 << -1 << 10 << "23 0 2 2 0" << "23 0 2 2 0" << ""
        << QStringLiteral("poccif = 2 ≠ pocdel = 0: 23 sa do zoznamu nepridá; program skončil");
    QTest::newRow("10: no number at all") << 1 << 0 << 0 << -1 << 10 << "- - - - -" << "- - - - -" << ""
                                          << QStringLiteral("cyklus for sa nevykoná ani raz: program skončil");
}

// The sentence of a step found in the traced run, with the values and marks the run gave it.
void TestNarrator::sentence()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, i);
    QFETCH(int, s);
    QFETCH(int, line);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, changed);
    QFETCH(QString, text);

    const std::vector<StepValues> steps = Steps(first, last);
    QVERIFY(!steps.empty());
    const StepValues *step = nullptr;
    if (s < 0) {
        step = &steps.back();
    } else {
        // A number's steps run from its line 1 to the step before the next number's line 1.
        int seen = -1;
        for (const StepValues &candidate : steps) {
            if (candidate.line == Listing::OuterEnd)
                break;
            if (candidate.after.i == i && ++seen == s) {
                step = &candidate;
                break;
            }
        }
    }
    QVERIFY2(step, "no such step in the run");
    QCOMPARE(int(step->line), line);
    QCOMPARE(Show(step->before), before);
    QCOMPARE(Show(step->after), after);
    QCOMPARE(ShowChanged(*step), changed);
    QCOMPARE(Narrator::Text(*step), text);
}

// Every step of runs that meet every outcome gets a whole sentence, and every sentence is used.
void TestNarrator::everyStepIsTold()
{
    // Holds addresses of table entries, so two entries with the same wording would still count as
    // two.
    std::set<const Narrator::Sentence *> used;
    // Together the runs reach each ending: 24 is listed, 120 is left out (its 0 divides nothing),
    // and 1 to 0 has no number at all. The others cover the top of the range and the change from
    // three digits to four.
    const std::pair<int, int> runs[] = {{1, 120}, {1, 24}, {1, 0}, {kLargest - 20, kLargest}, {995, 1012}};
    // Matches a % followed by a digit, which is a placeholder nobody filled, or an en dash; a
    // step's sentence may contain neither.
    const QRegularExpression unfilled(QStringLiteral("%\\d|–"));
    for (const auto &[first, last] : runs) {
        for (const StepValues &step : Steps(first, last)) {
            const Narrator::Sentence *sentence = Narrator::Find(step.line, step.outcome);
            QVERIFY2(sentence, qPrintable(QStringLiteral("line %1, outcome %2").arg(step.line).arg(int(step.outcome))));
            used.insert(sentence);
            const QString text = Narrator::Text(step);
            QVERIFY2(!text.isEmpty() && !unfilled.match(text).hasMatch(), qPrintable(text));
        }
    }
    // Equal sizes mean each entry of the table was used at least once; an entry no step can reach
    // makes this fail.
    QCOMPARE(used.size(), Narrator::kSentences.size());
}

void TestNarrator::placeholdersMatchTheValues()
{
    for (const Narrator::Sentence &sentence : Narrator::kSentences) {
        const QString text = QString::fromUtf8(sentence.text);
        for (int k = 1; k <= 4; ++k) {
            // In "%%1" just the %1 is replaced, so k = 3 gives the text "%3". The test works both
            // ways: with valueCount 2 the sentence must have %1 and %2, and must not have %3 or
            // %4.
            QVERIFY2(text.contains(QStringLiteral("%%1").arg(k)) == (k <= sentence.valueCount), qPrintable(text));
        }
    }
}

void TestNarrator::statusTexts()
{
    QCOMPARE(Narrator::AtBreakpoint(Listing::Result, QStringLiteral("poccif = pocdel = 2: 15 sa pridá do zoznamu")),
             QStringLiteral("Bod prerušenia, riadok 9 – poccif = pocdel = 2: 15 sa pridá do zoznamu"));
    // A part of the text is enough here, so the rest of the wording can change freely.
    QVERIFY(Narrator::Stopping().contains(QStringLiteral("ďalšom teste cyklu")));
}

void TestNarrator::variablesSaid_data()
{
    QTest::addColumn<QList<int>>("values"); // i n cifra poccif pocdel, -1 for one not set yet
    QTest::addColumn<QString>("said");

    QTest::newRow("all five, in the panel's order") << QList<int>{24, 0, 2, 2, 2} << "i = 24, n = 0, cifra = 2, poccif = 2, pocdel = 2";
    QTest::newRow("the first step sets only i") << QList<int>{1, -1, -1, -1, -1} << "i = 1";
    QTest::newRow("unset ones in between are left out") << QList<int>{7, 7, -1, 0, 0} << "i = 7, n = 7, poccif = 0, pocdel = 0";
    // With nothing set the text is empty, without a stray comma or name.
    QTest::newRow("none yet") << QList<int>{-1, -1, -1, -1, -1} << "";
    QTest::newRow("the largest i") << QList<int>{kLargest, 2147483, 7, 3, 1}
                                   << "i = 2147483647, n = 2147483, cifra = 7, poccif = 3, pocdel = 1";
}

void TestNarrator::variablesSaid()
{
    QFETCH(QList<int>, values);
    QFETCH(QString, said);
    // Any negative number stands for a variable not set; 0 could not, since it is a real value in
    // most rows.
    const auto value = [&](int k) { return values[k] < 0 ? std::nullopt : std::optional<std::int32_t>(values[k]); };
    // Filled by position, so the order of the numbers in a row must match the order of the fields
    // in Variables.
    const Variables variables{value(0), value(1), value(2), value(3), value(4)};
    QCOMPARE(QString::fromStdString(Narration::VariablesSaid(variables)), said);
}

// The tests handle values and texts without any window, so an application object without a GUI is
// enough and no display is needed.
QTEST_GUILESS_MAIN(TestNarrator)
#include "tst_narrator.moc"
