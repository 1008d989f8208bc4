#include "support/Driver.h"
#include "support/FileDialogAnswerer.h"
#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"
#include "support/ShownTexts.h"
#include "support/WindowText.h"

#include "AnswerLogWindow.h"
#include "DigitTrace.h"
#include "TraceRecorder.h"
#include "QuestionText.h"
#include "VariablesPanel.h"
#include "StoredLayout.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Types an answer as a person does: digits then Enter into the field, A or N, or a line's digit.
void TypeAnswer(TForm1 &form, const Question &question, std::int32_t answer)
{
    switch (question.kind) {
    case Question::Kind::YesNo:
        PostKey(&form, answer ? Qt::Key_A : Qt::Key_N);
        break;
    case Question::Kind::NextLine:
        PostKey(&form, Qt::Key_0 + answer % 10);
        break;
    case Question::Kind::Number:
        for (QChar digit : QString::number(answer))
            PostKey(&form, Qt::Key_0 + digit.digitValue());
        PostKey(&form, Qt::Key_Return);
        break;
    case Question::Kind::Row: {
        const Question::RowCells cells = Question::CellsOf(answer);
        for (QChar key : QStringLiteral("%1 %2 %3").arg(cells.cifra).arg(cells.poccif).arg(cells.pocdel))
            PostKey(&form, key == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_0 + key.digitValue()));
        PostKey(&form, Qt::Key_Return);
        break;
    }
    }
}

// A wrong answer of the question's kind.
std::int32_t WrongAnswer(const Question &question)
{
    if (question.kind == Question::Kind::YesNo)
        return 1 - question.answer;
    if (question.kind == Question::Kind::NextLine)
        return question.answer == 3 ? 8 : 3;
    return question.answer == 0 ? 1 : question.answer - 1;
}

QString Status(TForm1 &form)
{
    return form.Label1->Caption();
}

} // namespace

class TestQuestionWindow : public QObject
{
    Q_OBJECT

private slots:
    void aRunAnsweredByKeys_data();
    void aRunAnsweredByKeys();
    void theHoldBeforeTheStep_data();
    void theHoldBeforeTheStep();
    void neverAskedTwiceOnTheHistory();
    void aClickOnTheListingAnswersWhichLine();
    void theNumberRowAnswersWhichLineOnASlovakLayout();
    void refusedAnswersKeepTheQuestion();
    void aClickAtANumberQuestionSetsABreakpoint();
    void anAnswerWhileAnEarlierStepIsShown();
    void theNoteAndTheFocusAfterAnAnswer();
    void aLongVerdictIsReadWhole_data();
    void aLongVerdictIsReadWhole();
    void questionsOffChangeNothing();
    void thePanelCoversNothingAtAnyZoom_data();
    void thePanelCoversNothingAtAnyZoom();
    void f7IsACheckableCommand();
    void anExerciseOf12FilledInByKeys();
    void theHarderTurnsThroughKeys();
};

void TestQuestionWindow::aRunAnsweredByKeys_data()
{
    QTest::addColumn<int>("breakpoint"); // 0: none
    QTest::addColumn<int>("asked");
    QTest::addRow("the default, line 9") << 0 << 24;
    QTest::addRow("a breakpoint on line 7: every digit") << 7 << 39;
    QTest::addRow("line 8: after every line 2 and 7") << 8 << 39 + 24;
    QTest::addRow("line 4, a number") << 4 << 39;
    QTest::addRow("line 10") << 10 << 24 + 1;
}

