#include "DigitTrace.h"
#include "RunState.h"

#include "QuestionWording.h"
#include "ResultFile.h"
#include "Csv.h"
#include "Version.h"

#include <QStringList>
#include <QTest>

#include <utility>
#include <vector>

// The run's state as a table of transitions: a script of events from a fresh state, and what the
// state is after it, with the way the last step ended and what the last query answered.
//
// Events: run, run held (F8 from idle), pause, play, stop, close, end, refused, f8 (as the key
// acts in the phase the run is in), back (Shift+F8), take (the hold asks for a granted step),
// paced (a paced wait ended), step L (a step that shows line L red), bp L (a breakpoint on line L);
// questions: q on / q off (F7), ask (a yes/no question before the next step, right answer A), askn
// (a number question, right answer 4, both at the level set), level 1|2 (Shift+F7), pick K (the
// log's entry K chosen),
// answer A|N|x|- (- for none), skip (Esc), f9q (F9 at a question), go (Enter at a verdict);
// show N (step N shown, 0 the live one); tell S / tellc S (what the teaching or the classic view
// announces now, at slider S: Told() lists them).
class Script
{
public:
    const RunState &State() const { return state_; }
    QString Told() const { return told_.join(u' '); }

    QString Run(const QString &events)
    {
        for (const QString &event : events.split(u';', Qt::SkipEmptyParts))
            Apply(event.trimmed());
        return Describe();
    }

private:
    void Apply(const QString &event)
    {
        const QStringList words = event.split(u' ');
        const QString &verb = words.first();
        if (verb == "run") {
            if (words.size() > 1)
                state_.StartHeld();
            state_.RunPrepares();
            state_.RunStarts(24);
        } else if (verb == "pause") {
            state_.Pause();
        } else if (verb == "play") {
            state_.Play();
        } else if (verb == "stop") {
            state_.Stop();
        } else if (verb == "close") {
            last_ = state_.Close() ? "must end" : "ends at once";
        } else if (verb == "end") {
            state_.RunEnds(words.size() > 1);
        } else if (verb == "refused") {
            state_.RunRefused();
        } else if (verb == "f8") {
            if (state_.IsRunning())
                state_.HoldAtStepEnd();
            else
                state_.GrantStep();
        } else if (verb == "back") {
            last_ = state_.StepBackRequested() ? "view back" : "no view change";
        } else if (verb == "take") {
            last_ = state_.TakeGrantedStep() ? "let go" : "still";
        } else if (verb == "paced") {
            last_ = state_.HoldAfterPacedWait() ? "hold after wait" : "on after wait";
        } else if (verb == "step") {
            // The step shows its line red, and only that line.
            for (int line = 1; line <= Listing::kLines; ++line)
                state_.Tracker().Plain(Listing::Line(line));
            state_.Tracker().Highlight(Listing::Line(words.at(1).toInt()));
            const RunState::StepEnd end = state_.StepEnds();
            last_ = end == RunState::StepEnd::Hold ? "hold" : "paced";
        } else if (verb == "q") {
            state_.SetQuestions(words.at(1) == "on");
        } else if (verb == "ask" || verb == "askn") {
            Question question;
            question.line = verb == "ask" ? Listing::Result : Listing::Digit;
            question.kind = verb == "ask" ? Question::Kind::YesNo : Question::Kind::Number;
            question.answer = verb == "ask" ? 1 : 4;
            question.level = state_.Level();
            // A yes/no question is about the step shown (as if it were the next one), a number
            // question about another one.
            if (verb == "ask")
                question.step = state_.ShownValues().value_or(StepValues{});
            last_ = state_.Ask(question) ? "asked" : "not asked";
        } else if (verb == "answer") {
            static const char *const kJudgements[] = {"right", "wrong", "out of range", "not digits", "empty"};
            const QString given = words.at(1) == "-" ? QString() : words.at(1);
            last_ = kJudgements[int(state_.Answer(given.toStdString()))];
        } else if (verb == "skip") {
            state_.SkipQuestion();
        } else if (verb == "go") {
            state_.GoOn();
        } else if (verb == "level") {
            state_.SetLevel(words.at(1) == "2" ? QuestionLevel::Harder : QuestionLevel::Basic);
        } else if (verb == "pick") {
            last_ = state_.ShowAnswered(std::size_t(words.at(1).toInt()))
                ? QStringLiteral("showing %1").arg(state_.ShownStep())
                : QStringLiteral("no view change");
        } else if (verb == "f9q") {
            state_.QuestionsOffForRun();
        } else if (verb == "show") {
            state_.ShowStep(words.at(1).toInt());
        } else if (verb == "tell" || verb == "tellc") {
            static const char *const kSaid[] = {"None", "Step", "Question", "Hint", "Refused", "Verdict"};
            told_ << QString::fromLatin1(kSaid[int(state_.Announce(verb == "tell", words.at(1).toInt()))]);
        } else if (verb == "bp") {
            state_.ToggleBreakpoint(Listing::Line(words.at(1).toInt()));
        } else {
            QTest::qFail(qPrintable("unknown event " + event), __FILE__, __LINE__);
        }
    }

    QString Describe() const
    {
        static const char *const kPhases[] = {"idle", "running", "paused", "stopping", "closing"};
        const RunState::Requests &pending = state_.Pending();
        QStringList parts{QString::fromLatin1(kPhases[int(state_.GetPhase())])};
        if (state_.StopRequested())
            parts << "stop requested";
        if (pending.holdAtFirstStep)
            parts << "hold at first step";
        if (pending.holdAtStepEnd)
            parts << "hold at step end";
        if (pending.grantedSteps > 0)
            parts << QStringLiteral("granted %1").arg(pending.grantedSteps);
        if (pending.stepInFlight)
            parts << "step in flight";
        if (pending.backsAfterStep > 0)
            parts << QStringLiteral("backs %1").arg(pending.backsAfterStep);
        parts << QStringLiteral("step %1").arg(state_.LiveStep());
        if (state_.QuestionsOn())
            parts << "questions";
        if (state_.Asking())
            parts << "asking";
        if (state_.FirstTry())
            parts << "retry";
        const Score &score = state_.GetScore();
        if (score.asked > 0)
            parts << QStringLiteral("score %1/%2/%3").arg(score.right).arg(score.asked).arg(score.skipped)
                         + (score.secondTry > 0 ? QStringLiteral("/%1").arg(score.secondTry) : QString());
        if (state_.VerdictOpen())
            parts << "verdict";
        if (const std::optional<Listing::Line> line = state_.HeldAtBreakpoint())
            parts << QStringLiteral("held at breakpoint %1").arg(int(*line));
        if (!last_.isEmpty())
            parts << last_;
        return parts.join(QStringLiteral(", "));
    }

