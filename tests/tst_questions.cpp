/*
 * Checks the questions a learner is asked before the steps of a traced run: which line is asked
 * about, the wording, how typed answers are judged, and the verdicts, hints, summary and score
 * that follow. Most tests replay the algorithm with DigitTrace::Run into a HistoryRun, which keeps
 * a StepHistory and hands it to a callback after each step. The callback takes the coming step
 * from StepHistory::Next and builds a Question from it, which QuestionText then puts into words. A
 * step number in the tables is the step just ended, and the question is about the one after it.
 * The expected values hang on the exact count and order of steps, so a changed step shifts the
 * numbers across several tables.
 */
#include "DigitTrace.h"
#include "Misconception.h"
#include "Question.h"
#include "QuestionText.h"
#include "QuestionWording.h"
#include "StepHistory.h"
#include "TeeSink.h"
#include "TraceRecorder.h"
#include "ValueTracker.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <functional>

namespace {

// Runs 1 to n through the traced algorithm and keeps a history as the window's run does, calling
// look with the history after each step (and once before the first).
class HistoryRun final : public QuietSink
{
public:
    // n goes into the history here and is passed again to Go for the run itself. The two must be
    // equal, or the history would foretell the steps of another run than the one carried out.
    explicit HistoryRun(std::int32_t n, std::function<bool(const StepHistory &)> look)
        : history_(n), look_(std::move(look))
    {
    }
    void AppendResult(std::int32_t i) override { history_.Listed(i); }
    void Wait() override
    {
        // The step is counted before look is called, so Steps() already includes the step that has
        // just ended. Wait returns nothing to its caller, so throwing is how a look that returns
        // false ends the run from inside.
        history_.Stepped();
        if (!look_(history_))
            throw Done();
    }
    // Returns the history where look said enough.
    const StepHistory &Go(std::int32_t n)
    {
        // The first look comes before any step; if it returns false the algorithm is not started
        // and the history stays at step 0. Done is caught only here, so a HistoryRun driven as a
        // sink without Go needs a look that keeps returning true.
        try {
            if (look_(history_))
                DigitTrace::Run(n, *this);
        } catch (const Done &) {
        }
        // This refers to the run's own member, so it may be used only while the HistoryRun lives;
        // a caller that needs it longer has to copy it.
        return history_;
    }

private:
    // A private, empty type of its own, so that the catch in Go takes only this deliberate stop
    // and lets a real exception pass on to the test.
    struct Done {};
    StepHistory history_;
    std::function<bool(const StepHistory &)> look_;
};

// Replays the run until `step` steps have ended. For step 0 the first look is already false and
// nothing runs. A run shorter than `step` simply ends and gives a history with fewer steps, which
// is why the tests compare Steps() with the step they asked for. The history is returned by value,
// since the local run it belongs to is gone afterwards.
StepHistory HistoryAt(std::int32_t n, std::int64_t step)
{
    HistoryRun run(n, [step](const StepHistory &history) { return history.Steps() < step; });
    return run.Go(n);
}

Listing::LineSet LinesOf(const QString &text)
{
    Listing::LineSet lines;
    for (const QString &line : text.split(u' ', Qt::SkipEmptyParts))
        lines.Add(Listing::Line(line.toInt()));
    return lines;
}

// Gives each judgement the word used in the tables' "judged" columns, so a failed comparison shows
// words instead of enum numbers. The words here and in the tables must match exactly.
const char *JudgementName(Question::Judgement judgement)
{
    switch (judgement) {
    case Question::Judgement::Right:
        return "right";
    case Question::Judgement::Wrong:
        return "wrong";
    case Question::Judgement::OutOfRange:
        return "out of range";
    case Question::Judgement::Empty:
        return "empty";
    case Question::Judgement::NotDigits:
        return "not digits";
    }
    // Reached only by a value outside the named judgements. With no default in the switch,
    // compilers that check enum switches can warn when a judgement is added and not handled here.
    return "?";
}

} // namespace

// Qt Test calls each private slot as a test, and runs the slot with the same name plus _data first
// to fill its table, then the test once for each row. A test and its _data slot must therefore be
// renamed together. The slots share no member state, so their order does not matter.
class TestQuestions : public QObject
{
    Q_OBJECT

private slots:
    void questionOfTheTracedStep_data();
    void questionOfTheTracedStep();
    void theNextStepIsTheStepTheRunTakes_data();
    void theNextStepIsTheStepTheRunTakes();
    void everyNumberIsAskedOnceInTurn();
    void theHarderLevelNamesNoValues();
    void theHarderTurns_data();
    void theHarderTurns();
    void theExercise_data();
    void theExercise();
    void theExerciseAsksEveryCellTheRunWrites();
    void misconceptions_data();
    void misconceptions();
    void verdicts_data();
    void verdicts();
    void hintsTellTheRuleNotTheValue();
    void summary_data();
    void summary();
    void score_data();
    void score();
    void answerAsTyped_data();
    void answerAsTyped();
    void aRowAsTyped_data();
    void aRowAsTyped();
};