// A run of 24 at full speed, every question answered through the keys, in turn right, wrong then
// right, and wrong twice: the first wrong answer gets the line's hint and the question stays; the
// verdict stays after the step, with the focus on the way on, until Enter; the run ends as
// without questions, each step was asked about once, before it, and the score counts first and
// second tries apart.
void TestQuestionWindow::aRunAnsweredByKeys()
{
    QFETCH(int, breakpoint);
    QFETCH(int, asked);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("24"));
    if (breakpoint)
        form.ToggleBreakpoint(Listing::Line(breakpoint));
    PostKey(&form, Qt::Key_F7);
    Settle();
    QVERIFY(form.Run().QuestionsOn());
    QVERIFY(form.Questions()->Visible());

    Driver driver(fixture);
    std::set<std::int64_t> steps;
    int questions = 0;
    int right = 0;
    int secondTry = 0;
    QString failure;
    const auto fail = [&](const QString &why) {
        if (failure.isEmpty())
            failure = why;
    };
    std::function<void()> answerNext;
    std::int64_t pendingStep = 0;
    std::optional<Question> pending;
    QString expected;
    answerNext = [&] {
        driver.When([&] { return form.Run().Asking() || form.Run().IsIdle(); },
                    [&] {
                        if (form.Run().IsIdle())
                            return;
                        const Question question = *form.Run().Asked();
                        const std::int64_t step = form.Run().LiveStep() + 1;
                        if (!steps.insert(step).second && failure.isEmpty())
                            failure = QStringLiteral("step %1 asked twice").arg(step);
                        // The panel shows the question, the status prompts.
                        if (form.Questions()->QuestionLabel->Caption() != QuestionText::Asked(question)
                            && failure.isEmpty())
                            failure = QStringLiteral("the panel shows '%1'").arg(form.Questions()->QuestionLabel->Caption());
                        ++questions;
                        const int turn = questions % 3; // 1 right, 2 wrong then right, 0 wrong twice
                        pendingStep = step;
                        pending = question;
                        const std::int32_t wrongAnswer = WrongAnswer(question);
                        const QString wrongText = QString::number(wrongAnswer);
                        if (turn == 1) {
                            ++right;
                            expected = QStringLiteral("✓ Správne: ") + QuestionText::Did(question);
                            TypeAnswer(form, question, question.answer);
                        } else if (question.kind == Question::Kind::YesNo) {
                            // Yes or no has one try: the other letter is the right one.
                            expected = QStringLiteral("✗ Tvoja odpoveď: %1. Správne: %2")
                                           .arg(QChar(wrongAnswer ? u'A' : u'N'))
                                           .arg(QuestionText::Did(question));
                            TypeAnswer(form, question, wrongAnswer);
                        } else {
                            if (turn == 2)
                                ++secondTry;
                            expected = turn == 2 ? QStringLiteral("✓ Správne na druhý pokus: ") + QuestionText::Did(question)
                                                 : QStringLiteral("✗ Tvoje odpovede: %1, potom %1. Správne: %2")
                                                       .arg(wrongText, QuestionText::Did(question));
                            TypeAnswer(form, question, wrongAnswer);
                            // The hint, and the same question for a second try.
                            driver.When([&] { return form.Run().FirstTry().has_value(); },
                                        [&, turn, wrongAnswer] {
                                            if (Status(form) != QuestionText::Hint(*pending))
                                                fail(QStringLiteral("hint '%1'").arg(Status(form)));
                                            if (form.Run().LiveStep() + 1 != pendingStep)
                                                fail(QStringLiteral("the step went before the second try"));
                                            TypeAnswer(form, *pending, turn == 2 ? pending->answer : wrongAnswer);
                                        });
                        }
                        // After the step, the verdict stays in the status and the panel, the focus on
                        // the way on, until Enter.
                        driver.When([&] { return form.Run().VerdictOpen() && form.Run().LiveStep() >= pendingStep; },
                                    [&] {
                                        if (!Status(form).startsWith(expected))
                                            fail(QStringLiteral("status '%1', not '%2'").arg(Status(form), expected));
                                        if (!form.Questions()->QuestionLabel->Caption().startsWith(expected))
                                            fail(QStringLiteral("the panel shows '%1'")
                                                     .arg(form.Questions()->QuestionLabel->Caption()));
                                        if (QApplication::focusWidget() != form.Questions()->GoOnButton)
                                            fail(QStringLiteral("the focus is not on the way on"));
                                        PostKey(&form, Qt::Key_Return);
                                        answerNext();
                                    });
                    });
    };
    answerNext();
    PostKey(&form, Qt::Key_F9);
    Application->ProcessMessages();
    QTRY_VERIFY(form.Run().IsIdle());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(questions, asked);
    QCOMPARE(int(steps.size()), asked);
    const Score &score = form.Run().GetScore();
    QCOMPARE(score.asked, asked);
    QCOMPARE(score.right, right);
    QCOMPARE(score.secondTry, secondTry);
    QCOMPARE(score.skipped, 0);
    QCOMPARE(form.Questions()->ScoreLabel->Caption(),
             QStringLiteral("Správne %1 z %2").arg(right).arg(asked)
                 + (secondTry > 0 ? QStringLiteral(", %1 na druhý pokus").arg(secondTry) : QString()));
    // The log holds every question with each try, and the panel sums it up at the run's end.
    const std::vector<RunState::Answered> &log = form.Run().AnswerLog();
    QCOMPARE(int(log.size()), asked);
    for (std::size_t k = 0; k < log.size(); ++k)
        QCOMPARE(int(log[k].tries.size()), (k + 1) % 3 == 1 || log[k].question.kind == Question::Kind::YesNo ? 1 : 2);
    QVERIFY2(form.Questions()->QuestionLabel->Caption().startsWith(QStringLiteral("Najviac nesprávnych odpovedí: riadok ")),
             qPrintable(form.Questions()->QuestionLabel->Caption()));
    QCOMPARE(form.Questions()->QuestionLabel->Caption(), QuestionText::Summary(log));
    QVERIFY(form.Questions()->Visible());
    QCOMPARE(WindowText::Live(form).Text(), WindowText::Recorded(24, 282).Text());

    // F3: the log lists every question with the verdict it had; Enter on an entry shows its step.
    PostKey(&form, Qt::Key_F3);
    Settle();
    AnswerLogWindow *logWindow = form.AnswerLog();
    QVERIFY(logWindow && logWindow->isVisible());
    QCOMPARE(logWindow->Entries->count(), asked);
    for (std::size_t k = 0; k < log.size(); ++k) {
        const QString entry = logWindow->Entries->item(int(k))->text();
        QCOMPARE(entry, QuestionText::Entry(log[k]) + u'\n' + QuestionText::Feedback(RunState::FeedbackOf(log[k])));
        const QString line = QStringLiteral("riadok %1").arg(int(log[k].question.line));
        QVERIFY2(entry.startsWith(QStringLiteral("Krok %1").arg(log[k].step)) && entry.contains(line, Qt::CaseInsensitive),
                 qPrintable(entry));
    }
    const std::size_t chosen = log.size() / 2;
    logWindow->activateWindow();
    logWindow->Entries->setFocus();
    logWindow->Entries->setCurrentRow(int(chosen));
    QTest::keyClick(logWindow->Entries, Qt::Key_Return);
    Settle();
    QCOMPARE(form.Run().ShownStep(), log[chosen].step);
    QVERIFY2(Status(form).contains(QString::number(log[chosen].step)), qPrintable(Status(form)));
    // The window's function keys act from the log too: Shift+F8 and F8 step through the history
    // from there; Esc stays the log's own.
    QTest::keyClick(logWindow->Entries, Qt::Key_F8, Qt::ShiftModifier);
    Settle();
    QCOMPARE(form.Run().ShownStep(), log[chosen].step - 1);
    QTest::keyClick(logWindow->Entries, Qt::Key_F8);
    Settle();
    QCOMPARE(form.Run().ShownStep(), log[chosen].step);
    QVERIFY(logWindow->isVisible());

    // The result file: the learner's name in its header, a record a question.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("vysledok.csv"));
    logWindow->Learner->setText(QStringLiteral("  Novák, Ján "));
    {
        FileDialogAnswerer answerer(fileName);
        logWindow->SaveButton->click();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Uložiť výsledok ako CSV")});
    }
    QFile saved(fileName);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QStringList records = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(records.value(1), QStringLiteral("n,24"));
    QVERIFY(records.contains(QStringLiteral("Meno,\"Novák, Ján\"")));
    const int titles = int(records.indexOf(QStringLiteral("krok,riadok,otázka,1. odpoveď,2. odpoveď,správne,výsledok")));
    QVERIFY(titles > 0);
    QCOMPARE(records.size() - titles - 2, asked); // the titles, then a record a question and the last CR LF
    QVERIFY(records.value(titles + 1).startsWith(QStringLiteral("%1,%2,").arg(log[0].step).arg(int(log[0].question.line))));
}