    RunState state_;
    QString last_;
    QStringList told_;
};

class TestRunState : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void fastPressesEachTakeAStep();
    void commandsActInTheirStates_data();
    void commandsActInTheirStates();
    void theShownStep();
    void shownScore_data();
    void shownScore();
    void answerLog_data();
    void answerLog();
    void theLevelOfTheQuestions();
    void theExerciseIsAFormOfTheQuestions();
    void theExerciseTakesOverAQuestionAsked();
    void aLessonsQuestionsAndExercise_data();
    void aLessonsQuestionsAndExercise();
    void anEntryShowsItsStep_data();
    void anEntryShowsItsStep();
    void theResultFile_data();
    void theResultFile();
    void theResultFileSaysItsTextsInOneOrder();
    void theResultFilesDate_data();
    void theResultFilesDate();
    void theResultFileNamesTheLevelAsked_data();
    void theResultFileNamesTheLevelAsked();
    void announcements_data();
    void announcements();
};

void TestRunState::transitions_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("expected");

    // Running.
    QTest::newRow("a run's step waits out the slider") << "run; step 2" << "running, step 1, paced";
    QTest::newRow("F8 from idle holds after the first step") << "run held; step 1" << "paused, step 1, hold";
    QTest::newRow("... and only after the first") << "run held; step 1; take; step 2" << "paused, step 2, paced";
    QTest::newRow("F8 while running pauses, holding at the step's end")
        << "run; step 1; f8" << "paused, hold at step end, step 1, paced";
    QTest::newRow("... after the paced wait") << "run; step 1; f8; paced" << "paused, step 1, hold after wait";
    QTest::newRow("a breakpoint holds a running step")
        << "bp 7; run; step 6; step 7" << "paused, step 2, held at breakpoint 7, hold";
    QTest::newRow("a breakpoint elsewhere does not") << "bp 7; run; step 6" << "running, step 1, paced";

    // Paused.
    QTest::newRow("paused before the tick: the tick holds") << "run; pause; step 2" << "paused, step 1, paced";
    QTest::newRow("a breakpoint holds a paused step at once")
        << "bp 3; run; pause; step 3" << "paused, step 1, held at breakpoint 3, hold";
    // Why the run holds is decided with the hold, not read off the red lines afterwards.
    QTest::newRow("a pause on a breakpoint's line is a pause")
        << "run; step 3; bp 3; pause" << "paused, step 1, paced";
    QTest::newRow("with questions on a breakpoint never holds, so neither says so")
        << "q on; bp 1; run; step 1; pause" << "paused, step 1, questions, paced";
    QTest::newRow("F8 from a breakpoint to a plain step: held, not at the breakpoint")
        << "bp 7; run; step 7; f8; take; step 8" << "paused, step 2, hold";
    QTest::newRow("the breakpoint taken away while held") << "bp 7; run; step 7; bp 7" << "paused, step 1, hold";
    QTest::newRow("PLAY ends the hold's reason") << "bp 7; run; step 7; play" << "running, step 1, hold";
    QTest::newRow("F8 while paused grants a step") << "run; pause; f8" << "paused, granted 1, step 0";
    QTest::newRow("the hold lets the granted step go") << "run; pause; f8; take" << "paused, step in flight, step 0, let go";
    QTest::newRow("the granted step is held once shown")
        << "run; pause; f8; take; step 4" << "paused, step 1, hold";
    QTest::newRow("no grant: the hold stays") << "run; pause; take" << "paused, step 0, still";
    QTest::newRow("a step granted before the tick holds at its end")
        << "run; pause; f8; step 4" << "paused, granted 1, step 1, hold";
    QTest::newRow("a tick during the granted step lets it go on")
        << "run; pause; f8; take; take" << "paused, step in flight, step 0, let go";

    // No request outlives a pause.
    QTest::newRow("PLAY drops a granted step") << "run; pause; f8; play; pause; step 2" << "paused, step 1, paced";
    QTest::newRow("PLAY drops a step in flight") << "run; pause; f8; take; play; step 2" << "running, step 1, paced";
    QTest::newRow("PLAY drops the hold at the step's end")
        << "run; f8; play; paced" << "running, step 0, on after wait";
    QTest::newRow("a new run drops every request") << "run; pause; f8; f8; end; run; step 1" << "running, step 1, paced";

    // Shift+F8 against steps granted.
    QTest::newRow("back takes back a step not yet taken") << "run; pause; f8; f8; back" << "paused, granted 1, step 0, no view change";
    QTest::newRow("back during the granted step waits for it")
        << "run; pause; f8; take; back" << "paused, step in flight, backs 1, step 0, no view change";
    QTest::newRow("F8 after that cancels the back") << "run; pause; f8; take; back; f8" << "paused, step in flight, step 0, no view change";
    QTest::newRow("back with nothing granted moves the view") << "run; pause; back" << "paused, step 0, view back";
    QTest::newRow("back after a run moves the view") << "run; end; back" << "idle, step 0, view back";
    QTest::newRow("back while running does nothing") << "run; back" << "running, step 0, no view change";

    // Stop and close.
    QTest::newRow("STOP") << "run; stop" << "stopping, stop requested, step 0";
    QTest::newRow("stopping never holds") << "bp 3; run; stop; step 3" << "stopping, stop requested, step 1, paced";
    QTest::newRow("STOP while paused does nothing") << "run; pause; stop" << "paused, step 0";
    QTest::newRow("closing while paused ends the pause and every request")
        << "run; pause; f8; close" << "closing, stop requested, step 0, must end";
    QTest::newRow("closing while stopping waits for the stop") << "run; stop; close" << "stopping, stop requested, step 0, ends at once";
    QTest::newRow("closing while idle ends at once") << "close" << "idle, step 0, ends at once";
    QTest::newRow("a stop request lasts until the next run") << "run; stop; end stopped" << "idle, stop requested, step 0";
    QTest::newRow("RUN clears it") << "run; stop; end stopped; run" << "running, step 0";
    QTest::newRow("a number that does not convert: idle again") << "run held; refused" << "idle, step 0";
    QTest::newRow("F8 while stopping does nothing") << "run; stop; f8" << "stopping, stop requested, step 0";

    // Questions: the switch.
    QTest::newRow("questions off: nothing is asked") << "run; ask" << "running, step 0, not asked";
    QTest::newRow("F7 while idle") << "q on; run; ask" << "running, step 0, questions, asking, score 0/1/0, asked";
    QTest::newRow("F7 while running does nothing") << "run; q on; ask" << "running, step 0, not asked";
    QTest::newRow("F7 while paused") << "run; pause; q on; ask" << "paused, step 0, questions, asking, score 0/1/0, asked";
    QTest::newRow("F7 off while paused withdraws the question")
        << "q on; run; pause; ask; q off" << "paused, step 0, asked";
    QTest::newRow("the switch outlasts a run") << "q on; run; end; run; ask" << "running, step 0, questions, asking, score 0/1/0, asked";
    // The hold before a question step, in every state.
    QTest::newRow("a right answer lets the step go, its verdict open")
        << "q on; run; ask; answer A" << "running, step 0, questions, score 1/1/0, verdict, right";
    QTest::newRow("going on closes the verdict")
        << "q on; run; ask; answer A; go" << "running, step 0, questions, score 1/1/0, right";
    QTest::newRow("a first wrong answer gets a second try")
        << "q on; run; askn; answer 7" << "running, step 0, questions, asking, retry, score 0/1/0, wrong";
    QTest::newRow("right at the second try: counted apart")
        << "q on; run; askn; answer 7; answer 4" << "running, step 0, questions, score 0/1/0/1, verdict, right";
    QTest::newRow("wrong twice: the step goes")
        << "q on; run; askn; answer 7; answer 7" << "running, step 0, questions, score 0/1/0, verdict, wrong";
    QTest::newRow("a refused answer at the second try keeps it")
        << "q on; run; askn; answer 7; answer x" << "running, step 0, questions, asking, retry, score 0/1/0, not digits";
    QTest::newRow("skipped at the second try")
        << "q on; run; askn; answer 7; skip" << "running, step 0, questions, score 0/1/1, wrong";
    QTest::newRow("the next question starts with its first try")
        << "q on; run; askn; answer 7; answer 7; step 9; go; askn; answer 7"
        << "running, step 1, questions, asking, retry, score 0/2/0, wrong";
    QTest::newRow("yes or no has no second try: the other letter is the right one")
        << "q on; run; ask; answer N" << "running, step 0, questions, score 0/1/0, verdict, wrong";
    QTest::newRow("an answer out of range is refused")
        << "q on; run; ask; answer x" << "running, step 0, questions, asking, score 0/1/0, out of range";
    QTest::newRow("so is an empty one") << "q on; run; ask; answer -" << "running, step 0, questions, asking, score 0/1/0, empty";
    QTest::newRow("Esc skips") << "q on; run; ask; skip" << "running, step 0, questions, score 0/1/1, asked";
    QTest::newRow("F9: no answer, no more questions in this run")
        << "q on; run; ask; f9q; ask" << "running, step 0, not asked";
    QTest::newRow("... and once it has ended, the switch is on again, as the next run has it")
        << "q on; run; ask; f9q; end" << "idle, step 0, questions, asked";
    QTest::newRow("... and the next run asks again")
        << "q on; run; ask; f9q; end; run; ask" << "running, step 0, questions, asking, score 0/1/0, asked";
    QTest::newRow("STOP withdraws the question") << "q on; run; ask; stop" << "stopping, stop requested, step 0, questions, asked";
    QTest::newRow("stopping asks nothing") << "q on; run; stop; ask" << "stopping, stop requested, step 0, questions, not asked";
    QTest::newRow("PAUSE keeps it") << "q on; run; ask; pause" << "paused, step 0, questions, asking, score 0/1/0, asked";
    QTest::newRow("... and it is answered while paused")
        << "q on; run; ask; pause; answer A" << "paused, step 0, questions, score 1/1/0, verdict, right";
    QTest::newRow("STOP closes a verdict")
        << "q on; run; ask; answer A; stop" << "stopping, stop requested, step 0, questions, score 1/1/0, right";
    QTest::newRow("so does F7 off")
        << "q on; run; ask; answer A; pause; q off" << "paused, step 0, score 1/1/0, right";
    QTest::newRow("and the run's end") << "q on; run; ask; answer A; end" << "idle, step 0, questions, score 1/1/0, right";
    QTest::newRow("PLAY keeps it too") << "q on; run; ask; pause; play" << "running, step 0, questions, asking, score 0/1/0, asked";
    QTest::newRow("closing withdraws it") << "q on; run; ask; close" << "closing, stop requested, step 0, questions, must end";
    QTest::newRow("a step granted at a question waits for the answer, then holds")
        << "q on; run; pause; ask; f8; take; answer A; step 9" << "paused, step 1, questions, score 1/1/0, verdict, hold";
    // Never twice for the same step.
    QTest::newRow("asked once a step")
        << "q on; run; ask; answer A; go; ask" << "running, step 0, questions, score 1/1/0, not asked";
    QTest::newRow("the next step is asked again") << "q on; run; ask; answer A; step 9; go; ask"
                                                   << "running, step 1, questions, asking, score 1/2/0, asked";
    QTest::newRow("F7 off and on again does not ask a withdrawn step again")
        << "q on; run; pause; ask; q off; q on; ask" << "paused, step 0, questions, not asked";
    // Breakpoints ask instead of holding.
    QTest::newRow("with questions on, a breakpoint does not hold after its step")
        << "q on; bp 7; run; step 7" << "running, step 1, questions, paced";
    QTest::newRow("after F9 it holds again") << "q on; bp 7; run; ask; f9q; step 7" << "paused, step 1, held at breakpoint 7, hold";
    // The score stays until the next run.
    QTest::newRow("the score stays after the run")
        << "q on; run; ask; answer A; step 9; go; ask; skip; end" << "idle, step 1, questions, score 1/2/1, asked";
    QTest::newRow("and after STOP")
        << "q on; run; ask; answer N; stop; end stopped" << "idle, stop requested, step 0, questions, score 0/1/0, wrong";
    QTest::newRow("RUN clears it") << "q on; run; ask; answer A; end; run" << "running, step 0, questions, right";
}