// Before the step after `step` of a run of n, with these breakpoints: the line asked about (0 for
// none), the question, what the step did, and how some answers are judged. The values are the
// listing's, worked out by hand: 10 has the steps 82 to 94 (its digit 0 skipped at step 88, left
// out), 11 the steps 95 to 108, 12 from 109 on; 24 ends at step 281, line 10 is step 282.
void TestQuestions::questionOfTheTracedStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("breakpoints");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("did");
    QTest::addColumn<QString>("judged"); // answer=judgement; ...

    QTest::newRow("default: line 9 of 1, listed")
        << 24 << 8 << "" << 9 << "Riadok 9: poccif = 1, pocdel = 1. Pridá sa 1 do zoznamu?" << "1 sa pridá do zoznamu"
        << "A=right; a=right; N=wrong; x=out of range; áno=out of range; =empty";
    QTest::newRow("default: line 9 of 16, left out")
        << 24 << 175 << "" << 9 << "Riadok 9: poccif = 2, pocdel = 1. Pridá sa 16 do zoznamu?"
        << "16 sa do zoznamu nepridá" << "N=right; n=right; A=wrong;  =empty";
    QTest::newRow("default: line 4 of 2") << 24 << 12 << "" << 4 << "Riadok 4: n = 2. Aká bude cifra?" << "cifra = 2"
                                          << "2=right; 0=wrong";
    QTest::newRow("default: line 5 of 13, at its last digit")
        << 24 << 126 << "" << 5 << "Riadok 5: n = 13. Aké bude n?" << "n = 1" << "1=right; 13=wrong";
    QTest::newRow("default: not line 5 of 13 again at its first digit") << 24 << 131 << "" << 0 << "" << "" << "";
    QTest::newRow("default: line 7 of 4")
        << 24 << 33 << "" << 7 << "Riadok 7: i = 4, cifra = 4, pocdel = 0. Aké bude pocdel?" << "pocdel = 1"
        << "1=right; 0=wrong";
    QTest::newRow("default: which line after line 7 of 10")
        << 24 << 88 << "" << 8 << "n = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << "ďalej riadok 3"
        << "3=right; 8=wrong";
    QTest::newRow("default: nothing asked after line 7 of 10's first digit") << 24 << 93 << "" << 0 << "" << "" << "";
    QTest::newRow("default: nothing asked of 11 before line 9") << 24 << 100 << "" << 0 << "" << "" << "";
    QTest::newRow("line 7 of the digit 0, which lights no line 7")
        << 24 << 87 << "7" << 7 << "Riadok 7: i = 10, cifra = 0, pocdel = 0. Aké bude pocdel?" << "pocdel = 0"
        << "0=right; 1=wrong; 11=out of range; -1=out of range; =empty";
    // 10 is a wrong answer but still within the range of a count, and 01 reads as 1, so leading
    // zeros do not matter.
    QTest::newRow("line 7 of a digit that divides")
        << 24 << 114 << "7" << 7 << "Riadok 7: i = 12, cifra = 2, pocdel = 0. Aké bude pocdel?" << "pocdel = 1"
        << "1=right; 0=wrong; 10=wrong; 01=right";
    QTest::newRow("line 3 holds")
        << 24 << 88 << "3" << 3 << "Riadok 3: n = 1. Platí n > 0?" << "n > 0 platí" << "A=right; N=wrong; 1=out of range";
    QTest::newRow("line 3 does not hold, the step lights line 8")
        << 24 << 93 << "3" << 3 << "Riadok 3: n = 0. Platí n > 0?" << "n > 0 neplatí" << "N=right; A=wrong";
    // When one step carries out two lines that both have a breakpoint, the one carried out first
    // is asked about, whatever the order in the breakpoint list.
    QTest::newRow("line 3 before line 8 when both carry one")
        << 24 << 93 << "8 3" << 3 << "Riadok 3: n = 0. Platí n > 0?" << "n > 0 neplatí" << "N=right";
    QTest::newRow("line 8: the while loop ends")
        << 24 << 93 << "8" << 8 << "n = 0. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << "ďalej riadok 8"
        << "8=right; 3=wrong; 0=wrong; 10=wrong; 11=out of range; A=not digits; =empty";
    QTest::newRow("line 8: the while loop goes on")
        << 24 << 88 << "8" << 8 << "n = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << "ďalej riadok 3"
        << "3=right; 8=wrong";
    // n is a signed 32-bit value: 2147483647 still fits and is merely wrong, while one more is out
    // of range.
    QTest::newRow("line 2") << 24 << 82 << "2" << 2 << "Riadok 2: i = 10. Akú hodnotu dostane n?" << "n = 10"
                            << "10=right; 0=wrong; 2147483647=wrong; 2147483648=out of range";
    QTest::newRow("line 4") << 24 << 84 << "4" << 4 << "Riadok 4: n = 10. Aká bude cifra?" << "cifra = 0"
                            << "0=right; 1=wrong; 9=wrong; 10=out of range";
    QTest::newRow("line 5") << 24 << 85 << "5" << 5 << "Riadok 5: n = 10. Aké bude n?" << "n = 1" << "1=right; 0=wrong";
    QTest::newRow("line 6") << 24 << 86 << "6" << 6 << "Riadok 6: poccif = 0. Aké bude poccif?" << "poccif = 1"
                            << "1=right; 2=wrong; 11=out of range";
    QTest::newRow("nothing asked about line 6 before line 7's step, though line 6 stays red")
        << 24 << 87 << "6" << 0 << "" << "" << "";
    QTest::newRow("line 1 before the first step")
        << 24 << 0 << "1" << 1 << "Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)" << "i = 1"
        << "1=right; 0=wrong";
    QTest::newRow("line 1 after a number left out, from line 8")
        << 24 << 94 << "1" << 1 << "Riadok 1: i = 10. S akým i pokračuje cyklus for? (0, ak skončí)" << "i = 11"
        << "11=right; 10=wrong; 0=wrong";
    QTest::newRow("line 9 before line 1 when both carry one")
        << 24 << 94 << "1 9" << 9 << "Riadok 9: poccif = 2, pocdel = 1. Pridá sa 10 do zoznamu?"
        << "10 sa do zoznamu nepridá" << "N=right";
    QTest::newRow("line 1 not after line 8 of a number listed") << 24 << 107 << "1" << 0 << "" << "" << "";
    QTest::newRow("line 1 after line 9")
        << 24 << 108 << "1" << 1 << "Riadok 1: i = 11. S akým i pokračuje cyklus for? (0, ak skončí)" << "i = 12"
        << "12=right";
    QTest::newRow("line 1 at the loop's end")
        << 24 << 281 << "1" << 1 << "Riadok 1: i = 24. S akým i pokračuje cyklus for? (0, ak skončí)"
        << "cyklus for skončil" << "0=right; 25=wrong";
    QTest::newRow("line 10 at the loop's end")
        << 24 << 281 << "10" << 10 << "i = 24. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << "ďalej riadok 10"
        << "0=right; 10=right; 1=wrong; 9=wrong";
    // In a run of nothing i has no value yet, so the wording must leave it out instead of showing
    // a made-up number.
    QTest::newRow("line 10 of a run of nothing")
        << 0 << 0 << "10" << 10 << "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << "ďalej riadok 10"
        << "0=right; 1=wrong";
    QTest::newRow("line 1 of a run of nothing")
        << 0 << 0 << "1" << 1 << "Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)" << "cyklus for skončil"
        << "0=right; 1=wrong";
}

// Replays to the given step and follows the path of a real question: Next tells the coming step,
// LineAsked picks a line from it and the breakpoints, About builds the question, and Judge rates
// each answer in the last column.
void TestQuestions::questionOfTheTracedStep()
{
    QFETCH(int, n);
    QFETCH(int, step);
    QFETCH(QString, breakpoints);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, did);
    QFETCH(QString, judged);

    const StepHistory history = HistoryAt(n, step);
    QCOMPARE(history.Steps(), std::int64_t(step));
    const std::optional<StepHistory::Upcoming> upcoming = history.Next();
    QVERIFY(upcoming);
    const std::optional<Listing::Line> asked = Question::LineAsked(upcoming->last, upcoming->next, LinesOf(breakpoints));
    QCOMPARE(asked ? int(*asked) : 0, line);
    if (!asked)
        return;
    const Question question = Question::About(*asked, upcoming->next);
    QCOMPARE(QuestionText::Asked(question), text);
    QCOMPARE(QuestionText::Did(question), did);
    // Each pair is split at its first equals sign and both sides are trimmed, so " =empty" tests
    // the empty answer. Because of the trimming, blanks around an answer cannot be tested in this
    // table; answerAsTyped does that.
    for (const QString &pair : judged.split(u';')) {
        const QString answer = pair.section(u'=', 0, 0).trimmed();
        const QString expected = pair.section(u'=', 1).trimmed();
        QVERIFY2(QLatin1String(JudgementName(question.Judge(answer.toUtf8().toStdString()))) == expected,
                 qPrintable(QStringLiteral("%1 judged %2, not %3")
                                .arg(answer, QLatin1String(JudgementName(question.Judge(answer.toUtf8().toStdString()))),
                                     expected)));
    }
}

void TestQuestions::theNextStepIsTheStepTheRunTakes_data()
{
    // The sizes cover a run with no number, one number, only one-digit numbers, two-digit numbers
    // with some left out, and three-digit numbers with a 0 inside or at the end.
    QTest::addColumn<int>("n");
    for (int n : {0, 1, 9, 24, 100, 131})
        QTest::addRow("%d", n) << n;
}

// Before every step of a run, the history's next step is the one the run then takes, as a tracker
// riding along the run sees it; and the step before it is the one the tracker saw last.
void TestQuestions::theNextStepIsTheStepTheRunTakes()
{
    QFETCH(int, n);
    ValueTracker tracker;
    std::optional<StepHistory::Upcoming> predicted;
    int steps = 0;
    bool ok = true;
    QString failure;
    std::optional<StepValues> seenBefore;
    // Each call first compares the step just ended with the forecast of the call before, then
    // stores a new forecast. Only the first mismatch is kept, as the ones after it would mostly
    // follow from it.
    HistoryRun run(n, [&](const StepHistory &history) {
        if (history.Steps() > 0) {
            ++steps;
            const StepValues seen = tracker.Last();
            // The order of the tests matters: predicted is checked before it is dereferenced, and
            // the two `last` values are compared only when both exist. Before the first step
            // neither side has one.
            if (ok && (!predicted || predicted->next != seen || predicted->last.has_value() != seenBefore.has_value()
                       || (seenBefore && *predicted->last != *seenBefore))) {
                ok = false;
                failure = QStringLiteral("step %1 (line %2) was not foretold").arg(steps).arg(int(seen.line));
            }
            seenBefore = seen;
        }
        predicted = history.Next();
        return true;
    });
    // The tracker and the run both hear the same events. HistoryRun::Go is not used here, so look
    // gets no call before the first step; that is why the first forecast is made by hand from a
    // fresh StepHistory.
    TeeSink both(tracker, run);
    // The tracker first, so the run's look sees the step just ended.
    predicted = StepHistory(n).Next();
    DigitTrace::Run(n, both);
    QVERIFY2(ok, qPrintable(failure));
    QVERIFY2(!predicted, "nothing follows line 10");
    QVERIFY(steps > 0);
}