void TestQuestionWindow::theHoldBeforeTheStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("then");   // the state once the action is taken
    QTest::addColumn<QString>("status"); // how the status line begins then
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("askedAgain"); // the next question comes: line 4 of the number 2, after step 12

    QTest::newRow("answer") << "answer" << "running" << "✓ Správne: 1 sa pridá do zoznamu" << "Správne 1 z 1" << true;
    QTest::newRow("wrong answer: yes or no has one try")
        << "wrong" << "running"
        << "✗ Tvoja odpoveď: N. Správne: 1 sa pridá do zoznamu, lebo poccif = pocdel = 1: každá cifra delí 1"
        << "Správne 0 z 1" << true;
    QTest::newRow("Esc skips") << "esc" << "running"
                               << "Vynechaná. Správne: 1 sa pridá do zoznamu, lebo poccif = pocdel = 1: každá cifra delí 1"
                               << "Správne 0 z 1, 1 vynechaná" << true;
    QTest::newRow("F9: on without questions") << "f9" << "running" << "" << "Správne 0 z 0" << false;
    QTest::newRow("STOP") << "stop" << "stopping" << "" << "Správne 0 z 0" << false;
    QTest::newRow("PAUSE keeps the question")
        << "pause" << "paused asking" << "Otázka 1: odpovedz, Esc preskočí – Krok 8" << "Správne 0 z 0" << false;
    QTest::newRow("close") << "close" << "closing" << "" << "Správne 0 z 0" << false;
}

// The run of 24 held before its first question (line 9 of the number 1, before step 9), and one
// action taken there.
void TestQuestionWindow::theHoldBeforeTheStep()
{
    QFETCH(QString, action);
    QFETCH(QString, then);
    QFETCH(QString, status);
    QFETCH(QString, score);
    QFETCH(bool, askedAgain);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(100);
    form.SetQuestions(true);
    ModalAnswerer answerer;
    Driver driver(fixture);
    QString seenThen, seenStatus, seenScore, asked;
    std::int64_t askedAt = 0;
    bool seenAgain = false;
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  asked = Status(form);
                  askedAt = form.Run().LiveStep();
                  if (action == "answer")
                      PostKey(&form, Qt::Key_A);
                  else if (action == "wrong")
                      PostKey(&form, Qt::Key_N);
                  else if (action == "esc")
                      PostKey(&form, Qt::Key_Escape);
                  else if (action == "f9")
                      PostKey(&form, Qt::Key_F9);
                  else if (action == "stop")
                      PostKey(&form, Qt::Key_F2, Qt::ControlModifier);
                  else if (action == "pause")
                      PostClick(form.Button2);
                  else if (action == "close")
                      PostClose(&form);
              })
        .When([] { return true; },
              [&] {
                  const RunState &run = form.Run();
                  static const char *const kPhases[] = {"idle", "running", "paused", "stopping", "closing"};
                  seenThen = QString::fromLatin1(kPhases[int(run.GetPhase())]) + (run.Asking() ? " asking" : "");
                  seenStatus = Status(form);
                  seenScore = form.Questions()->ScoreLabel->Caption();
                  if (run.IsPaused() || run.Asking())
                      PostKey(&form, Qt::Key_F9); // F9 at the question: on, without questions
                  else if (run.VerdictOpen())
                      PostKey(&form, Qt::Key_Return); // Enter at the verdict: on
              })