void TestRunState::transitions()
{
    QFETCH(QString, events);
    QFETCH(QString, expected);
    Script script;
    QCOMPARE(script.Run(events), expected);
}

// However quickly F8 comes while paused, or while a granted step is carried out, each press is
// one step: ten presses, ten steps held, then nothing more.
void TestRunState::announcements_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("told");

    // The narrator's steps: at a pace that can be heard, or where the run stands.
    QTest::newRow("a step at slider 1000 is told") << "run; step 2; tell 1000" << "Step";
    QTest::newRow("a step at 999 is not") << "run; step 2; tell 999" << "None";
    QTest::newRow("each step once") << "run; step 2; tell 1500; tell 1500; step 3; tell 1500" << "Step None Step";
    QTest::newRow("a fast step is told once the run stands at it: PAUSE")
        << "run; step 2; tell 0; pause; tell 0" << "None Step";
    QTest::newRow("F8 while running at full speed: the step it holds at")
        << "run; step 1; tell 0; f8; tell 0; paced; tell 0" << "None Step None";
    QTest::newRow("F8 from idle: the first step's hold") << "run held; step 1; tell 0" << "Step";
    QTest::newRow("F8 while paused: each step granted")
        << "run held; step 1; tell 0; f8; take; step 2; tell 0" << "Step Step";
    QTest::newRow("a breakpoint's hold, not the steps before it")
        << "bp 7; run; step 6; tell 0; step 7; tell 0" << "None Step";
    QTest::newRow("PLAY: the step held at is not told again") << "run held; step 1; tell 0; play; tell 0" << "Step None";
    QTest::newRow("Shift+F8 and F8 at earlier steps")
        << "run; step 2; step 3; step 4; end; tell 0; show 2; tell 0; show 1; tell 0; show 0; tell 0"
        << "Step Step Step Step";
    QTest::newRow("the run's end at full speed") << "run; step 2; tell 0; step 10; end; tell 0" << "None Step";
    QTest::newRow("the end of a slow run is not told twice") << "run; step 10; tell 1000; end; tell 1000" << "Step None";
    QTest::newRow("STOP: its note once, then the stopped run")
        << "run; step 2; tell 0; stop; tell 0; step 3; tell 0; end stopped; tell 0" << "None Step None Step";
    QTest::newRow("a new run tells its steps afresh") << "run; step 2; tell 1000; end; run; step 2; tell 1000"
                                                      << "Step Step";
    QTest::newRow("nothing before the first step") << "run; tell 3000" << "None";
    QTest::newRow("the classic view has no narrator") << "run held; step 1; tellc 0; end; tellc 3000" << "None None";

    // Questions, in either view, whatever the pace.
    QTest::newRow("a question") << "q on; run; ask; tellc 0; tellc 0" << "Question None";
    QTest::newRow("its hint after a first wrong answer") << "q on; run; askn; tell 0; answer 7; tell 0" << "Question Hint";
    QTest::newRow("every refused answer") << "q on; run; askn; tell 0; answer x; tell 0; answer x; tell 0; tell 0"
                                          << "Question Refused Refused None";
    QTest::newRow("the verdict, once") << "q on; run; ask; tellc 0; answer A; tellc 0; go; tellc 0"
                                       << "Question Verdict None";
    QTest::newRow("the verdict after a second try")
        << "q on; run; askn; tell 0; answer 7; tell 0; answer 4; tellc 0" << "Question Hint Verdict";
    QTest::newRow("the teaching view: the verdict with the step asked about")
        << "q on; run; step 1; ask; tell 0; answer A; tell 0; tell 0" << "Question Verdict None";
    QTest::newRow("... not before the run has taken that step")
        << "q on; run; askn; tell 0; answer 4; tell 0; tellc 0" << "Question None Verdict";
    QTest::newRow("the step told with its verdict is not told again")
        << "q on; run; step 1; ask; answer A; tell 1000; go; tell 1000" << "Verdict None";
    QTest::newRow("the next question") << "q on; run; step 1; ask; answer A; tell 0; go; step 2; askn; tell 0"
                                       << "Verdict Question";
    QTest::newRow("a withdrawn question says nothing") << "q on; run; pause; ask; q off; tell 0" << "None";
    QTest::newRow("a skipped question: the step goes on unsaid at full speed")
        << "q on; run; step 1; tell 0; ask; tell 0; skip; tell 0" << "None Question None";
}