// At the harder level every question of a run, on every line, is the basic one without its values:
// the same line, kind and right answer, a text of its own that names nothing the learner must read
// off the variables and the grid.
void TestQuestions::theHarderLevelNamesNoValues()
{
    std::set<Listing::Line> lines;
    std::set<std::string> texts;
    bool ok = true;
    QString failure;
    HistoryRun run(24, [&](const StepHistory &history) {
        const std::optional<StepHistory::Upcoming> upcoming = history.Next();
        if (!upcoming)
            return true;
        for (Listing::Line line : Question::LinesCarriedOut(upcoming->last, upcoming->next)) {
            const Question basic = Question::About(line, upcoming->next);
            const Question harder = Question::About(line, upcoming->next, QuestionLevel::Harder);
            const QuestionWording::Told asked = QuestionWording::Asked(harder);
            lines.insert(line);
            texts.insert(asked.text);
            const QuestionWording::Told basicAsked = QuestionWording::Asked(basic);
            // Turning one side into a std::string makes sure the characters are compared.
            const bool sameText = std::string(asked.text) == basicAsked.text;
            // Both levels must agree on kind and answer, and the harder one must list no values.
            // The two texts may be equal only when the basic one shows no values either; otherwise
            // the harder question would not be harder.
            if (ok && (harder.kind != basic.kind || harder.answer != basic.answer || !asked.values.empty()
                       || (sameText && !basicAsked.values.empty()))) {
                ok = false;
                failure = QStringLiteral("line %1 at i = %2: '%3'")
                              .arg(int(line))
                              .arg(upcoming->next.before.i.value_or(0))
                              .arg(QString::fromUtf8(asked.text));
            }
        }
        return true;
    });
    run.Go(24);
    QVERIFY2(ok, qPrintable(failure));
    QCOMPARE(int(lines.size()), Listing::kLines); // every line was asked about
    // Two known texts guard against a loop that passes without having met the questions it is
    // meant for.
    QVERIFY(texts.count("Riadok 9: pridá sa i do zoznamu?"));
    QVERIFY(texts.count("Riadok 7: aké bude pocdel?"));
}

// With no breakpoint set, the questions each number of a run of 24 asks (one each), at the basic
// level (five turns: lines 9, 4, 5, 7, 8) and at the harder one (seven: the sixth asks which number
// is listed next, up to the run's last number, the seventh the grid row of the number's last digit):
// its line, its text, what the step did and why. Worked out by hand: 13, 14, 16 to 21, 23 and 76
// are left out; 7 mod 7 = 0, 14 mod 4 = 2.
void TestQuestions::theHarderTurns_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("did");
    QTest::addColumn<QString>("because");

    // These two texts belong to the kinds found only at the harder level, and several rows share
    // them.
    const QString nextListed = "Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)";
    const QString row = "Riadok 4: čo bude v tomto riadku tabuľky po riadku 7? Napíš cifra, poccif a pocdel, oddelené "
                        "medzerou";
    QTest::newRow("basic: 6 is line 9's turn") << 6 << 1 << 24 << 9
                                               << "Riadok 9: poccif = 1, pocdel = 1. Pridá sa 6 do zoznamu?"
                                               << "6 sa pridá do zoznamu" << "poccif = pocdel = 1: každá cifra delí 6";
    QTest::newRow("harder: 1 is line 9's turn") << 1 << 2 << 24 << 9 << "Riadok 9: pridá sa i do zoznamu?"
                                                << "1 sa pridá do zoznamu" << "poccif = pocdel = 1: každá cifra delí 1";
    QTest::newRow("harder: 5 is line 8's turn") << 5 << 2 << 24 << 8
                                                << "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"
                                                << "ďalej riadok 8"
                                                << "n = 0, test n > 0 neplatí a cyklus while končí riadkom 8";
    // The search for the next listed number starts at the number asked about, not after it, so 6,
    // which divides by its own digit, is its own answer.
    QTest::newRow("harder: 6, itself listed") << 6 << 2 << 24 << 9 << nextListed << "najbližšie sa pridá 6"
                                              << "6 je deliteľné každou svojou cifrou";
    QTest::newRow("harder: 7's row") << 7 << 2 << 24 << 4 << row << "cifra = 7, poccif = 1, pocdel = 1"
                                     << "cifra := 7 mod 10 = 7, poccif := 0 + 1 = 1 a 7 mod 7 = 0, a tak pocdel = 1";
    QTest::newRow("harder: 8 is line 9's turn again")
        << 8 << 2 << 24 << 9 << "Riadok 9: pridá sa i do zoznamu?" << "8 sa pridá do zoznamu"
        << "poccif = pocdel = 1: každá cifra delí 8";
    // 13 mod 3 = 1 and 14 mod 4 = 2, so both are left out; 15 divides by 5 and by 1. The reason
    // therefore covers the range from 13 to 14 and then names 15.
    QTest::newRow("harder: after 13, 15") << 13 << 2 << 24 << 9 << nextListed << "najbližšie sa pridá 15"
                                          << "čísla od 13 po 14 nie sú deliteľné každou svojou cifrou, 15 áno";
    // The row asked about is the one for the digit handled first, here 4: one digit counted, and
    // 14 mod 4 = 2, so no divisor yet.
    QTest::newRow("harder: 14's row, its last digit first")
        << 14 << 2 << 24 << 4 << row << "cifra = 4, poccif = 1, pocdel = 0"
        << "cifra := 14 mod 10 = 4, poccif := 0 + 1 = 1 a 14 mod 4 = 2, a tak pocdel = 0";
    QTest::newRow("harder: after 20, 22") << 20 << 2 << 24 << 9 << nextListed << "najbližšie sa pridá 22"
                                          << "čísla od 20 po 21 nie sú deliteľné každou svojou cifrou, 22 áno";
    // When only one number is passed over, the wording must speak of that number alone instead of
    // a range from 76 to 76.
    QTest::newRow("harder: after 76, 77 in a run of 80") << 76 << 2 << 80 << 9 << nextListed << "najbližšie sa pridá 77"
                                                        << "76 nie je deliteľné každou svojou cifrou, 77 áno";
    // 22 would be next but lies beyond this run's last number. The search must stop at 21 and
    // answer 0 for none.
    QTest::newRow("harder: after 20, none up to 21")
        << 20 << 2 << 21 << 9 << nextListed << "už sa nepridá žiadne číslo"
        << "žiadne číslo od 20 po 21 nie je deliteľné každou svojou cifrou";
}

void TestQuestions::theHarderTurns()
{
    QFETCH(int, i);
    QFETCH(int, level);
    QFETCH(int, last);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, did);
    QFETCH(QString, because);
    std::vector<Question> asked;
    // Runs the whole run with no breakpoint and keeps the questions whose step starts with this i.
    // Collecting them in a vector, rather than stopping at the first, lets the test prove there is
    // just one.
    HistoryRun run(last, [&](const StepHistory &history) {
        if (const std::optional<StepHistory::Upcoming> upcoming = history.Next()) {
            const std::optional<Question> question
                = Question::Next(upcoming->last, upcoming->next, {}, QuestionLevel(level), last);
            if (question && upcoming->next.before.i == i)
                asked.push_back(*question);
        }
        return true;
    });
    run.Go(last);
    QCOMPARE(int(asked.size()), 1);
    const Question &question = asked.front();
    QCOMPARE(int(question.line), line);
    QCOMPARE(QuestionText::Asked(question), text);
    QCOMPARE(QuestionText::Did(question), did);
    // A wrong answer gets the reason, and no confusion of line 9's yes or no.
    const bool yesNo = question.kind == Question::Kind::YesNo;
    const bool row = question.kind == Question::Kind::Row;
    // Makes an answer that is surely wrong but still in range. A yes or no is flipped; a line next
    // becomes 3, which fits since the table's one such row expects 8; a row gets 10000 more, so 7
    // 1 1 becomes 8 1 1; other answers get 1 more. The row case needs a cifra below 9, as 10 would
    // be refused instead.
    const std::int32_t wrong = yesNo ? 1 - question.answer
        : question.kind == Question::Kind::NextLine ? 3
        : row                                       ? question.answer + 10000 // the next digit
                                                    : question.answer + 1;
    // The cells are worked out for each kind, but only a Row question uses them. The answer is
    // then typed the way a learner would: a letter, three numbers, or one number.
    const Question::RowCells cells = Question::CellsOf(wrong);
    const QString given = yesNo ? QString(wrong ? u'A' : u'N')
        : row ? QStringLiteral("%1 %2 %3").arg(cells.cifra).arg(cells.poccif).arg(cells.pocdel)
              : QString::number(wrong);
    QCOMPARE(question.Judge(given.toStdString()), Question::Judgement::Wrong);
    const RunState::Feedback feedback{question, RunState::Feedback::How::Wrong, wrong};
    // The verdict must join the reason with "lebo". A recognised confusion would be joined with a
    // dash, so this also shows that none was matched.
    QCOMPARE(QuestionText::Feedback(feedback),
             QStringLiteral("✗ Tvoja odpoveď: %1. Správne: %2, lebo %3").arg(given, did, because));
}