;
    if (askedAgain) {
        driver.When([&] { return form.Run().Asking(); },
                    [&] {
                        seenAgain = form.Run().LiveStep() == 12;
                        PostKey(&form, Qt::Key_F9);
                    });
    }
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(form.Run().IsIdle());
    QCOMPARE(askedAt, std::int64_t(8));
    QCOMPARE(asked, QStringLiteral("Otázka 1: odpovedz, Esc preskočí"));
    QCOMPARE(seenThen, then);
    QVERIFY2(status.isEmpty() ? seenStatus.isEmpty() : seenStatus.startsWith(status), qPrintable(seenStatus));
    QCOMPARE(seenScore, score);
    QCOMPARE(seenAgain, askedAgain);
    // Nothing more was asked; F9 after the pause withdrew the question held.
    if (!askedAgain)
        QCOMPARE(QuestionText::ScoreText(form.Run().GetScore()),
                 action == "pause" ? QStringLiteral("Správne 0 z 0") : score);
    QVERIFY(driver.Done());
    QCOMPARE(int(answerer.Boxes().size()), action == "close" ? 1 : 0);
    if (action == "stop")
        QCOMPARE(Status(form), QStringLiteral("Program bol predčasne ukončený..."));
}

// Going back and forth through the steps at a question, and after the run, asks nothing again.
void TestQuestionWindow::neverAskedTwiceOnTheHistory()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("12"));
    form.ToggleBreakpoint(Listing::Result);
    form.SetQuestions(true);
    Driver driver(fixture);
    std::set<std::int64_t> steps;
    int questions = 0;
    driver.When([&] { return form.Run().Asking(); },
                [&] {
                    steps.insert(form.Run().LiveStep());
                    ++questions;
                    PostClick(form.Button2);
                })
        .When([&] { return form.Run().IsPaused(); }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([] { return true; }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([] { return true; }, [&] { PostKey(&form, Qt::Key_F8); })
        .When([&] { return form.Run().ShowsEarlierStep() && form.Run().ShownStep() == 7; },
              [&] { PostKey(&form, Qt::Key_A); })
        // F9 at the verdict goes on, and plays.
        .When([] { return true; }, [&] { PostKey(&form, Qt::Key_F9); });
    for (int number = 2; number <= 12; ++number) {
        driver
            .When([&] { return form.Run().Asking(); },
                  [&] {
                      steps.insert(form.Run().LiveStep());
                      ++questions;
                      PostKey(&form, form.Run().Asked()->answer ? Qt::Key_A : Qt::Key_N);
                  })
            .When([&] { return form.Run().VerdictOpen(); }, [&] { PostKey(&form, Qt::Key_Return); });
    }
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY(form.Run().IsIdle());
    QCOMPARE(questions, 12);
    QCOMPARE(int(steps.size()), 12);
    QCOMPARE(form.Run().GetScore().asked, 12);
    QCOMPARE(form.Run().GetScore().right, 12);
    // After the run, the history asks nothing.
    for (int press = 0; press < 20; ++press)
        form.RunCommand(CommandTable::Command::StepBack);
    QVERIFY(form.Run().ShowsEarlierStep());
    for (int press = 0; press < 20; ++press)
        form.RunCommand(CommandTable::Command::Step);
    QVERIFY(!form.Run().Asking());
    QCOMPARE(form.Run().GetScore().asked, 12);
    QCOMPARE(form.Questions()->ScoreLabel->Caption(), QStringLiteral("Správne 12 z 12"));
}

// A run of 1 at full speed, shown and ready to start, with questions on and a breakpoint on line.
static bool ReadyToAsk(TForm1 &form, Listing::Line line)
{
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("1"));
    form.ToggleBreakpoint(line);
    form.SetQuestions(true);
    return ShowActive(&form);
}