void TestRunState::announcements()
{
    QFETCH(QString, events);
    QFETCH(QString, told);
    Script script;
    script.Run(events);
    QCOMPARE(script.Told(), told);
}

void TestRunState::fastPressesEachTakeAStep()
{
    RunState state;
    state.RunPrepares();
    state.RunStarts(24);
    state.Pause();
    for (int press = 0; press < 10; ++press)
        state.GrantStep();
    int steps = 0;
    while (state.TakeGrantedStep()) {
        // A press in the middle of a step, as a key held down repeats.
        if (steps == 3)
            state.GrantStep();
        QCOMPARE(state.StepEnds(), RunState::StepEnd::Hold);
        ++steps;
    }
    QCOMPARE(steps, 11);
    QVERIFY(state.IsPaused());
}

// The score a front end shows: the open question is not counted as a miss before its answer, and
// nothing is shown while questions are off and none was asked.
void TestRunState::shownScore_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("shown");
    QTest::newRow("questions off") << "run" << "none";
    QTest::newRow("switched on, nothing asked yet") << "q on" << "0/0/0";
    QTest::newRow("a question open is not judged") << "q on; run; ask" << "0/0/0";
    QTest::newRow("answered right") << "q on; run; ask; answer A" << "1/1/0";
    QTest::newRow("a refused answer keeps it open") << "q on; run; ask; answer x" << "0/0/0";
    QTest::newRow("skipped") << "q on; run; ask; skip" << "0/1/1";
    QTest::newRow("the second one open") << "q on; run; ask; answer N; step 9; go; ask" << "0/1/0";
    QTest::newRow("at its second try, still open") << "q on; run; askn; answer 7" << "0/0/0";
    QTest::newRow("right at the second try") << "q on; run; askn; answer 7; answer 4" << "0/1/0/1";
    QTest::newRow("switched off after answers") << "q on; run; ask; answer A; pause; q off" << "1/1/0";
    QTest::newRow("F9 withdraws the open one") << "q on; run; ask; f9q" << "none";
    QTest::newRow("but counts one with a wrong try as left") << "q on; run; askn; answer 7; f9q" << "0/1/1";
}

void TestRunState::shownScore()
{
    QFETCH(QString, events);
    QFETCH(QString, shown);
    Script script;
    script.Run(events);
    const std::optional<Score> score = script.State().ShownScore();
    QCOMPARE(score ? QStringLiteral("%1/%2/%3").arg(score->right).arg(score->asked).arg(score->skipped)
                         + (score->secondTry > 0 ? QStringLiteral("/%1").arg(score->secondTry) : QString())
                   : QStringLiteral("none"),
             shown);
}