// The exercise before the step after `step` of a run of n (steps as above; 1 is steps 1 to 9), with
// these breakpoints: the question, its right answer, the grid cell it fills in ("column,row", "" for
// a line next), and how some answers are judged and explained.
void TestQuestions::theExercise_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("breakpoints");
    QTest::addColumn<QString>("text"); // "" for no question
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("judged"); // answer=judgement, or answer=the explanation's text for a wrong one

    // In "0,1" the column comes first: 0 is i, 1 cifra, 2 poccif and 3 pocdel. Rows count from 1
    // and stand for digits, not numbers.
    QTest::newRow("the first i") << 24 << 0 << "" << "Riadok 1: aké i zapíšeš do tabuľky? (0, ak sa cyklus for nezačne)"
                                 << 1 << "0,1" << "1=right; 0=wrong";
    QTest::newRow("line 2 writes no cell") << 24 << 1 << "" << "" << 0 << "" << "";
    QTest::newRow("line 3's test: 3 or 8 next") << 24 << 2 << "" << "n = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 3 << "" << "3=right; 8=wrong";
    QTest::newRow("cifra of 1") << 24 << 3 << "" << "Riadok 4: akú cifru zapíšeš do tabuľky?" << 1 << "1,1" << "1=right";
    QTest::newRow("line 5 writes no cell") << 24 << 4 << "" << "" << 0 << "" << "";
    QTest::newRow("poccif of 1") << 24 << 5 << "" << "Riadok 6: aké poccif zapíšeš do tabuľky?" << 1 << "2,1"
                                 << "1=right; 2=wrong";
    QTest::newRow("pocdel of 1") << 24 << 6 << "" << "Riadok 7: aké pocdel zapíšeš do tabuľky?" << 1 << "3,1" << "1=right";
    QTest::newRow("the loop ends: 8 next") << 24 << 7 << "" << "n = 0. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 8 << "" << "8=right";
    QTest::newRow("1 is listed: 9 next") << 24 << 8 << "" << "poccif = 1, pocdel = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 9 << ""
        << "9=right; 1=wrong; 0=wrong";
    QTest::newRow("the next i, after a listed number") << 24 << 9 << "" << "Riadok 1: aké i zapíšeš do tabuľky? (0, ak cyklus for skončí)" << 2 << "0,2" << "2=right";
    // Numbers 1 to 9 fill rows 1 to 9, so the two digits of 10 go into rows 10 and 11. The wrong
    // answer 1 is n div 10, and the verdict must say so.
    QTest::newRow("10's digit 0: cifra") << 24 << 84 << "" << "Riadok 4: akú cifru zapíšeš do tabuľky?" << 0 << "1,10"
                                         << "0=right; 1=1 je n div 10";
    QTest::newRow("10's digit 0: pocdel, zero counted") << 24 << 87 << "" << "Riadok 7: aké pocdel zapíšeš do tabuľky?" << 0 << "3,10" << "0=right; 1=nulou sa nedelí";
    QTest::newRow("10's second digit, the next row") << 24 << 89 << "" << "Riadok 4: akú cifru zapíšeš do tabuľky?" << 1
                                                     << "1,11" << "1=right";
    QTest::newRow("10 is left out: 1 next, not a yes") << 24 << 94 << "" << "poccif = 2, pocdel = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 1 << ""
        << "1=right; 9=sa nerovnajú, 10 sa nepridá a cyklus for pokračuje riadkom 1";
    QTest::newRow("line 1 of a number left out is the branch's") << 24 << 95 << "" << "" << 0 << "" << "";
    // The loop ends here, so there is a question with the answer 0 but no cell to fill in.
    QTest::newRow("after 24, the for loop ends") << 24 << 281 << "" << "Riadok 1: aké i zapíšeš do tabuľky? (0, ak cyklus for skončí)" << 0 << "" << "0=right";
    QTest::newRow("breakpoint 4: not line 3's test") << 24 << 2 << "4" << "" << 0 << "" << "";
    QTest::newRow("breakpoint 4: cifra") << 24 << 3 << "4" << "Riadok 4: akú cifru zapíšeš do tabuľky?" << 1 << "1,1" << "";
    QTest::newRow("breakpoint 8: the loop's test, which may light 8") << 24 << 2 << "8" << "n = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 3 << "" << "";
    QTest::newRow("breakpoint 10: after line 8 of a number left out") << 24 << 94 << "10" << "poccif = 2, pocdel = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)" << 1 << "" << "";
    QTest::newRow("breakpoint 2: line 2's own question") << 24 << 1 << "2" << "Riadok 2: i = 1. Akú hodnotu dostane n?"
                                                         << 1 << "" << "1=right";
    QTest::newRow("a run of 10: 10 left out, the last") << 10 << 94 << ""
                                                        << "poccif = 2, pocdel = 1. Ktorý riadok sa vykoná ďalej? "
                                                           "(klik alebo číslica)"
                                                        << 10 << "" << "0=right; 1=10 sa nepridá a bolo posledné";
}

// Unlike questionOfTheTracedStep, a row here may have a question and no judged answers; the split
// skips empty parts, so the loop then does nothing.
void TestQuestions::theExercise()
{
    QFETCH(int, n);
    QFETCH(int, step);
    QFETCH(QString, breakpoints);
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(QString, cell);
    QFETCH(QString, judged);

    const StepHistory history = HistoryAt(n, step);
    QCOMPARE(history.Steps(), std::int64_t(step));
    const std::optional<StepHistory::Upcoming> upcoming = history.Next();
    QVERIFY(upcoming);
    const std::optional<Question> question
        = Question::InExercise(upcoming->last, upcoming->next, LinesOf(breakpoints));
    QCOMPARE(question ? QuestionText::Asked(*question) : QString(), text);
    if (!question)
        return;
    QVERIFY(question->exercise);
    QCOMPARE(question->answer, answer);
    const std::optional<Question::Cell> filled = question->GridCell();
    QCOMPARE(filled ? QStringLiteral("%1,%2").arg(filled->column).arg(filled->row) : QString(), cell);
    for (const QString &pair : judged.split(u';', Qt::SkipEmptyParts)) {
        const QString given = pair.section(u'=', 0, 0).trimmed();
        const QString expected = pair.section(u'=', 1).trimmed();
        const Question::Judgement judgement = question->Judge(given.toStdString());
        // The right side of a pair is either one of these two judgements or a piece of the
        // explanation. In the second case the answer has to be wrong and the verdict has to
        // contain the piece, not equal it.
        if (expected == "right" || expected == "wrong") {
            QCOMPARE(QLatin1String(JudgementName(judgement)), expected);
            continue;
        }
        // A wrong answer whose explanation names the confusion.
        QCOMPARE(judgement, Question::Judgement::Wrong);
        RunState::Feedback feedback{*question, RunState::Feedback::How::Wrong, given.toInt(), 7};
        const QString verdict = QuestionText::Feedback(feedback);
        QVERIFY2(verdict.contains(expected), qPrintable(verdict));
    }
}