// At a "which line next" question, a click on a listing line answers; it sets no breakpoint.
void TestQuestionWindow::aClickOnTheListingAnswersWhichLine()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ReadyToAsk(form, Listing::InnerEnd));
    Driver driver(fixture);
    QString shown, status;
    QStringList lineButtons;
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  // After line 2 of 1: line 3 comes next.
                  shown = form.Questions()->QuestionLabel->Caption();
                  for (const TButton *button : form.Questions()->LineButtons)
                      lineButtons << button->accessibleName();
                  QTest::mouseClick(form.ListingLine(Listing::InnerTest), Qt::LeftButton, {}, QPoint(30, 10));
              })
        .When([&] { return form.Run().VerdictOpen(); }, [&] { PostKey(&form, Qt::Key_Return); })
        .When([&] { return form.Run().Asking(); },
              [&] {
                  // After line 7 of 1: line 8; the digit 4 is a wrong answer, and a known confusion,
                  // given twice.
                  PostKey(&form, Qt::Key_4);
                  PostKey(&form, Qt::Key_4);
              })
        .When([&] { return form.Run().VerdictOpen(); },
              [&] {
                  status = Status(form);
                  PostKey(&form, Qt::Key_Return);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QCOMPARE(shown, QStringLiteral("n = 1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
    // The line buttons say which code each stands for, its start where it is long.
    QCOMPARE(lineButtons, (QStringList{QStringLiteral("Riadok 1: for i:=1 to …"),
                                       QStringLiteral("Riadok 2: poccif:=0; pocdel:=0; …"),
                                       QStringLiteral("Riadok 3: while n>0 do begin"),
                                       QStringLiteral("Riadok 4: cifra:=n mod 10;"),
                                       QStringLiteral("Riadok 5: n:=n div 10;"),
                                       QStringLiteral("Riadok 6: inc(poccif);"),
                                       QStringLiteral("Riadok 7: if cifra<>0 then if i …"),
                                       QStringLiteral("Riadok 8: end;"),
                                       QStringLiteral("Riadok 9: if (poccif=pocdel) then …"),
                                       QStringLiteral("Riadok 10: end;")}));
    QCOMPARE(form.Run().Breakpoints(), Listing::LineSet{Listing::InnerEnd});
    QCOMPARE(form.Run().GetScore(), (Score{1, 2, 0}));
    QCOMPARE(status, QStringLiteral("✗ Tvoje odpovede: 4, potom 4. Správne: ďalej riadok 8 — po riadku 7 sa cyklus "
                                    "while vráti na svoj test na riadku 3 (n > 0); až keď platí, príde riadok 4"));
}

// A key press as X11 delivers it on the Slovak layout: the number row's key with its own code and
// the letter it gives there without Shift.
static void PressOnTheNumberRow(TForm1 &form, int digit, Qt::Key key, const QString &text,
                                Qt::KeyboardModifiers modifiers = {})
{
    PostAction([&form, digit, key, text, modifiers] {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        const quint32 code = digit == 0 ? 19 : quint32(9 + digit);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, code, 0, 0, text);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, code, 0, 0, text);
        QApplication::sendEvent(focus, &release);
    });
}

// At "which line next" the key marked 3 answers 3 where the layout gives š there, as the page
// takes it; Ctrl with a key of the number row does not answer.
void TestQuestionWindow::theNumberRowAnswersWhichLineOnASlovakLayout()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ReadyToAsk(form, Listing::InnerEnd));
    Driver driver(fixture);
    QStringList verdicts;
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  // After line 2 of 1: line 3 comes next.
                  // Ctrl with the key marked 4 (č) is no answer: a wrong try would be logged.
                  PressOnTheNumberRow(form, 4, Qt::Key(0x10C) /* Č */, QStringLiteral("č"), Qt::ControlModifier);
                  PressOnTheNumberRow(form, 3, Qt::Key(0x160) /* Š */, QStringLiteral("š"));
              })
        .When([&] { return form.Run().VerdictOpen(); },
              [&] {
                  verdicts << Status(form);
                  PostKey(&form, Qt::Key_Return);
              })
        .When([&] { return form.Run().Asking(); },
              [&] {
                  // After line 7 of 1: line 8, on the key that gives á.
                  PressOnTheNumberRow(form, 8, Qt::Key_Aacute, QStringLiteral("á"));
              })
        .When([&] { return form.Run().VerdictOpen(); },
              [&] {
                  verdicts << Status(form);
                  PostKey(&form, Qt::Key_Return);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QCOMPARE(verdicts.size(), 2);
    for (const QString &verdict : verdicts)
        QVERIFY2(verdict.startsWith(QStringLiteral("✓ Správne")), qPrintable(verdict));
    QCOMPARE(form.Run().GetScore().right, 2);
    QCOMPARE(form.Run().AnswerLog().front().tries, std::vector<std::int32_t>{3});
}

// At a number question a click on a listing line sets a breakpoint, as at any other time: only a
// "which line next" question takes a click as its answer.
void TestQuestionWindow::aClickAtANumberQuestionSetsABreakpoint()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ReadyToAsk(form, Listing::Digit));
    Driver driver(fixture);
    bool stillAsked = false;
    std::optional<Listing::Line> nextAsked;
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  QTest::mouseClick(form.ListingLine(Listing::CountDivisor), Qt::LeftButton, {}, QPoint(30, 10));
                  stillAsked = form.Run().Asking() && !form.Run().Refusal();
                  PostKey(&form, Qt::Key_1);
                  PostKey(&form, Qt::Key_Return);
              })
        .When([&] { return form.Run().VerdictOpen(); }, [&] { PostKey(&form, Qt::Key_Return); })
        .When([&] { return form.Run().Asking(); },
              [&] {
                  // The breakpoint set by the click asks too.
                  nextAsked = form.Run().Asked()->line;
                  form.RunCommand(CommandTable::Command::SkipQuestion);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY(stillAsked);
    QCOMPARE(form.Run().Breakpoints(), (Listing::LineSet{Listing::Digit, Listing::CountDivisor}));
    QCOMPARE(nextAsked, std::optional<Listing::Line>(Listing::CountDivisor));
    QCOMPARE(form.Run().GetScore(), (Score{1, 2, 1}));
}

// An answer given while an earlier step is shown (paused at the question, then Shift+F8) is judged
// against the step asked about, and the run goes on from the live step.
void TestQuestionWindow::anAnswerWhileAnEarlierStepIsShown()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ReadyToAsk(form, Listing::Digit));
    Driver driver(fixture);
    std::int64_t asked = 0;
    QString status;
    driver.When([&] { return form.Run().Asking(); },
                [&] {
                    asked = form.Run().LiveStep();
                    PostClick(form.Button2);
                })
        .When([&] { return form.Run().IsPaused(); }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([&] { return form.Run().ShowsEarlierStep(); },
              [&] {
                  PostKey(&form, Qt::Key_1);
                  PostKey(&form, Qt::Key_Return);
              })
        .When([&] { return !form.Run().Asking(); },
              [&] {
                  status = Status(form);
                  PostKey(&form, Qt::Key_Return);
                  PostClick(form.Button2);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY(asked > 0);
    QCOMPARE(form.Run().GetScore(), (Score{1, 1, 0}));
    QVERIFY2(status.startsWith(QStringLiteral("Krok")), qPrintable(status));
    QVERIFY(form.Run().IsIdle());
    QCOMPARE(form.ListBox1->Count(), 1);
}

// An answer out of range or empty is refused and told; the question stays until Esc.
void TestQuestionWindow::refusedAnswersKeepTheQuestion()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ReadyToAsk(form, Listing::Digit));
    Driver driver(fixture);
    QStringList statuses;
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  QCOMPARE(QApplication::focusWidget(), form.Questions()->AnswerEdit);
                  PostKey(&form, Qt::Key_1);
                  PostKey(&form, Qt::Key_2);
                  PostKey(&form, Qt::Key_Return);
              })
        .When([] { return true; },
              [&] {
                  statuses << Status(form);
                  form.Questions()->AnswerEdit->clear();
                  PostKey(&form, Qt::Key_Return);
              })
        .When([] { return true; },
              [&] {
                  statuses << Status(form);
                  statuses << (form.Run().Asking() ? "asking" : "not asking");
                  PostKey(&form, Qt::Key_Escape);
              })
        .When([] { return true; }, [&] { statuses << Status(form); });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QCOMPARE(statuses, QStringList({"Cifra je 0 až 9", "Napíš číslo a stlač Enter, Esc preskočí", "asking",
                                    "Vynechaná. Správne: cifra = 1, lebo cifra := n mod 10 = 1 mod 10 = 1"}));
    QCOMPARE(form.Questions()->ScoreLabel->Caption(), QStringLiteral("Správne 0 z 1, 1 vynechaná"));
}