// The log of the run's answers: each question once closed, with the step asked about and every
// try; a question withdrawn is not in it unless it had a try; the summary shows once the run has ended.
void TestRunState::answerLog_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("log"); // step:tries:how, one a question
    QTest::addColumn<bool>("summary");
    QTest::newRow("right") << "q on; run; ask; answer A" << "1:1:right" << false;
    QTest::newRow("wrong then right") << "q on; run; askn; answer 7; answer 4" << "1:7,4:right" << false;
    QTest::newRow("wrong twice") << "q on; run; askn; answer 7; answer 7" << "1:7,7:wrong" << false;
    QTest::newRow("yes or no: one try") << "q on; run; ask; answer N" << "1:0:wrong" << false;
    QTest::newRow("refused answers are no tries") << "q on; run; ask; answer x; answer -; answer A" << "1:1:right"
                                                  << false;
    QTest::newRow("skipped") << "q on; run; ask; skip" << "1::skipped" << false;
    QTest::newRow("skipped at the second try") << "q on; run; askn; answer 7; skip" << "1:7:skipped" << false;
    QTest::newRow("the open question is not in it") << "q on; run; askn; answer 7" << "" << false;
    QTest::newRow("nor one withdrawn by F9") << "q on; run; askn; f9q" << "" << false;
    // A wrong first try stays, whatever ends the question before its second.
    QTest::newRow("a try, then F9") << "q on; run; askn; answer 7; f9q" << "1:7:skipped" << false;
    QTest::newRow("a try, then STOP") << "q on; run; askn; answer 7; stop; end stopped" << "1:7:skipped" << true;
    QTest::newRow("a try, then closing") << "q on; run; askn; answer 7; close" << "1:7:skipped" << false;
    QTest::newRow("a try, then F7 off") << "q on; run; askn; answer 7; pause; q off" << "1:7:skipped" << false;
    QTest::newRow("two questions, the summary at the end")
        << "q on; run; ask; answer A; step 9; go; ask; skip; end" << "1:1:right 2::skipped" << true;
    QTest::newRow("and after STOP") << "q on; run; ask; answer A; stop; end stopped" << "1:1:right" << true;
    QTest::newRow("RUN clears it") << "q on; run; ask; answer A; end; run" << "" << false;
}

void TestRunState::answerLog()
{
    QFETCH(QString, events);
    QFETCH(QString, log);
    QFETCH(bool, summary);
    Script script;
    script.Run(events);
    static const char *const kHow[] = {"right", "wrong", "skipped"};
    QStringList entries;
    for (const RunState::Answered &answered : script.State().AnswerLog()) {
        QStringList tries;
        for (std::int32_t given : answered.tries)
            tries << QString::number(given);
        entries << QStringLiteral("%1:%2:%3").arg(answered.step).arg(tries.join(u',')).arg(kHow[int(answered.how)]);
    }
    QCOMPARE(entries.join(u' '), log);
    QCOMPARE(script.State().ShowsSummary(), summary);
    // The log's last entry has the verdict the learner saw, so its panel words it the same.
    if (const std::optional<RunState::Feedback> &seen = script.State().LastFeedback(); seen && !log.isEmpty()) {
        const RunState::Feedback logged = RunState::FeedbackOf(script.State().AnswerLog().back());
        QCOMPARE(int(logged.how), int(seen->how));
        QCOMPARE(logged.given, seen->given);
        QCOMPARE(logged.firstTry, seen->firstTry);
        QCOMPARE(logged.question.line, seen->question.line);
    }
}

// Shift+F7 acts where F7 does (idle or paused); the question asked next is asked at the level set,
// and one asked already stays as it was asked.
void TestRunState::theLevelOfTheQuestions()
{
    RunState state;
    state.SetQuestions(true);
    state.ToggleBreakpoint(Listing::InnerTest);
    QCOMPARE(state.Level(), QuestionLevel::Basic);
    QVERIFY(state.Allows(Command::HarderQuestions, false));
    state.SetLevel(QuestionLevel::Harder);
    state.RunPrepares();
    state.RunStarts(24);
    QVERIFY(!state.Allows(Command::HarderQuestions, false));
    // Lines 1 and 2 of i = 1 (the history replays them); line 3's test comes next.
    state.StepEnds();
    state.StepEnds();
    QVERIFY(state.AskBeforeNextStep());
    QCOMPARE(state.Asked()->line, Listing::InnerTest);
    QCOMPARE(state.Asked()->level, QuestionLevel::Harder);
    state.Pause();
    QVERIFY(state.Allows(Command::HarderQuestions, false));
    state.SetLevel(QuestionLevel::Basic);
    QCOMPARE(state.Asked()->level, QuestionLevel::Harder);
}

// F2 turns the exercise on with the questions, F7 off turns both off; a cell the learner missed
// twice or skipped is the program's once its step is shown; switching the form while a question
// waits asks the step again in the other form.
void TestRunState::theExerciseIsAFormOfTheQuestions()
{
    RunState state;
    QVERIFY(state.Allows(Command::Exercise, false));
    state.SetExercise(true);
    QVERIFY(state.Exercise() && state.QuestionsOn());
    state.SetQuestions(false);
    QVERIFY(!state.Exercise() && !state.QuestionsOn());
    state.SetExercise(true);
    state.RunPrepares();
    state.RunStarts(24);
    QVERIFY(!state.Allows(Command::Exercise, false));
    state.SetExercise(false); // not while running
    QVERIFY(state.Exercise());

    // Step 1 writes i = 1: right at once.
    QVERIFY(state.AskBeforeNextStep());
    QCOMPARE(state.Asked()->GridCell(), (Question::Cell{1, DigitTrace::ColumnI}));
    QCOMPARE(state.Answer("1"), Question::Judgement::Right);
    state.GoOn();
    state.StepEnds();
    QVERIFY(!state.AskBeforeNextStep()); // line 2
    state.StepEnds();
    // Line 3's test, skipped: a line next marks no cell.
    QVERIFY(state.AskBeforeNextStep());
    QCOMPARE(state.Asked()->kind, Question::Kind::NextLine);
    state.SkipQuestion();
    state.StepEnds();
    // Step 4 writes cifra = 1: wrong twice.
    QVERIFY(state.AskBeforeNextStep());
    QCOMPARE(state.Answer("5"), Question::Judgement::Wrong);
    QCOMPARE(state.Answer("7"), Question::Judgement::Wrong);
    state.GoOn();
    QVERIFY(state.GivenCells().empty()); // the step has not written it yet
    state.StepEnds();
    QCOMPARE(state.GivenCells(), (std::vector<Question::Cell>{{1, DigitTrace::ColumnCifra}}));
    state.ShowStep(3);
    QVERIFY(state.GivenCells().empty()); // an earlier step shows the grid before it
    state.ShowStep(0);
    state.StepEnds(); // line 5

    // Steps 6 and 7 write poccif and pocdel: skipped, so the program writes them.
    for (int step = 6; step <= 8; ++step) {
        QVERIFY(state.AskBeforeNextStep());
        state.SkipQuestion();
        state.StepEnds();
    }
    QCOMPARE(state.GivenCells(), (std::vector<Question::Cell>{{1, DigitTrace::ColumnCifra},
                                                             {1, DigitTrace::ColumnPoccif},
                                                             {1, DigitTrace::ColumnPocdel}}));
    // F2 off ends the asking; F9 at a question leaves the exercise shown off for the run.
    QVERIFY(state.AskBeforeNextStep());
    state.QuestionsOffForRun();
    QVERIFY(!state.ExerciseOn() && state.Exercise());
    state.StepEnds();
    state.Pause();
    state.SetExercise(false);
    QVERIFY(!state.Exercise() && !state.QuestionsOn());
}