// Over a whole run, the exercise asks every cifra, poccif and pocdel cell the grid gets, once, and
// i wherever line 1 follows line 9; each cell's right answer is what the run writes there, and each
// line next is the line the next step lights.
void TestQuestions::theExerciseAsksEveryCellTheRunWrites()
{
    // A separate recording of the same run is the yardstick: it holds what really was written to
    // the grid, while the loop below collects what the exercise expected beforehand.
    TraceRecorder grid;
    DigitTrace::Run(24, grid);
    std::map<std::pair<std::int64_t, int>, std::int32_t> asked;
    QStringList faults;
    int branches = 0;
    HistoryRun run(24, [&](const StepHistory &history) {
        const std::optional<StepHistory::Upcoming> upcoming = history.Next();
        if (!upcoming)
            return true;
        const std::optional<Question> question = Question::InExercise(upcoming->last, upcoming->next, {});
        if (!question)
            return true;
        // The two kinds of question are told apart here: a line next is checked at once against
        // the coming step, a cell is stored under (row, column) for the comparison after the run.
        if (question->kind == Question::Kind::NextLine) {
            ++branches;
            if (question->answer != upcoming->next.line)
                faults << QStringLiteral("line next at step %1").arg(history.Steps() + 1);
        } else if (const std::optional<Question::Cell> cell = question->GridCell()) {
            // emplace refuses a key that is already there, so a second question about the same
            // cell shows up as a fault and does not overwrite the first.
            if (!asked.emplace(std::pair(cell->row, cell->column), question->answer).second)
                faults << QStringLiteral("cell %1,%2 asked twice").arg(cell->column).arg(cell->row);
        }
        return true;
    });
    run.Go(24);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    const std::vector<TraceRecorder::Row> &rows = grid.Rows();
    int cells = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::int64_t row = std::int64_t(index) + 1;
        for (int column = DigitTrace::ColumnCifra; column <= DigitTrace::ColumnPocdel; ++column) {
            const auto found = asked.find({row, column});
            QVERIFY2(found != asked.end(), qPrintable(QStringLiteral("cell %1,%2 not asked").arg(column).arg(row)));
            // An empty grid cell turns into -1, which no right answer equals, so asking for a cell
            // the run leaves blank fails the comparison.
            QCOMPARE(found->second, rows[index][std::size_t(column)].value_or(-1));
            ++cells;
        }
        if (const auto found = asked.find({row, int(DigitTrace::ColumnI)}); found != asked.end()) {
            QCOMPARE(found->second, rows[index][DigitTrace::ColumnI].value_or(-1));
            ++cells;
        }
    }
    // The loop counted just the asked cells that lie inside the grid. If more were asked, the
    // sizes differ.
    QCOMPARE(int(asked.size()), cells); // no cell outside the grid
    // i asked for 1 and after each listed number but the last (24); a test of line 3 for every
    // digit and once more for each number, and line 9's for each number.
    const int digits = int(rows.size());
    // For 1 to 24 there are 9 + 15 * 2 = 39 digits and 14 listed numbers, so 3 * 39 + 1 + 14 - 1 =
    // 131 cells. The branches are 39 + 24 + 24 = 87.
    QCOMPARE(cells, 3 * digits + 1 + int(grid.Results().size()) - 1);
    QCOMPARE(branches, digits + 24 + 24);
}

// With no breakpoint, every number is asked about once, listed or not, and the right answers
// are the list the run makes.
// With no breakpoint set, each number of a run asks one question, the lines taking turns from one
// number to the next (9, 4, 5, 7, 8), each at the number's last digit: the answers are the
// number's own, worked out here from the number alone.
void TestQuestions::everyNumberIsAskedOnceInTurn()
{
    // Questions are gathered by number, so a number asked twice shows as a vector of two and a
    // number not asked as a missing key, which the size check of 100 finds.
    std::map<std::int32_t, std::vector<Question>> asked;
    HistoryRun run(100, [&](const StepHistory &history) {
        const std::optional<StepHistory::Upcoming> upcoming = history.Next();
        if (!upcoming)
            return true;
        if (const std::optional<Listing::Line> line = Question::LineAsked(upcoming->last, upcoming->next, {}))
            asked[*upcoming->next.before.i].push_back(Question::About(*line, upcoming->next));
        return true;
    });
    const StepHistory &history = run.Go(100);
    const std::vector<std::int32_t> listed = history.ListedNumbers();
    QCOMPARE(asked.size(), std::size_t(100));
    const std::array<Listing::Line, 5> turns = {Listing::Result, Listing::Digit, Listing::Shift,
                                                Listing::CountDivisor, Listing::InnerEnd};
    for (const auto &[i, questions] : asked) {
        QCOMPARE(questions.size(), std::size_t(1));
        const Question &question = questions.front();
        QCOMPARE(question.line, turns[std::size_t((i - 1) % 5)]);
        const std::int32_t last = i % 10;
        switch (question.line) {
        case Listing::Result:
            // The question's yes must agree with the list this very run made, checked in both
            // directions: listed numbers answer 1, the others 0.
            QCOMPARE(question.answer == 1, std::find(listed.begin(), listed.end(), i) != listed.end());
            break;
        case Listing::Digit:
            QCOMPARE(question.answer, last);
            break;
        case Listing::Shift:
            QCOMPARE(question.answer, i / 10);
            break;
        case Listing::CountDivisor:
            // The test for 0 has to come first, as a number such as 10 would otherwise be divided
            // by zero.
            QCOMPARE(question.answer, last != 0 && i % last == 0 ? 1 : 0);
            break;
        default:
            QCOMPARE(question.answer, i < 10 ? 8 : 3);
            break;
        }
    }
}

// The occurrence-th question about line (from 1) asked for the number i in a run of n, with a
// breakpoint on line.
static std::optional<Question> QuestionFor(std::int32_t n, std::int32_t i, Listing::Line line, int occurrence)
{
    // Stays empty when the run has fewer such questions than `occurrence`, so callers must check
    // the result before using it.
    std::optional<Question> found;
    int seen = 0;
    HistoryRun run(n, [&](const StepHistory &history) {
        const std::optional<StepHistory::Upcoming> upcoming = history.Next();
        if (!upcoming)
            return true;
        const std::optional<Listing::Line> asked = Question::LineAsked(upcoming->last, upcoming->next, {line});
        if (asked && upcoming->next.before.i == i && ++seen == occurrence)
            found = Question::About(*asked, upcoming->next);
        // Returning false once the question is found ends the run early.
        return !found;
    });
    run.Go(n);
    return found;
}

void TestQuestions::misconceptions_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("given");       // a value, a line, or 1 yes and 0 no
    QTest::addColumn<QString>("explained"); // the explanation with its values; empty: the line's general one

    QTest::newRow("cifra answered with n div 10")
        << 13 << 4 << 1 << 1
        << "cifra := n mod 10 = 13 mod 10 = 3: mod dáva zvyšok po delení, teda poslednú cifru; 1 je n div 10";
    // For 13 the first digit and n div 10 are both 1, so they cannot be told apart. 123 can: n div
    // 10 is 12, and the answer 1 can only be the first digit.
    QTest::newRow("cifra answered with the first digit")
        << 123 << 4 << 1 << 1 << "cifry sa berú od konca: n mod 10 = 3 je posledná cifra čísla 123, nie prvá";
    QTest::newRow("cifra, another wrong answer") << 13 << 4 << 1 << 7 << "";
    QTest::newRow("the right answer explains no confusion") << 13 << 4 << 1 << 3 << "";
    QTest::newRow("n answered with n mod 10")
        << 13 << 5 << 1 << 3 << "n := n div 10 = 13 div 10 = 1: div odsekne poslednú cifru; 3 je n mod 10";
    QTest::newRow("poccif one too many") << 13 << 6 << 1 << 2 << "inc(poccif) pridá 1 raz: 0 + 1 = 1";
    QTest::newRow("poccif not counted")
        << 13 << 6 << 1 << 0 << "inc(poccif) zväčší poccif o 1 pri každej cifre: 0 + 1 = 1";
    QTest::newRow("the digit 0 counted as dividing")
        << 10 << 7 << 1 << 1 << "cifra = 0: podmienka cifra<>0 neplatí, nulou sa nedelí, takže pocdel ostane 0";
    QTest::newRow("pocdel one too many for a digit that does not divide")
        << 13 << 7 << 1 << 1 << "pocdel sa zväčší o 1, len keď cifra delí i: 13 mod 3 = 1, takže pocdel = 0";
    // The same wrong yes is explained only when a digit 0 is behind it. 13 in the next row is also
    // left out, but because 3 does not divide it, so it gets the general reason.
    QTest::newRow("yes to line 9 for a number with a digit 0")
        << 10 << 9 << 1 << 1
        << "10 má cifru 0: tú pocdel nepočíta, preto poccif = 2 ≠ pocdel = 1 a 10 sa do zoznamu nepridá";
    QTest::newRow("yes to line 9 for a number without a digit 0") << 13 << 9 << 1 << 1 << "";
    QTest::newRow("line 3's test thought true at n = 0")
        << 5 << 3 << 2 << 1 << "n = 0: podmienka n > 0 neplatí, cyklus while končí";
    QTest::newRow("line 3 at n = 5 answered no") << 5 << 3 << 1 << 0 << "";
    QTest::newRow("line 4 right after line 2 is no such confusion: no body has run yet") << 13 << 8 << 1 << 4 << "";
    QTest::newRow("after line 7, line 4 again")
        << 13 << 8 << 2 << 4
        << "po riadku 7 sa cyklus while vráti na svoj test na riadku 3 (n > 0); až keď platí, príde riadok 4";
    QTest::newRow("after the last number, line 1")
        << 24 << 10 << 1 << 1 << "i = 24 bolo posledné číslo cyklu for: ďalší prechod už nebude, ďalej riadok 10";
    QTest::newRow("after a number not the last, line 10") << 13 << 10 << 1 << 10 << "";
}