// In the teaching view the status tells each step's own values: the note on an answer goes with the
// step asked about, not with the steps after it. The focus stays in the panel while the verdict
// does, then goes back where it was before the question.
void TestQuestionWindow::theNoteAndTheFocusAfterAnAnswer()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(100);
    form.Edit1->SetText(QStringLiteral("2"));
    form.SetTeachingView(true);
    form.SetQuestions(true);
    Driver driver(fixture);
    std::int64_t askedAt = 0;
    QString atItsStep, next;
    QWidget *focusAfter = nullptr;
    QWidget *focusLater = nullptr;
    form.Edit1->setFocus();
    driver
        .When([&] { return form.Run().Asking(); },
              [&] {
                  askedAt = form.Run().LiveStep();
                  PostKey(&form, Qt::Key_A);
              })
        .When([&] { return form.Run().LiveStep() == askedAt + 1; },
              [&] {
                  atItsStep = Status(form);
                  focusAfter = QApplication::focusWidget();
                  PostKey(&form, Qt::Key_Return);
              })
        .When([&] { return form.Run().LiveStep() == askedAt + 2; },
              [&] {
                  next = Status(form);
                  focusLater = QApplication::focusWidget();
                  // A digit typed ahead of the next question: nothing takes it.
                  PostKey(&form, Qt::Key_3);
              })
        .When([&] { return form.Run().Asking(); }, [&] { PostKey(&form, Qt::Key_Escape); });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY2(atItsStep.startsWith(QStringLiteral("✓ Správne: 1 sa pridá do zoznamu – ")), qPrintable(atItsStep));
    QVERIFY2(!next.isEmpty() && !next.contains(QStringLiteral("Správne")), qPrintable(next));
    // While the verdict stays, the focus is on the way on in the panel, so a screen reader reads it
    // there; then, while the run goes on, on the window itself: not in the number field, where a
    // digit typed ahead of the next question would change n, nor on the list of numbers.
    QCOMPARE(focusAfter, static_cast<QWidget *>(form.Questions()->GoOnButton));
    QCOMPARE(focusLater, static_cast<QWidget *>(&form));
    QCOMPARE(form.Edit1->Text(), QStringLiteral("2"));
}

void TestQuestionWindow::aLongVerdictIsReadWhole_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("teaching");
    for (int zoom : {100, 150})
        for (bool teaching : {false, true})
            QTest::addRow("%d %%%s", zoom, teaching ? ", teaching view" : "") << zoom << teaching;
}