// F2 at a question asked in the plain form asks the step again as the exercise does, counted once.
void TestRunState::theExerciseTakesOverAQuestionAsked()
{
    RunState state;
    state.SetQuestions(true);
    state.RunPrepares();
    state.RunStarts(24);
    // 1's turn is line 9: after line 8 (step 8), the question asks whether 1 is listed.
    for (int step = 1; step <= 8; ++step) {
        QVERIFY(!state.AskBeforeNextStep());
        state.StepEnds();
    }
    QVERIFY(state.AskBeforeNextStep());
    QCOMPARE(state.Asked()->kind, Question::Kind::YesNo);
    state.Pause();
    state.SetExercise(true);
    QVERIFY(state.ExerciseOn());
    QVERIFY(state.Asking());
    QCOMPARE(state.Asked()->kind, Question::Kind::NextLine);
    QCOMPARE(state.Asked()->answer, int(Listing::Result));
    QCOMPARE(state.GetScore().asked, 1);
    state.SetExercise(true); // on again: the question stays as it is
    QCOMPARE(state.GetScore().asked, 1);
    QVERIFY(state.Asking());

    // A number question with a wrong first try: taken over, it is asked once, and the try is not
    // logged as a question left.
    RunState tried;
    tried.SetQuestions(true);
    tried.ToggleBreakpoint(Listing::Digit);
    tried.RunPrepares();
    tried.RunStarts(24);
    for (int step = 1; step <= 3; ++step) {
        QVERIFY(!tried.AskBeforeNextStep());
        tried.StepEnds();
    }
    QVERIFY(tried.AskBeforeNextStep());
    QCOMPARE(tried.Asked()->kind, Question::Kind::Number);
    QCOMPARE(tried.Answer("7"), Question::Judgement::Wrong);
    QVERIFY(tried.FirstTry());
    tried.Pause();
    tried.SetExercise(true);
    QVERIFY(tried.Asking());
    QVERIFY(!tried.FirstTry());
    QCOMPARE(tried.Asked()->line, Listing::Digit);
    QCOMPARE(tried.GetScore().asked, 1);
    QCOMPARE(tried.GetScore().skipped, 0);
    QVERIFY(tried.AnswerLog().empty());
}

// A lesson's questions and exercise, each when given, over what the window had: "on", "off" or
// "-" (not given); the result as "questions" / "exercise" / "off".
void TestRunState::aLessonsQuestionsAndExercise_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("after");
    QTest::newRow("nothing given") << "exercise" << "-" << "-" << "exercise";
    QTest::newRow("the exercise, questions off before") << "off" << "-" << "on" << "exercise";
    QTest::newRow("the exercise off: the questions stay, asked plainly") << "exercise" << "-" << "off" << "questions";
    QTest::newRow("the exercise off, with questions off before") << "off" << "-" << "off" << "off";
    QTest::newRow("questions on, the exercise off, as the window saves them")
        << "off" << "on" << "off" << "questions";
    QTest::newRow("both on") << "off" << "on" << "on" << "exercise";
    QTest::newRow("questions off win") << "exercise" << "off" << "on" << "off";
    QTest::newRow("questions on keep the exercise") << "exercise" << "on" << "-" << "exercise";
}

void TestRunState::aLessonsQuestionsAndExercise()
{
    QFETCH(QString, before);
    QFETCH(QString, questions);
    QFETCH(QString, exercise);
    QFETCH(QString, after);
    const auto given = [](const QString &text) {
        return text == "-" ? std::optional<bool>() : std::optional<bool>(text == "on");
    };
    RunState state;
    if (before == "exercise")
        state.SetExercise(true);
    state.SetLessonQuestions(given(questions), given(exercise));
    QCOMPARE(QString(state.ExerciseOn() ? "exercise" : state.QuestionsOn() ? "questions" : "off"), after);
}

void TestRunState::anEntryShowsItsStep_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("expected");
    // Two questions: about step 1 (right) and step 2 (skipped); the run then takes steps 3 and 4.
    const QString twoAsked = "q on; run; ask; answer A; step 9; go; ask; skip; step 1; step 4; step 5; ";
    QTest::newRow("after the run, the first entry's step") << twoAsked + "end; pick 0" << "showing 1";
    QTest::newRow("after the run, the second's") << twoAsked + "end; pick 1" << "showing 2";
    QTest::newRow("one after the other") << twoAsked + "end; pick 0; pick 1" << "showing 2";
    QTest::newRow("the step shown already") << twoAsked + "end; pick 0; pick 0" << "no view change";
    QTest::newRow("while paused") << twoAsked + "pause; pick 1" << "showing 2";
    QTest::newRow("not while running, as Shift+F8") << twoAsked + "pick 0" << "no view change";
    QTest::newRow("no such entry") << twoAsked + "end; pick 2" << "no view change";
    QTest::newRow("a step the run never took (stopped at the question)")
        << "q on; run; ask; skip; stop; end stopped; pick 0" << "no view change";
    QTest::newRow("after STOP, the last step's entry shows it, as Shift+F8 does")
        << "q on; run; ask; answer A; step 9; go; stop; end stopped; pick 0" << "showing 1";
    QTest::newRow("the live step's entry shows the live step again")
        << "q on; run; ask; answer A; step 9; go; ask; skip; step 1; end; pick 0; pick 1" << "showing 2";
}