// Each row of the misconception table, triggered by its wrong answer to a real question of a run
// and told with that question's values; other wrong answers get the general explanation.
void TestQuestions::misconceptions()
{
    QFETCH(int, i);
    QFETCH(int, line);
    QFETCH(int, occurrence);
    QFETCH(int, given);
    QFETCH(QString, explained);

    const std::optional<Question> question = QuestionFor(std::max(i, 24), i, Listing::Line(line), occurrence);
    QVERIFY(question);
    // A null pointer means that the answer betrays no known confusion.
    const Misconception::Row *row = Misconception::Of(*question, given);
    // The verdict the learner reads: what the step did, and why the answer was wrong when it
    // betrays a confusion.
    const QString verdict = QuestionText::Feedback({*question, RunState::Feedback::How::Wrong, given});
    // The part common to all verdicts of a single wrong try. A yes or no is stored as 1 or 0 but
    // shown as the letter typed. What follows differs: ", lebo " leads to the line's rule, a dash
    // to the confusion's text.
    const QString told = QStringLiteral("✗ Tvoja odpoveď: %1. Správne: %2")
                             .arg(question->kind == Question::Kind::YesNo ? QString(QChar(given ? u'A' : u'N')) : QString::number(given),
                                  QuestionText::Did(*question));
    if (explained.isEmpty())
        QVERIFY2(verdict.startsWith(told + QStringLiteral(", lebo ")), qPrintable(verdict));
    else
        QCOMPARE(verdict, told + QStringLiteral(" — ") + explained);
    if (explained.isEmpty()) {
        QVERIFY2(!row, row ? row->trigger : "");
        return;
    }
    QVERIFY(row);
    QCOMPARE(int(row->line), line);
    // The row's text is a template. Each arg call fills the lowest numbered marker still left, so
    // the values must come in the order of the markers.
    QString text = QString::fromUtf8(row->text);
    const std::vector<std::int32_t> values = Misconception::Values(*row, *question, given);
    for (std::size_t k = 0; k < values.size(); ++k)
        text = text.arg(values[k]);
    QCOMPARE(text, explained);
}

void TestQuestions::verdicts_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("how");  // right, wrong or skipped
    QTest::addColumn<int>("given");    // the last answer (a value, a line, or 1 yes and 0 no)
    QTest::addColumn<int>("firstTry"); // the first try's wrong answer; -1: none
    QTest::addColumn<QString>("verdict");

    QTest::newRow("right at the first try") << 24 << 4 << 1 << "right" << 4 << -1 << "✓ Správne: cifra = 4";
    QTest::newRow("right at the second try")
        << 24 << 4 << 1 << "right" << 4 << 7 << "✓ Správne na druhý pokus: cifra = 4";
    QTest::newRow("wrong: the line's rule with the step's values")
        << 24 << 4 << 1 << "wrong" << 7 << -1
        << "✗ Tvoja odpoveď: 7. Správne: cifra = 4, lebo cifra := n mod 10 = 24 mod 10 = 4";
    // firstTry holds the earlier answer and given the later one, and the verdict names them in the
    // order they were typed: 9, then 7.
    QTest::newRow("wrong twice: both tries named")
        << 24 << 4 << 1 << "wrong" << 7 << 9
        << "✗ Tvoje odpovede: 9, potom 7. Správne: cifra = 4, lebo cifra := n mod 10 = 24 mod 10 = 4";
    QTest::newRow("wrong: a confusion betrayed, told instead of the rule")
        << 24 << 4 << 1 << "wrong" << 2 << -1
        << "✗ Tvoja odpoveď: 2. Správne: cifra = 4 — cifra := n mod 10 = 24 mod 10 = 4: mod dáva zvyšok po delení, "
           "teda poslednú cifru; 2 je n div 10";
    // 7 matches no confusion but the first try did: 2 = 24 div 10. The explanation looks at both
    // tries, so the useful hint is not lost because the second was a plain miss.
    QTest::newRow("the first try's confusion, when the second betrays none")
        << 24 << 4 << 1 << "wrong" << 7 << 2
        << "✗ Tvoje odpovede: 2, potom 7. Správne: cifra = 4 — cifra := n mod 10 = 24 mod 10 = 4: mod dáva zvyšok "
           "po delení, teda poslednú cifru; 2 je n div 10";
    // given is 0 here only to fill the column; the test does not pass it on for a skipped
    // question.
    QTest::newRow("skipped: the answer and why")
        << 24 << 4 << 1 << "skipped" << 0 << -1 << "Vynechaná. Správne: cifra = 4, lebo cifra := n mod 10 = 24 mod 10 = 4";
    // 13 is the number before the step, so the right answer is 14.
    QTest::newRow("line 1") << 13 << 1 << 1 << "wrong" << 13 << -1
                            << "✗ Tvoja odpoveď: 13. Správne: i = 14, lebo po i = 13 nasleduje i = 14";
    QTest::newRow("line 2") << 13 << 2 << 1 << "wrong" << 3 << -1 << "✗ Tvoja odpoveď: 3. Správne: n = 13, lebo n := i = 13";
    QTest::newRow("line 3, yes") << 5 << 3 << 1 << "wrong" << 0 << -1
                                 << "✗ Tvoja odpoveď: N. Správne: n > 0 platí, lebo n = 5 je väčšie ako 0";
    QTest::newRow("line 5") << 24 << 5 << 1 << "wrong" << 24 << -1
                            << "✗ Tvoja odpoveď: 24. Správne: n = 2, lebo n := n div 10 = 24 div 10 = 2";
    QTest::newRow("line 6") << 24 << 6 << 2 << "wrong" << 5 << -1
                            << "✗ Tvoja odpoveď: 5. Správne: poccif = 2, lebo poccif := poccif + 1 = 1 + 1 = 2";
    QTest::newRow("line 7, a digit that divides")
        << 12 << 7 << 1 << "wrong" << 5 << -1
        << "✗ Tvoja odpoveď: 5. Správne: pocdel = 1, lebo 12 mod 2 = 0, a tak pocdel := 0 + 1 = 1";
    QTest::newRow("line 7, one that does not")
        << 13 << 7 << 1 << "wrong" << 5 << -1
        << "✗ Tvoja odpoveď: 5. Správne: pocdel = 0, lebo 13 mod 3 = 1, nie 0, a tak pocdel ostáva 0";
    QTest::newRow("line 7, the digit 0")
        << 10 << 7 << 1 << "wrong" << 5 << -1
        << "✗ Tvoja odpoveď: 5. Správne: pocdel = 0, lebo cifra = 0, test cifra<>0 neplatí a pocdel ostáva 0";
    QTest::newRow("which line after 2: the test")
        << 13 << 8 << 1 << "wrong" << 4 << -1
        << "✗ Tvoja odpoveď: 4. Správne: ďalej riadok 3, lebo n = 13 > 0: test cyklu while na riadku 3 platí";
    QTest::newRow("which line after 7: the test")
        << 13 << 8 << 2 << "wrong" << 9 << -1
        << "✗ Tvoja odpoveď: 9. Správne: ďalej riadok 3, lebo n = 1 > 0: test cyklu while na riadku 3 platí";
    QTest::newRow("which line after 7: the loop's end")
        << 13 << 8 << 3 << "wrong" << 9 << -1
        << "✗ Tvoja odpoveď: 9. Správne: ďalej riadok 8, lebo n = 0, test n > 0 neplatí a cyklus while končí riadkom 8";
    QTest::newRow("line 9, listed") << 12 << 9 << 1 << "wrong" << 0 << -1
                                    << "✗ Tvoja odpoveď: N. Správne: 12 sa pridá do zoznamu, lebo poccif = pocdel = 2: "
                                       "každá cifra delí 12";
    QTest::newRow("line 9, left out")
        << 13 << 9 << 1 << "wrong" << 1 << -1
        << "✗ Tvoja odpoveď: A. Správne: 13 sa do zoznamu nepridá, lebo poccif = 2 a pocdel = 1 sa nerovnajú";
    QTest::newRow("line 10, not the last number")
        << 13 << 10 << 1 << "wrong" << 10 << -1
        << "✗ Tvoja odpoveď: 10. Správne: ďalej riadok 1, lebo 13 nie je posledné číslo, cyklus for pokračuje riadkom 1";
}