// A verdict with its reason is longer than a line of the panel or of the status line: it goes on to
// a second line, drawn smaller if it must be, and nothing of it is cut off in either place.
void TestQuestionWindow::aLongVerdictIsReadWhole()
{
    QFETCH(int, zoom);
    QFETCH(bool, teaching);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(zoom);
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(teaching);
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("2"));
    form.ToggleBreakpoint(Listing::Digit);
    form.SetQuestions(true);
    Driver driver(fixture);
    QString verdict;
    QStringList cut;
    // cifra of 1, answered 0 (n div 10) and then 5: the verdict names both tries and explains mod.
    driver.When([&] { return form.Run().Asking(); }, [&] { TypeAnswer(form, *form.Run().Asked(), 0); })
        .When([&] { return form.Run().Asking() && form.Run().FirstTry().has_value(); },
              [&] { TypeAnswer(form, *form.Run().Asked(), 5); })
        .When([&] { return form.Run().VerdictOpen(); },
              [&] {
                  Settle();
                  verdict = form.Questions()->QuestionLabel->Caption();
                  cut = CutOffTexts(&form);
                  form.RunCommand(CommandTable::Command::Stop);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY2(verdict.contains(QStringLiteral("mod 10")), qPrintable(verdict));
    const TLabel &label = *form.Questions()->QuestionLabel;
    QVERIFY2(QFontMetrics(label.font()).horizontalAdvance(verdict) > label.width(), "the verdict fits on one line");
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // A score with all its parts beside the choices: on two lines, not cut either.
    form.Questions()->ScoreLabel->SetCaption(QuestionText::ScoreText(Score{10, 99, 11, 88}));
    QVERIFY(form.Questions()->ScoreLabel->isVisibleTo(&form));
    cut = CutOffTexts(&form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Off, the default: no panel, no question, the run as always; F7 turns them on and off.
void TestQuestionWindow::questionsOffChangeNothing()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QVERIFY(!form.Run().QuestionsOn());
    QVERIFY(!form.Questions()->Visible());
    form.TrackBar1->SetPosition(0);
    form.ToggleBreakpoint(Listing::Result);
    Driver driver(fixture);
    int held = 0;
    for (int number = 1; number <= 3; ++number)
        driver.When([&] { return form.Run().IsPaused(); },
                    [&] {
                        ++held;
                        PostKey(&form, Qt::Key_F9);
                    });
    form.Edit1->SetText(QStringLiteral("3"));
    PostClick(form.Button3);
    Application->ProcessMessages();
    QCOMPARE(held, 3); // the breakpoint holds after line 9, as always
    QCOMPARE(form.Run().GetScore().asked, 0);
    QVERIFY(!form.Questions()->Visible());
    form.RunCommand(CommandTable::Command::Questions);
    QVERIFY(form.Questions()->Visible());
    QCOMPARE(form.Questions()->ScoreLabel->Caption(), QStringLiteral("Správne 0 z 0"));
    form.RunCommand(CommandTable::Command::Questions);
    QVERIFY(!form.Questions()->Visible());
}

void TestQuestionWindow::thePanelCoversNothingAtAnyZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("teaching");
    for (int zoom : Zoom::Steps) {
        QTest::addRow("%d %%", zoom) << zoom << false;
        QTest::addRow("%d %%, teaching view", zoom) << zoom << true;
    }
}

// The question panel, every choice shown, lies in the window and off the listing (the red line),
// the grid (its marked row), the list, the controls and the status line, at every zoom.
void TestQuestionWindow::thePanelCoversNothingAtAnyZoom()
{
    QFETCH(int, zoom);
    QFETCH(bool, teaching);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(zoom);
    form.SetTeachingView(teaching);
    QuestionPanel &panel = *form.Questions();
    const QRect shown = panel.geometry();
    QVERIFY(form.rect().contains(shown));
    for (QWidget *other : std::initializer_list<QWidget *>{form.Panel1, form.Panel2, form.StringGrid1, form.ListBox1,
                                                           form.Label1, form.Variables()})
        QVERIFY2(!shown.intersects(other->geometry()), qPrintable(other->objectName()));
    for (QWidget *child : panel.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(panel.rect().contains(child->geometry()), qPrintable(child->objectName()));
    // The choices side by side do not overlap.
    const QRect lastLine = panel.LineButtons.back()->geometry();
    QVERIFY(!lastLine.intersects(panel.SkipButton->geometry()));
    QVERIFY(!panel.SkipButton->geometry().intersects(panel.ScoreLabel->geometry()));
    QVERIFY(!panel.NoButton->geometry().intersects(panel.SkipButton->geometry()));
    QVERIFY(!panel.OkButton->geometry().intersects(panel.SkipButton->geometry()));
    QCOMPARE(panel.font().pixelSize(), Zoom::Scale(DesignFont(StoredLayout::kQuestionFont), zoom).pixelSize());
}

// F7 is a row of the command table: a checkable action that follows the switch, enabled while idle
// or paused.
void TestQuestionWindow::f7IsACheckableCommand()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QAction *action = form.CommandAction(CommandTable::Command::Questions);
    QVERIFY(action);
    QVERIFY(action->isCheckable());
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F7));
    QVERIFY(!action->isChecked());
    PostKey(&form, Qt::Key_F7);
    Settle();
    QVERIFY(action->isChecked());
    QVERIFY(form.Run().QuestionsOn());
    form.TrackBar1->SetPosition(100);
    form.Edit1->SetText(QStringLiteral("2"));
    Driver driver(fixture);
    bool enabledRunning = true;
    bool enabledPaused = false;
    driver.When([&] { return form.Run().IsRunning() && form.Run().LiveStep() == 2; },
                [&] {
                    enabledRunning = action->isEnabled();
                    PostClick(form.Button2);
                })
        .When([&] { return form.Run().IsPaused(); },
              [&] {
                  enabledPaused = action->isEnabled();
                  PostKey(&form, Qt::Key_F7); // off while paused: the run goes on without
                  PostKey(&form, Qt::Key_F9);
              });
    PostClick(form.Button3);
    Application->ProcessMessages();
    QVERIFY(driver.Done());
    QVERIFY(!enabledRunning);
    QVERIFY(enabledPaused);
    QVERIFY(!action->isChecked());
    QCOMPARE(form.Run().GetScore().asked, 0);
}