void TestRunState::anEntryShowsItsStep()
{
    QFETCH(QString, events);
    QFETCH(QString, expected);
    Script script;
    QVERIFY(script.Run(events).endsWith(expected));
}

namespace {

// Texts as a front end says them, untranslated: the Slovak source filled in with its values.
std::string Said(const QuestionWording::Told &told)
{
    QString text = QString::fromUtf8(told.text);
    for (const QuestionWording::Value &value : told.values) {
        switch (value.kind) {
        case QuestionWording::Value::Kind::Number:
            text = text.arg(value.number);
            break;
        case QuestionWording::Value::Kind::Missing:
            text = text.arg(QStringLiteral("–"));
            break;
        case QuestionWording::Value::Kind::YesLetter:
            text = text.arg(QStringLiteral("A"));
            break;
        case QuestionWording::Value::Kind::NoLetter:
            text = text.arg(QStringLiteral("N"));
            break;
        }
    }
    return text.toStdString();
}

} // namespace

void TestRunState::theResultFile_data()
{
    QTest::addColumn<QString>("learner");
    QTest::addColumn<bool>("excel");
    QTest::addColumn<QString>("header"); // the records before the questions, after "cifry" and the version
    QTest::newRow("no name") << "" << false << "n,24|Úroveň,základná|Dátum,2026-12-17|Skóre,\"Správne 1 z 3, 1 na druhý pokus, 1 vynechaná\"|";
    QTest::newRow("a name, quoted where it needs it")
        << "Novák, \"Janko\"" << false
        << "n,24|Úroveň,základná|Dátum,2026-12-17|Meno,\"Novák, \"\"Janko\"\"\"|Skóre,\"Správne 1 z 3, 1 na druhý pokus, 1 vynechaná\"|";
    QTest::newRow("for Excel") << "Ján" << true
                               << "n;24|Úroveň;základná|Dátum;2026-12-17|Meno;Ján|Skóre;Správne 1 z 3, 1 na druhý pokus, 1 vynechaná|";
    QTest::newRow("a name with a line end and a tab in it")
        << " Ján\tNovák\r\n" << false
        << "n,24|Úroveň,základná|Dátum,2026-12-17|Meno,Ján Novák|Skóre,\"Správne 1 z 3, 1 na druhý pokus, 1 vynechaná\"|";
    QTest::newRow("only blanks and line ends: no name") << " \n\t " << false << "n,24|Úroveň,základná|Dátum,2026-12-17|Skóre,\"Správne 1 z 3, 1 na druhý pokus, 1 vynechaná\"|";
    // A spreadsheet would run it; the apostrophe shows it as the text typed.
    QTest::newRow("a name a spreadsheet would take for a formula, for Excel")
        << "=HYPERLINK(\"x\")" << true
        << "n;24|Úroveň;základná|Dátum;2026-12-17|Meno;\"'=HYPERLINK(\"\"x\"\")\"|Skóre;Správne 1 z 3, 1 na druhý pokus, 1 vynechaná|";
    QTest::newRow("... and as typed in the plain form")
        << "@Ján" << false << "n,24|Úroveň,základná|Dátum,2026-12-17|Meno,@Ján|Skóre,\"Správne 1 z 3, 1 na druhý pokus, 1 vynechaná\"|";
}

void TestRunState::theResultFileNamesTheLevelAsked_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("level");
    const QString two = "q on; run; ask; answer A; step 9; go; ask; skip; step 1; ";
    QTest::newRow("basic") << two + "end" << "základná";
    QTest::newRow("harder") << "level 2; " + two + "end" << "ťažšia";
    QTest::newRow("changed during the run") << "q on; run; ask; answer A; step 9; go; level 2; ask; skip; step 1; end"
                                            << "zmiešaná";
    QTest::newRow("changed after the run: as asked") << two + "end; level 2" << "základná";
    QTest::newRow("none asked: the switch's") << "level 2; q on; run; end" << "ťažšia";
}

void TestRunState::theResultFileNamesTheLevelAsked()
{
    QFETCH(QString, events);
    QFETCH(QString, level);
    Script script;
    script.Run(events);
    StringOutput output;
    CsvWriter csv(output);
    ResultFile::Write(csv, {24, {2026, 12, 17}, ""}, script.State(), Said);
    QVERIFY2(QString::fromStdString(output.text).contains("\r\nÚroveň," + level + "\r\n"), output.text.c_str());
}

void TestRunState::theResultFile()
{
    QFETCH(QString, learner);
    QFETCH(bool, excel);
    QFETCH(QString, header);
    Script script;
    // Right at once (yes/no), right at the second try (a number), skipped after a wrong try.
    script.Run("q on; run; ask; answer A; step 9; go; askn; answer 7; answer 4; step 5; go; askn; answer 9; skip; "
               "step 5; end");
    StringOutput output;
    CsvWriter csv(output, excel ? CsvForm::Excel : CsvForm::Rfc4180);
    ResultFile::Write(csv, {24, {2026, 12, 17}, learner.toStdString()}, script.State(), Said);
    const std::string bom = "\xEF\xBB\xBF";
    QCOMPARE(output.text.compare(0, bom.size(), bom) == 0, excel);
    const QString text = QString::fromStdString(output.text.substr(excel ? bom.size() : 0));
    QVERIFY(text.endsWith("\r\n"));
    QStringList records = text.split("\r\n");
    records.removeLast();
    const QChar separator = excel ? u';' : u',';
    QCOMPARE(records.takeFirst(), QStringLiteral("cifry%1%2").arg(separator).arg(CIFRY_VERSION));
    const int headerRecords = int(header.count(u'|'));
    QCOMPARE(QStringList(records.mid(0, headerRecords)).join(u'|') + u'|', header);
    records = records.mid(headerRecords);
    QCOMPARE(records.takeFirst(), QString()); // the empty record between the header and the questions
    QCOMPARE(records.takeFirst(), QStringLiteral("krok,riadok,otázka,1. odpoveď,2. odpoveď,správne,výsledok")
                                      .replace(u',', separator));
    const std::vector<RunState::Answered> &log = script.State().AnswerLog();
    QCOMPARE(records.size(), qsizetype(log.size()));
    const QString tries[] = {"A,", "7,4", "9,"};
    const QString outcomes[] = {"správne", "správne na druhý pokus", "vynechaná"};
    for (std::size_t k = 0; k < log.size(); ++k) {
        const QString quotedQuestion = QString::fromStdString(Said(QuestionWording::Asked(log[k].question)));
        const QStringList expected{QString::number(k + 1), QString::number(int(log[k].question.line)),
                                   quotedQuestion, QString(tries[k]).replace(u',', separator),
                                   QString::fromStdString(Said(QuestionWording::Did(log[k].question))),
                                   outcomes[k]};
        QString record = records[qsizetype(k)];
        // The question holds commas and is quoted in the RFC 4180 form; compare without its quotes.
        record.replace(QStringLiteral("\"%1\"").arg(quotedQuestion), quotedQuestion);
        QCOMPARE(record, expected.join(separator));
    }
}