// The verdict the learner reads after the step: the answer given, the right one, and why, with
// the step's values; a confusion betrayed is explained instead of the line's rule.
void TestQuestions::verdicts()
{
    QFETCH(int, i);
    QFETCH(int, line);
    QFETCH(int, occurrence);
    QFETCH(QString, how);
    QFETCH(int, given);
    QFETCH(int, firstTry);
    QFETCH(QString, verdict);

    const std::optional<Question> question = QuestionFor(24, i, Listing::Line(line), occurrence);
    QVERIFY(question);
    using How = RunState::Feedback::How;
    // Any word other than right and wrong counts as skipped, so a misspelt one in the table would
    // go unnoticed here and show up only as a different verdict.
    const How judged = how == "right" ? How::Right : how == "wrong" ? How::Wrong : How::Skipped;
    RunState::Feedback feedback{*question, judged};
    if (judged != How::Skipped)
        feedback.given = given;
    if (firstTry >= 0)
        feedback.firstTry = firstTry;
    QCOMPARE(QuestionText::Feedback(feedback), verdict);
}

// After a first wrong answer, each line's hint names its rule; the value asked for stays the
// learner's to find, so no hint tells one question's answer (a run of 24 asks about every line).
void TestQuestions::hintsTellTheRuleNotTheValue()
{
    // A set keeps each different hint once. Ten at the end means that the numbers tried for a line
    // gave one and the same hint, without their own values in it, and that no two lines share one.
    QSet<QString> hints;
    for (int line = 1; line <= Listing::kLines; ++line) {
        for (std::int32_t i : {1, 10, 13, 24}) {
            const std::optional<Question> question = QuestionFor(24, i, Listing::Line(line), 1);
            if (!question)
                continue;
            const QString hint = QuestionText::Hint(*question);
            QVERIFY2(hint.startsWith(QStringLiteral("✗ Skús ešte raz: ")), qPrintable(hint));
            // The text of what the step did holds the answer, so it may not appear in the hint.
            QVERIFY2(!hint.contains(QuestionText::Did(*question)), qPrintable(hint));
            hints.insert(hint);
        }
    }
    QCOMPARE(hints.size(), Listing::kLines);
}

void TestQuestions::summary_data()
{
    // Each entry: the number i, the line, the occurrence, and the tries given; "-" for none.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none answered") << QStringList{"24 4 1 -"} << "";
    QTest::newRow("all right") << QStringList{"24 4 1 4", "13 9 1 0"} << "Ani jedna nesprávna odpoveď.";
    QTest::newRow("the line with the most, and a confusion twice")
        << QStringList{"24 4 1 2,2", "13 9 1 1,0"}
        << "Najviac nesprávnych odpovedí: riadok 4 (2×). Cifra zamenená s n div 10: 2×.";
    QTest::newRow("a tie goes to the earlier line")
        << QStringList{"13 7 1 5,0", "24 5 1 4,2"}
        << "Najviac nesprávnych odpovedí: riadok 5 (1×). Nové n zamenené s n mod 10: 1×.";
    QTest::newRow("confusions in the table's order")
        << QStringList{"10 9 1 1,1", "13 4 1 1,3", "10 7 1 1,0"}
        << "Najviac nesprávnych odpovedí: riadok 9 (2×). Cifra zamenená s n div 10: 1×. Cifra 0 počítaná ako "
           "deliteľ: 1×. Číslo s cifrou 0 v zozname: 2×.";
}

// The summary at the run's end counts the wrong tries, names the line with the most and every
// confusion that showed.
void TestQuestions::summary()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, summary);
    std::vector<RunState::Answered> log;
    for (const QString &entry : entries) {
        const QStringList fields = entry.split(u' ');
        const std::optional<Question> question
            = QuestionFor(24, fields[0].toInt(), Listing::Line(fields[1].toInt()), fields[2].toInt());
        QVERIFY(question);
        // Starts as skipped with no tries, which is what "-" leaves it as.
        RunState::Answered answered{1, *question, {}, RunState::Feedback::How::Skipped};
        if (fields[3] != "-") {
            for (const QString &given : fields[3].split(u','))
                answered.tries.push_back(given.toInt());
            // The last try decides: "1,3" with the answer 3 counts as right, yet its first try
            // still adds to the wrong ones in the summary.
            answered.how = answered.tries.back() == question->answer ? RunState::Feedback::How::Right
                                                                      : RunState::Feedback::How::Wrong;
        }
        log.push_back(answered);
    }
    QCOMPARE(QuestionText::Summary(log), summary);
}

void TestQuestions::score_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("secondTry");
    QTest::addColumn<QString>("text");
    // Slovak has separate forms for 1, for 2 to 4, and for 5 and more, so the rows try 1, 4 and 5
    // skipped questions. Skipped ones are part of the number asked, and second tries are named
    // before them.
    QTest::newRow("none skipped") << 7 << 9 << 0 << 0 << "Správne 7 z 9";
    QTest::newRow("one skipped") << 7 << 9 << 1 << 0 << "Správne 7 z 9, 1 vynechaná";
    QTest::newRow("two to four") << 0 << 4 << 4 << 0 << "Správne 0 z 4, 4 vynechané";
    QTest::newRow("five and more") << 1 << 39 << 5 << 0 << "Správne 1 z 39, 5 vynechaných";
    QTest::newRow("second tries apart") << 7 << 9 << 0 << 2 << "Správne 7 z 9, 2 na druhý pokus";
    QTest::newRow("both") << 5 << 9 << 1 << 2 << "Správne 5 z 9, 2 na druhý pokus, 1 vynechaná";
}

void TestQuestions::score()
{
    QFETCH(int, right);
    QFETCH(int, asked);
    QFETCH(int, skipped);
    QFETCH(int, secondTry);
    QFETCH(QString, text);
    QCOMPARE(QuestionText::ScoreText(Score{right, asked, skipped, secondTry}), text);
}