// F2 and a run of 12 filled in through keys: every fifth question answered wrong twice, every
// seventh skipped, the rest right. The grid ends as the run writes it, the cells the program wrote
// for the learner are marked (and said to a screen reader), and the log holds every question.
void TestQuestionWindow::anExerciseOf12FilledInByKeys()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("12"));
    PostKey(&form, Qt::Key_F2);
    Settle();
    QVERIFY(form.ExerciseChecked() && form.QuestionsChecked());
    QVERIFY(form.CommandAction(CommandTable::Command::Exercise)->isChecked());

    Driver driver(fixture);
    int questions = 0;
    std::set<std::pair<int, int>> given; // column, row
    QString failure;
    std::optional<Question> pending;
    std::function<void()> answerNext = [&] {
        driver.When([&] { return form.Run().Asking() || form.Run().IsIdle(); },
                    [&] {
                        if (form.Run().IsIdle())
                            return;
                        pending = *form.Run().Asked();
                        ++questions;
                        if (!pending->exercise && failure.isEmpty())
                            failure = QStringLiteral("question %1 is not the exercise's").arg(questions);
                        const bool twice = questions % 5 == 0;
                        const bool skipped = !twice && questions % 7 == 0;
                        const std::optional<Question::Cell> cell = pending->GridCell();
                        if ((twice || skipped) && cell)
                            given.emplace(cell->column, int(cell->row));
                        if (skipped) {
                            PostKey(&form, Qt::Key_Escape);
                            answerNext();
                            return;
                        }
                        TypeAnswer(form, *pending, twice ? WrongAnswer(*pending) : pending->answer);
                        if (twice)
                            driver.When([&] { return form.Run().FirstTry().has_value(); },
                                        [&] { TypeAnswer(form, *pending, WrongAnswer(*pending)); });
                        driver.When([&] { return form.Run().VerdictOpen(); },
                                    [&] {
                                        PostKey(&form, Qt::Key_Return);
                                        answerNext();
                                    });
                    });
    };
    answerNext();
    PostKey(&form, Qt::Key_F9);
    Application->ProcessMessages();
    QTRY_VERIFY(form.Run().IsIdle());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(int(form.Run().AnswerLog().size()), questions);
    // 15 grid rows of three cells each; i for 1 and after each of the 11 listed numbers (0 after the
    // last); the line next after each line 7 (a digit), after each line 2 and after each line 8.
    QCOMPARE(questions, 45 + 12 + 15 + 12 + 12);
    QVERIFY(!given.empty());

    TraceRecorder run;
    DigitTrace::Run(12, run);
    const std::vector<TraceRecorder::Row> &rows = run.Rows();
    QCOMPARE(form.StringGrid1->RowCount(), int(rows.size()) + 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int row = int(index) + 1;
        for (int column = 0; column < 4; ++column) {
            const std::optional<std::int32_t> value = rows[index][std::size_t(column)];
            QCOMPARE(form.StringGrid1->Cells(column, row), value ? QString::number(*value) : QString());
            QCOMPARE(form.StringGrid1->CellMarked(column, row), given.count({column, row}) > 0);
        }
    }
    const auto [column, row] = *given.begin();
    const QModelIndex index = form.StringGrid1->model()->index(row - 1, column);
    QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), form.StringGrid1->Cells(column, row) + " (zapísal program)");

    // F2 again: the exercise and the questions off.
    PostKey(&form, Qt::Key_F2);
    Settle();
    QVERIFY(!form.ExerciseChecked() && !form.QuestionsChecked());
}

// Shift+F7 and a run of 7 answered right through keys: the sixth number asks which number is
// listed next, the seventh for its grid row, typed as three numbers.
void TestQuestionWindow::theHarderTurnsThroughKeys()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("7"));
    PostKey(&form, Qt::Key_F7);
    PostKey(&form, Qt::Key_F7, Qt::ShiftModifier);
    Settle();
    QVERIFY(form.HarderQuestionsChecked());
    Driver driver(fixture);
    QStringList verdicts;
    std::function<void()> answerNext = [&] {
        driver.When([&] { return form.Run().Asking() || form.Run().IsIdle(); },
                    [&] {
                        if (form.Run().IsIdle())
                            return;
                        TypeAnswer(form, *form.Run().Asked(), form.Run().Asked()->answer);
                        driver.When([&] { return form.Run().VerdictOpen(); },
                                    [&] {
                                        verdicts << form.Questions()->QuestionLabel->Caption();
                                        PostKey(&form, Qt::Key_Return);
                                        answerNext();
                                    });
                    });
    };
    answerNext();
    PostKey(&form, Qt::Key_F9);
    Application->ProcessMessages();
    QTRY_VERIFY(form.Run().IsIdle());
    QCOMPARE(verdicts.size(), 7);
    QCOMPARE(verdicts.value(5), QStringLiteral("✓ Správne: najbližšie sa pridá 6"));
    QCOMPARE(verdicts.value(6), QStringLiteral("✓ Správne: cifra = 7, poccif = 1, pocdel = 1"));
    QCOMPARE(form.Run().GetScore(), (Score{7, 7, 0, 0}));
    const std::vector<RunState::Answered> &log = form.Run().AnswerLog();
    QVERIFY(log.at(5).question.nextListed);
    QCOMPARE(log.at(6).question.kind, Question::Kind::Row);
    QCOMPARE(log.at(6).tries, (std::vector<std::int32_t>{Question::RowAnswer(7, 1, 1)}));
}

QTEST_MAIN(TestQuestionWindow)
#include "tst_questionwindow.moc"