void TestRunState::theResultFileSaysItsTextsInOneOrder()
{
    // The page has the texts translated first and hands them back in order: every file of a run must
    // ask for the same texts in the same order, whatever the header says.
    Script script;
    script.Run("q on; run; ask; answer A; step 9; go; askn; answer 7; skip; step 5; end");
    const auto texts = [&](const ResultFile::Header &header) {
        QStringList said;
        StringOutput output;
        CsvWriter csv(output);
        ResultFile::Write(csv, header, script.State(), [&](const QuestionWording::Told &told) {
            said << QString::fromUtf8(told.context) + u'|' + QString::fromUtf8(told.text);
            return std::string();
        });
        return said;
    };
    const QStringList bare = texts({});
    QCOMPARE(texts({24, {2026, 12, 17}, "Ján"}), bare);
    QVERIFY(bare.contains("Results|Meno"));
    // The level's title and name, the titles of the date, the name and the score; the score's two
    // parts; the seven column titles; for each question the question, its one try, what the step did
    // and how it went.
    QCOMPARE(bare.count(), 5 + 2 + 7 + 2 * 4);
}

void TestRunState::theResultFilesDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("written");
    QTest::newRow("December") << 2026 << 12 << 17 << "2026-12-17";
    QTest::newRow("a month and a day of one digit") << 2027 << 1 << 5 << "2027-01-05";
}

// Both front ends hand the core the day; it writes it the one way, with its zeros.
void TestRunState::theResultFilesDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(ResultFile::DateText({year, month, day})), written);
}

void TestRunState::theShownStep()
{
    RunState state;
    state.RunPrepares();
    state.RunStarts(24);
    for (int step = 0; step < 5; ++step)
        state.StepEnds();
    state.Pause();
    QCOMPARE(state.StepBefore(), std::optional<std::int64_t>(4));
    QCOMPARE(state.StepAfter(), std::optional<std::int64_t>());
    state.ShowStep(4);
    QCOMPARE(state.ShownStep(), std::int64_t(4));
    QCOMPARE(state.StepAfter(), std::optional<std::int64_t>(0)); // the live step next
    state.ShowStep(1);
    QCOMPARE(state.StepBefore(), std::optional<std::int64_t>());
    state.Play();
    QVERIFY(!state.ShowsEarlierStep());

    // After a stop, the live state is the stop test's, so the last step is an earlier one.
    state.Stop();
    state.RunEnds(true);
    QCOMPARE(state.StepBefore(), std::optional<std::int64_t>(5));
    QVERIFY(state.LastRunStopped());
}

void TestRunState::commandsActInTheirStates_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("allowed");

    // One rule a command, asked by every front end: RunOrPlay Step StepBack Stop Breakpoint
    // Questions SkipQuestion AnswerYes/No Save Picture OpenLesson SaveLesson Zoom; TeachingView, Help and FullScreen always.
    QTest::newRow("before any run: no step back, nothing to save")
        << "" << false << "RunOrPlay Step Questions Picture OpenLesson SaveLesson Zoom";
    QTest::newRow("running") << "run; step 1" << false << "Step Stop Breakpoint Zoom";
    QTest::newRow("paused") << "run; step 1; pause" << false
                            << "RunOrPlay Step StepBack Breakpoint Questions Save Picture SaveLesson Zoom";
    QTest::newRow("stopping") << "run; step 1; stop" << false << "Zoom";
    QTest::newRow("after a run: a step back") << "run; step 1; step 2; end" << false
                                              << "RunOrPlay Step StepBack Questions Save Picture OpenLesson SaveLesson Zoom";
    QTest::newRow("after a run with no step: no step back")
        << "run; end" << false << "RunOrPlay Step Questions Save Picture OpenLesson SaveLesson Zoom";
    QTest::newRow("a refused number: the grid was shown")
        << "run; refused" << false << "RunOrPlay Step Questions Save Picture OpenLesson SaveLesson Zoom";
    QTest::newRow("a yes/no question") << "q on; run; ask" << false
                                       << "RunOrPlay Step Stop Breakpoint SkipQuestion AnswerYes/No Zoom";
    QTest::newRow("full screen: Esc leaves it, the zoom keys rest") << "" << true
                                                                    << "RunOrPlay Step Questions SkipQuestion Picture OpenLesson SaveLesson";
}

void TestRunState::commandsActInTheirStates()
{
    QFETCH(QString, events);
    QFETCH(bool, fullScreen);
    QFETCH(QString, allowed);
    Script script;
    script.Run(events);
    const std::pair<const char *, std::vector<Command>> named[] = {
        {"RunOrPlay", {Command::RunOrPlay}},
        {"Step", {Command::Step}},
        {"StepBack", {Command::StepBack}},
        {"Stop", {Command::Stop}},
        {"Breakpoint", {Command::Breakpoint}},
        {"Questions", {Command::Questions}},
        {"SkipQuestion", {Command::SkipQuestion}},
        {"AnswerYes/No", {Command::AnswerYes, Command::AnswerNo}},
        {"Save", {Command::Save}},
        {"Picture", {Command::Picture}},
        {"OpenLesson", {Command::OpenLesson}},
        {"SaveLesson", {Command::SaveLesson, Command::SaveLessonPage}},
        {"Zoom", {Command::ZoomIn, Command::ZoomOut, Command::ZoomReset}},
    };
    QStringList acting;
    for (const auto &[name, commands] : named) {
        bool all = true;
        bool any = false;
        for (Command command : commands) {
            const bool allows = script.State().Allows(command, fullScreen);
            all = all && allows;
            any = any || allows;
        }
        QVERIFY2(all == any, name); // a group acts together
        if (all)
            acting << QString::fromLatin1(name);
    }
    QCOMPARE(acting.join(u' '), allowed);
    for (Command command : {Command::TeachingView, Command::Help, Command::FullScreen, Command::Reread})
        QVERIFY(script.State().Allows(command, fullScreen));
}

QTEST_GUILESS_MAIN(TestRunState)
#include "tst_runstate.moc"