// An answer as typed or pasted into the field, for each kind of question: how it is judged, and
// the hint shown when it is refused (empty when it is taken). Plain blanks around an answer are
// passed over; any other character is not read, and the hint says so rather than name a range the
// answer may well lie in.
void TestQuestions::answerAsTyped_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("judged");
    QTest::addColumn<QString>("hint");

    const QString onlyDigits = QStringLiteral("Čítajú sa len číslice 0 až 9");
    const QString typeANumber = QStringLiteral("Napíš číslo a stlač Enter, Esc preskočí");
    // One entry for each kind of numeric input. All have the answer 4, so the rows below can use
    // "4" as right and "3" as wrong for each; only the limit and its hint differ.
    struct Kind {
        const char *name;
        Listing::Line line;
        std::int32_t answer;
        QString outOfRange; // a number too large for the question, and its hint
        QString rangeHint;
    };
    const Kind numbers[] = {
        {"cifra", Listing::Digit, 4, QStringLiteral("10"), QStringLiteral("Cifra je 0 až 9")},
        {"pocdel", Listing::CountDivisor, 4, QStringLiteral("11"), QStringLiteral("Číslo má najviac 10 cifier: 0 až 10")},
        {"n", Listing::Shift, 4, QStringLiteral("2147483648"), QStringLiteral("Len číslice, najviac 2147483647")},
        {"the next line", Listing::InnerEnd, 4, QStringLiteral("11"), QStringLiteral("Riadky sú 1 až 10 (0 je riadok 10)")},
    };
    for (const Kind &kind : numbers) {
        // The return type has to be written out: a lambda would otherwise return by value, and
        // QTestData cannot be copied. The kind's name goes into the row name to keep the names
        // apart.
        const auto row = [&kind](const char *what) -> QTestData & { return QTest::addRow("%s: %s", kind.name, what); };
        row("digits") << int(kind.line) << kind.answer << "4" << "right" << "";
        row("blanks around") << int(kind.line) << kind.answer << "  4 " << "right" << "";
        row("a wrong number between blanks") << int(kind.line) << kind.answer << " 3  " << "wrong" << "";
        row("empty") << int(kind.line) << kind.answer << "" << "empty" << typeANumber;
        row("blanks only") << int(kind.line) << kind.answer << "   " << "empty" << typeANumber;
        row("too large") << int(kind.line) << kind.answer << kind.outOfRange << "out of range" << kind.rangeHint;
        // A minus before digits is read as a number below the range, so the hint names the range.
        // A minus alone, further down, is no number and gets the hint about digits.
        row("a minus sign") << int(kind.line) << kind.answer << "-4" << "out of range" << kind.rangeHint;
        row("a tab after") << int(kind.line) << kind.answer << "4\t" << "not digits" << onlyDigits;
        row("a tab before") << int(kind.line) << kind.answer << "\t4" << "not digits" << onlyDigits;
        row("a no-break space") << int(kind.line) << kind.answer << QStringLiteral("4\u00A0") << "not digits"
                                << onlyDigits;
        // These characters count as digits in Unicode, so a general digit test would take them for
        // 4. Only the plain characters 0 to 9 may be read.
        row("an Arabic-Indic digit") << int(kind.line) << kind.answer << QStringLiteral("\u0664") << "not digits"
                                     << onlyDigits;
        row("a fullwidth digit") << int(kind.line) << kind.answer << QStringLiteral("\uFF14") << "not digits"
                                 << onlyDigits;
        row("a blank inside") << int(kind.line) << kind.answer << "4 4" << "not digits" << onlyDigits;
        row("a letter") << int(kind.line) << kind.answer << "x" << "not digits" << onlyDigits;
        row("a sign alone") << int(kind.line) << kind.answer << "-" << "not digits" << onlyDigits;
    }
    const QString yesOrNo = QStringLiteral("Len A (áno) alebo N (nie)");
    const QString answerYesOrNo = QStringLiteral("Odpovedz A (áno) alebo N (nie), Esc preskočí");
    // For yes or no there is no "not digits" judgement: anything but the two letters, a tab or a
    // digit included, is out of range and gets the same hint. Small letters count too.
    for (const Listing::Line line : {Listing::InnerTest, Listing::Result}) {
        const auto row = [line](const char *what) -> QTestData & { return QTest::addRow("yes or no, line %d: %s", int(line), what); };
        row("A") << int(line) << 1 << "A" << "right" << "";
        row("blanks around") << int(line) << 1 << " a  " << "right" << "";
        row("N between blanks") << int(line) << 1 << "  N " << "wrong" << "";
        row("empty") << int(line) << 1 << "" << "empty" << answerYesOrNo;
        row("blanks only") << int(line) << 1 << "  " << "empty" << answerYesOrNo;
        row("a tab after") << int(line) << 1 << "A\t" << "out of range" << yesOrNo;
        row("a no-break space") << int(line) << 1 << QStringLiteral("\u00A0A") << "out of range" << yesOrNo;
        row("a word") << int(line) << 1 << QStringLiteral("áno") << "out of range" << yesOrNo;
        row("a digit") << int(line) << 1 << "1" << "out of range" << yesOrNo;
    }
}

void TestQuestions::answerAsTyped()
{
    QFETCH(int, line);
    QFETCH(int, answer);
    QFETCH(QString, given);
    QFETCH(QString, judged);
    QFETCH(QString, hint);

    // The question is built by hand from line, kind and answer alone, without a run. The kind has
    // to suit the line: 3 and 9 are yes or no, 8 and 10 ask for a line, the others for a number.
    const Question question = [&] {
        Question made;
        made.line = Listing::Line(line);
        made.kind = line == Listing::InnerTest || line == Listing::Result ? Question::Kind::YesNo
            : line == Listing::InnerEnd || line == Listing::OuterEnd      ? Question::Kind::NextLine
                                                                          : Question::Kind::Number;
        made.answer = answer;
        return made;
    }();
    const Question::Judgement judgement = question.Judge(given.toUtf8().toStdString());
    QCOMPARE(QLatin1String(JudgementName(judgement)), judged);
    // Right and wrong mean that the answer was taken and there is no hint. The other judgements
    // leave the question open, and the hint tells what to type.
    const bool refused = judgement != Question::Judgement::Right && judgement != Question::Judgement::Wrong;
    QCOMPARE(refused ? QuestionText::Refused(question, judgement) : QString(), hint);
}

// The harder level's grid row (cifra 7, poccif 1, pocdel 1) as typed: three numbers apart by blanks
// or commas; anything else is refused with what to give.
void TestQuestions::aRowAsTyped_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("judged");
    QTest::addColumn<QString>("hint");
    const QString three = QStringLiteral("Tri čísla: cifra 0 až 9, poccif a pocdel 0 až 10");
    QTest::newRow("blanks") << "7 1 1" << "right" << "";
    QTest::newRow("commas and blanks around") << " 7, 1,1 " << "right" << "";
    QTest::newRow("a cell wrong") << "7 1 0" << "wrong" << "";
    // The number of values is checked as well as their size. "711" is a single number, so it is
    // refused like "7 1" and not split into digits.
    QTest::newRow("two numbers") << "7 1" << "out of range" << three;
    QTest::newRow("four numbers") << "7 1 1 1" << "out of range" << three;
    QTest::newRow("run together") << "711" << "out of range" << three;
    QTest::newRow("cifra 10") << "10 1 1" << "out of range" << three;
    QTest::newRow("pocdel 11") << "7 1 11" << "out of range" << three;
    QTest::newRow("a letter") << "7 1 x" << "not digits" << "Čítajú sa len číslice 0 až 9, medzery a čiarky";
    // In a row a minus is an unreadable character, unlike a single number, where -4 is out of
    // range.
    QTest::newRow("a minus") << "7 -1 1" << "not digits" << "Čítajú sa len číslice 0 až 9, medzery a čiarky";
    QTest::newRow("empty") << "  " << "empty" << "Napíš tri čísla a stlač Enter, Esc preskočí";
}

void TestQuestions::aRowAsTyped()
{
    QFETCH(QString, given);
    QFETCH(QString, judged);
    QFETCH(QString, hint);
    Question question;
    question.line = Listing::Digit;
    question.kind = Question::Kind::Row;
    // RowAnswer packs the three cells into the one integer a question keeps as its answer, so a
    // single wrong cell makes the whole row wrong.
    question.answer = Question::RowAnswer(7, 1, 1);
    const Question::Judgement judgement = question.Judge(given.toStdString());
    QCOMPARE(QLatin1String(JudgementName(judgement)), judged);
    const bool refused = judgement != Question::Judgement::Right && judgement != Question::Judgement::Wrong;
    QCOMPARE(refused ? QuestionText::Refused(question, judgement) : QString(), hint);
}

// The guiless main creates a QCoreApplication, which is enough as no widget is used. The moc file
// has to be included at the end because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
