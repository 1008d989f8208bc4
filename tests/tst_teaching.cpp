#include "support/Driver.h"
#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"
#include "support/WindowText.h"

#include "DigitTrace.h"
#include "CommandTable.h"
#include "HelpWindow.h"
#include "StepCount.h"
#include "TraceRecorder.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>

#include <limits>

static const QString kStopped = QStringLiteral("Program bol predčasne ukončený...");

static HelpWindow *HelpBox(TForm1 &form)
{
    return dynamic_cast<HelpWindow *>(form.findChild<QDialog *>(QStringLiteral("KeyHelp")));
}

static std::uint32_t Marks(TForm1 &form)
{
    std::uint32_t marks = 0;
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (form.Run().HasBreakpoint(Listing::Line(line)))
            marks |= 1u << line;
    }
    return marks;
}

static QString StateOf(TForm1 &form)
{
    if (form.Button3->Enabled())
        return QStringLiteral("idle");
    if (form.Timer1->Enabled())
        return QStringLiteral("paused");
    return form.Button2->Enabled() ? QStringLiteral("running") : QStringLiteral("stopping");
}

// What the window is doing: its state, the live and the shown step, the status line, the red
// lines, the items shown, the breakpoints, and whether the help box is open.
static QString Describe(TForm1 &form)
{
    HelpWindow *help = HelpBox(form);
    return QStringLiteral("%1 at %2, showing %3, status '%4', lines %5, listed %6, marks %7%8")
        .arg(StateOf(form))
        .arg(form.Run().LiveStep())
        .arg(form.Run().ShownStep())
        .arg(form.Label1->Caption())
        .arg(RedLines(form))
        .arg(form.ListBox1->ShownCount())
        .arg(Marks(form))
        .arg(help && help->isVisible() ? QStringLiteral(", help") : QString());
}

static std::int64_t TotalOf(int n)
{
    return StepCount::TotalSteps(n, StepCount::CountQualifying(n));
}

static QString StepStatus(std::int64_t step, int n, bool back = false)
{
    return QStringLiteral("Krok %1 z %2%3").arg(step).arg(TotalOf(n)).arg(back ? QStringLiteral(" (späť)") : QString());
}

class TestTeaching : public QObject
{
    Q_OBJECT

private slots:
    // The keys, each in every state.
    void keys_data();
    void keys();
    void keysActWhereverTheFocusIs_data();
    void keysActWhereverTheFocusIs();
    void tooltipsNameTheKeys();
    void helpListsEveryKey();

    // Stepping.
    void stepFromIdleHoldsAfterTheFirstStep();
    void stepWhilePausedTakesOneStep_data();
    void stepWhilePausedTakesOneStep();
    void stepWhileRunningHoldsAtTheEndOfTheStep_data();
    void stepWhileRunningHoldsAtTheEndOfTheStep();
    void stepCounterOfTheLargestRun();

    // Going back.
    void goingBackShowsTheRecordedStep_data();
    void goingBackShowsTheRecordedStep();
    void playFromAnEarlierStep();
    void afterTheRunsEnd_data();
    void afterTheRunsEnd();
    void closingWhileAnEarlierStepIsShown();

    // Breakpoints.
    void breakpoints_data();
    void breakpoints();
    void breakpointMarker();
    void screenReadersHearBreakpointsAndStatus();
    void aClickHitsTheLineAsShown_data();
    void aClickHitsTheLineAsShown();

    // Presses that come quickly: each one step.
    void everyPressIsOneStep_data();
    void everyPressIsOneStep();
    void pressesBeyondTheRunsEndDoNothing();
};

void TestTeaching::keys_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("number"); // in the number field when the key is pressed
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("box");    // the error box's text, if one shows

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    // A run of 24 at 1500 ms a step, taken to step 5; 300 ms (virtual) after the key, the window:
    QTest::newRow("F9 idle: RUN") << "idle" << int(Qt::Key_F9) << none << "24"
                                  << "running at 1, showing 1, status '', lines 2, listed 0, marks 0" << "";
    QTest::newRow("F9 idle, no number: RUN's error box")
        << "idle" << int(Qt::Key_F9) << none << "abc" << "idle at 0, showing 0, status '', lines 0, listed 0, marks 0"
        << "'abc' is not a valid integer value.";
    QTest::newRow("F9 running: nothing") << "running" << int(Qt::Key_F9) << none << "24"
                                         << "running at 5, showing 5, status '', lines 32, listed 0, marks 0" << "";
    // The pause outlasted step 5's wait, so PLAY moves on to step 6 at once.
    QTest::newRow("F9 paused: PLAY") << "paused" << int(Qt::Key_F9) << none << "24"
                                     << "running at 6, showing 6, status '', lines 64, listed 0, marks 0" << "";

    QTest::newRow("F8 fresh: a run held after its first step")
        << "fresh" << int(Qt::Key_F8) << none << "24" << "paused at 1, showing 1, status 'Krok 1 z 282', lines 2, listed 0, marks 0" << "";
    QTest::newRow("F8 idle: a new run held after its first step")
        << "idle" << int(Qt::Key_F8) << none << "24" << "paused at 1, showing 1, status 'Krok 1 z 282', lines 2, listed 0, marks 0" << "";
    QTest::newRow("F8 idle, no number: RUN's error box")
        << "idle" << int(Qt::Key_F8) << none << "abc" << "idle at 0, showing 0, status '', lines 0, listed 0, marks 0"
        << "'abc' is not a valid integer value.";
    QTest::newRow("F8 idle, an earlier step shown: the next one")
        << "idle, back" << int(Qt::Key_F8) << none << "24" << "idle at 282, showing 280, status 'Krok 280 z 282 (späť)', lines 256, listed 13, marks 0" << "";
    QTest::newRow("F8 running: held after this step")
        << "running" << int(Qt::Key_F8) << none << "24" << "paused at 5, showing 5, status 'Krok 5 z 282', lines 32, listed 0, marks 0" << "";
    QTest::newRow("F8 paused: one step") << "paused" << int(Qt::Key_F8) << none << "24"
                                         << "paused at 6, showing 6, status 'Krok 6 z 282', lines 64, listed 0, marks 0" << "";

    QTest::newRow("Shift+F8 fresh: nothing") << "fresh" << int(Qt::Key_F8) << shift << "24"
                                             << "idle at 0, showing 0, status '', lines 0, listed 0, marks 0" << "";
    QTest::newRow("Shift+F8 idle: a step back through the last run")
        << "idle" << int(Qt::Key_F8) << shift << "24" << "idle at 282, showing 281, status 'Krok 281 z 282 (späť)', lines 512, listed 14, marks 0" << "";
    QTest::newRow("Shift+F8 idle, an earlier step shown: one more")
        << "idle, back" << int(Qt::Key_F8) << shift << "24" << "idle at 282, showing 278, status 'Krok 278 z 282 (späť)', lines 64, listed 13, marks 0" << "";
    QTest::newRow("Shift+F8 running: nothing") << "running" << int(Qt::Key_F8) << shift << "24"
                                               << "running at 5, showing 5, status '', lines 32, listed 0, marks 0" << "";
    QTest::newRow("Shift+F8 paused: a step back")
        << "paused" << int(Qt::Key_F8) << shift << "24" << "paused at 5, showing 4, status 'Krok 4 z 282 (späť)', lines 16, listed 0, marks 0" << "";

    QTest::newRow("Ctrl+F2 idle: nothing") << "idle" << int(Qt::Key_F2) << control << "24"
                                           << "idle at 282, showing 282, status '', lines 1024, listed 14, marks 0" << "";
    QTest::newRow("Ctrl+F2 running: STOP") << "running" << int(Qt::Key_F2) << control << "24"
                                           << "stopping at 5, showing 5, status '', lines 32, listed 0, marks 0" << "";
    QTest::newRow("Ctrl+F2 paused: nothing") << "paused" << int(Qt::Key_F2) << control << "24"
                                             << "paused at 5, showing 5, status 'Krok 5 z 282', lines 32, listed 0, marks 0" << "";

    QTest::newRow("F5 idle: nothing") << "idle" << int(Qt::Key_F5) << none << "24"
                                      << "idle at 282, showing 282, status '', lines 1024, listed 14, marks 0" << "";
    QTest::newRow("F5 running: a breakpoint on the red line")
        << "running" << int(Qt::Key_F5) << none << "24" << "running at 5, showing 5, status '', lines 32, listed 0, marks 32" << "";
    QTest::newRow("F5 paused: a breakpoint on the red line")
        << "paused" << int(Qt::Key_F5) << none << "24" << "paused at 5, showing 5, status 'Krok 5 z 282', lines 32, listed 0, marks 32" << "";

    QTest::newRow("F1 idle: the help") << "idle" << int(Qt::Key_F1) << none << "24"
                                       << "idle at 282, showing 282, status '', lines 1024, listed 14, marks 0, help" << "";
    QTest::newRow("F1 running: the help, the run goes on")
        << "running" << int(Qt::Key_F1) << none << "24" << "running at 5, showing 5, status '', lines 32, listed 0, marks 0, help" << "";
    QTest::newRow("F1 paused: the help") << "paused" << int(Qt::Key_F1) << none << "24"
                                         << "paused at 5, showing 5, status 'Krok 5 z 282', lines 32, listed 0, marks 0, help" << "";
}

// Brings the window into the state named (fresh: never run; idle: after a run of 24; idle, back:
// the same with step 279 shown; running: a run of 24 at 1500 ms a step, at step 5; paused: the
// same paused for longer than the step), presses the key there and describes the window 300 ms
// (virtual) later. Then it lets every hold go at full speed until the window is idle.
void TestTeaching::keys()
{
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, number);
    QFETCH(QString, expected);
    QFETCH(QString, box);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    ModalAnswerer answerer;
    if (state.startsWith(QStringLiteral("idle"))) {
        form.TrackBar1->SetPosition(0);
        form.Button3->click();
    }
    if (state == QStringLiteral("idle, back")) {
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(&form, Qt::Key_F8, Qt::ShiftModifier);
    }
    form.TrackBar1->SetPosition(3000);
    form.Edit1->SetText(number);

    enum { Setup, Settle, Press, Look, Release, Done } phase = state == "running" || state == "paused" ? Setup : Press;
    std::uint64_t mark = 0;
    QString seen;
    fixture.StepEveryMillisecond();
    fixture.clock.OnSleep = [&] {
        const std::uint64_t now = fixture.clock.Slept();
        switch (phase) {
        case Setup:
            if (form.Run().LiveStep() == 5) {
                if (state == "paused")
                    PostClick(form.Button2);
                mark = now;
                phase = Settle;
            }
            break;
        case Settle:
            if (now >= mark + (state == "paused" ? 2000 : 300))
                phase = Press;
            break;
        case Press:
            PostKey(&form, key, Qt::KeyboardModifiers(modifiers));
            mark = now;
            phase = Look;
            break;
        case Look:
            if (now >= mark + 300) {
                seen = Describe(form);
                form.TrackBar1->SetPosition(0);
                phase = Release;
            }
            break;
        case Release:
            if (HelpWindow *help = HelpBox(form))
                help->close();
            if (form.Timer1->Enabled())
                form.Button2->click();
            if (form.Button3->Enabled())
                phase = Done;
            break;
        case Done:
            break;
        }
    };
    if (phase == Setup)
        form.Button3->click();
    while (phase != Done && fixture.clock.Slept() < 10'000'000) {
        Application->ProcessMessages();
        Sleep(1);
    }

    QCOMPARE(seen, expected);
    QCOMPARE(phase, Done);
    if (box.isEmpty())
        QCOMPARE(answerer.Boxes().size(), std::size_t(0));
    else
        QCOMPARE(answerer.Boxes(), std::vector<ModalAnswerer::Box>{ModalAnswerer::ErrorBox(box)});
}

void TestTeaching::keysActWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the number field") << "Edit1";
    QTest::newRow("the slider") << "TrackBar1";
    QTest::newRow("RUN") << "Button3";
    QTest::newRow("the list") << "ListBox1";
    QTest::newRow("the grid") << "StringGrid1";
}

// Window-wide keys: F8 starts a held run whichever control has the focus, and the field and the
// slider still take the keys they need.
void TestTeaching::keysActWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.ListBox1->SetVisible(true);
    form.StringGrid1->SetVisible(true);
    auto *control = form.findChild<QWidget *>(focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    Driver driver(fixture);
    QString held;
    driver.When([&] { return HeldAt(form, 1) && form.Run().Total(); }, [&] {
        held = Describe(form);
        form.TrackBar1->SetPosition(0);
        PostKey(&form, Qt::Key_F9);
    });
    form.Edit1->SetText(QStringLiteral("3"));
    PostKey(&form, Qt::Key_F8);
    Application->ProcessMessages();
    QCOMPARE(held, QStringLiteral("paused at 1, showing 1, status 'Krok 1 z %1', lines 2, listed 0, marks 0").arg(TotalOf(3)));
    QVERIFY(driver.Done());
    QCOMPARE(form.ListBox1->Count(), 3);

    form.Edit1->setFocus();
    QTest::keyClicks(form.Edit1, QStringLiteral("7"));
    QCOMPARE(form.Edit1->Text(), QStringLiteral("37"));
    form.TrackBar1->setFocus();
    QTest::keyClick(form.TrackBar1, Qt::Key_End);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("3000"));
}

void TestTeaching::tooltipsNameTheKeys()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(form.Button3->toolTip().contains(QStringLiteral("F9")));
    QVERIFY(form.Button3->toolTip().contains(QStringLiteral("F8")));
    QVERIFY(form.Button2->toolTip().contains(QStringLiteral("F8")));
    QVERIFY(form.Button2->toolTip().contains(QStringLiteral("F9")));
    QVERIFY(form.Button5->toolTip().contains(QStringLiteral("Ctrl+F2")));
}

// One small box, not modal, lists every key of the table with its Slovak text; OK or Escape
// closes it and gives the keys back to the window; asked again while open it stays one box.
void TestTeaching::helpListsEveryKey()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    HelpWindow *help = HelpBox(form);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->windowTitle(), QStringLiteral("Klávesy"));
    QCOMPARE(help->findChildren<QPushButton *>().size(), 1);
    const QString text = help->Text->toPlainText();
    for (const CommandTable::Row &row : CommandTable::kRows) {
        QVERIFY2(text.contains(QString::fromLatin1(row.keys[0])), row.keys[0]);
        QVERIFY2(text.contains(QString::fromUtf8(row.label)), row.label);
    }
    QVERIFY(text.contains(QStringLiteral("bod prerušenia")));

    form.RunCommand(CommandTable::Command::Help);
    QCOMPARE(form.findChildren<HelpWindow *>().size(), 1);

    QPointer<HelpWindow> open = help;
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!open || !open->isVisible());
    // The window is active again, so its keys act without a click on it first.
    QTRY_COMPARE(QApplication::activeWindow(), &form);

    form.RunCommand(CommandTable::Command::Help);
    QVERIFY(HelpBox(form)->isVisible());
    open = HelpBox(form);
    open->OkButton->click();
    QTRY_VERIFY(!open || !open->isVisible());
}

// F8 from idle prepares as RUN does, shows the first step (line 1, the header and the row of
// i = 1) and holds there, in the paused state of the buttons, for as long as nobody acts.
void TestTeaching::stepFromIdleHoldsAfterTheFirstStep()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    Driver driver(fixture);
    QString first;
    QString unknownTotal;
    QString later;
    driver.When([&] { return HeldAt(form, 1); }, [&] { unknownTotal = form.Label1->Caption(); })
        .When([&] { return form.Run().Total().has_value(); }, [&] {
            first = WindowText::Shown(form).Text();
            QVERIFY(form.Panel2->Visible() && form.StringGrid1->Visible() && form.ListBox1->Visible());
            QCOMPARE(form.Button2->Caption(), QStringLiteral("PLAY"));
            QVERIFY(form.Button2->Enabled());
            QVERIFY(!form.Button5->Enabled());
            QVERIFY(!form.Button3->Enabled());
            QCOMPARE(form.Label1->Caption(), StepStatus(1, 24));
        })
        .After(3'600'000, [&] { later = Describe(form); })
        .When([] { return true; }, [&] {
            form.TrackBar1->SetPosition(0);
            form.Button2->click();
        });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(unknownTotal, QStringLiteral("Krok 1"));
    QCOMPARE(first, WindowText::Recorded(24, 1).Text());
    QCOMPARE(first, QStringLiteral("L1 r2 |i,cifra,poccif,pocdel |1,,, []"));
    QCOMPARE(later, QStringLiteral("paused at 1, showing 1, status 'Krok 1 z 282', lines 2, listed 0, marks 0"));
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(form.Label1->Caption(), QString());
}

void TestTeaching::stepWhilePausedTakesOneStep_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("at full speed") << 0;
    QTest::newRow("at 750 ms a step") << 1500;
    QTest::newRow("at 1500 ms a step") << 3000;
}

// Each F8 while paused shows exactly the next step, soon, whatever the slider says, and holds.
void TestTeaching::stepWhilePausedTakesOneStep()
{
    QFETCH(int, position);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(position);
    form.Edit1->SetText(QStringLiteral("12"));
    const int last = 30; // across numbers 1 to 4
    Driver driver(fixture);
    QStringList seen;
    QStringList expected;
    std::uint64_t pressedAt = 0;
    std::uint64_t slowest = 0;
    for (int step = 1; step <= last; ++step) {
        expected << WindowText::Recorded(12, step).Text() + QStringLiteral(" ") + StepStatus(step, 12);
        driver.When([&form, step] { return HeldAt(form, step) && form.Run().Total(); }, [&, step] {
            if (step > 1)
                slowest = std::max(slowest, fixture.clock.Slept() - pressedAt);
            seen << WindowText::Shown(form).Text() + QStringLiteral(" ") + form.Label1->Caption();
        });
        if (step < last) {
            driver.After(200, [&] {
                pressedAt = fixture.clock.Slept();
                PostKey(&form, Qt::Key_F8);
            });
        }
    }
    driver.After(5000, [&] { seen << Describe(form); }).When([] { return true; }, [&] {
        form.TrackBar1->SetPosition(0);
        form.Button2->click();
    });
    expected << QStringLiteral("paused at 30, showing 30, status 'Krok 30 z %1', lines 8, listed 3, marks 0").arg(TotalOf(12));
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(seen, expected);
    // The hold's slice runs out, then the step shows at once; the slider's 1500 ms never count.
    QVERIFY2(slowest <= TForm1::kPauseSlice + 10, qPrintable(QString::number(slowest)));
}

void TestTeaching::stepWhileRunningHoldsAtTheEndOfTheStep_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pressAfterMs"); // into step 20's wait
    QTest::newRow("at 750 ms a step, early in the step") << 1500 << 10;
    QTest::newRow("at 750 ms a step, late in the step") << 1500 << 700;
    QTest::newRow("at 50 ms a step: before the pause timer's first tick") << 100 << 10;
}

// F8 while running holds the run at the end of the step shown when it was pressed, as if PAUSE
// had been clicked then, even where PAUSE's timer would tick too late.
void TestTeaching::stepWhileRunningHoldsAtTheEndOfTheStep()
{
    QFETCH(int, position);
    QFETCH(int, pressAfterMs);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(position);
    Driver driver(fixture);
    QString held;
    driver.When([&] { return form.Run().LiveStep() == 20; }, [] {})
        .After(std::uint64_t(pressAfterMs), [&] { PostKey(&form, Qt::Key_F8); })
        .After(2000, [&] { held = Describe(form) + QStringLiteral(" ") + WindowText::Shown(form).Text(); })
        .When([] { return true; }, [&] {
            form.TrackBar1->SetPosition(0);
            form.Button2->click();
        });
    form.Button3->click();

    QVERIFY(driver.Done());
    QCOMPARE(held, QStringLiteral("paused at 20, showing 20, status 'Krok 20 z 282', lines 4, listed 2, marks 0 ") + WindowText::Recorded(24, 20).Text());
    QCOMPARE(form.ListBox1->Count(), 14);
}

// The largest n: about 10^11 steps. The status says "Krok 1" at once, and the total as soon as it
// is counted, a slice at a time while the window goes on; PLAY clears it.
void TestTeaching::stepCounterOfTheLargestRun()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    const int largest = std::numeric_limits<std::int32_t>::max();
    form.Edit1->SetText(QString::number(largest));
    Driver driver(fixture);
    QString atOnce;
    QString counted;
    QString running;
    int pollsUntilCounted = 0;
    driver.When([&] { return HeldAt(form, 1); }, [&] { atOnce = form.Label1->Caption(); })
        .When([&] { return ++pollsUntilCounted, form.Run().Total().has_value(); }, [&] {
            counted = form.Label1->Caption();
            PostKey(&form, Qt::Key_F9);
        })
        .After(5000, [&] {
            running = Describe(form);
            PostKey(&form, Qt::Key_F2, Qt::ControlModifier);
        });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(atOnce, QStringLiteral("Krok 1"));
    QCOMPARE(counted, QStringLiteral("Krok 1 z %1").arg(TotalOf(largest)));
    QVERIFY(TotalOf(largest) > std::int64_t(1) << 36);
    QVERIFY2(pollsUntilCounted > 10, qPrintable(QString::number(pollsUntilCounted))); // spread over the loop
    QVERIFY(running.startsWith(QStringLiteral("running at ")));
    QVERIFY(running.contains(QStringLiteral("status ''")));
    QCOMPARE(form.Label1->Caption(), kStopped);
}

void TestTeaching::goingBackShowsTheRecordedStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("live"); // the step the run is held at
    QTest::addColumn<int>("back"); // Shift+F8 this often, then F8 back to the live step
    QTest::newRow("within the first number") << 24 << 8 << 5;
    QTest::newRow("across a number's boundary") << 24 << 13 << 6;
    QTest::newRow("down to step 1, and no further") << 24 << 12 << 13;
    QTest::newRow("across a found number's line 9") << 24 << 40 << 25;
    QTest::newRow("the two rows of 10") << 10 << 94 << 14;
}

// Each Shift+F8 shows the step before as the run showed it (every grid row and cell, the list, the
// red line) and says so; each F8 goes forward through the same steps without work, and at the
// live step F8 takes a real new step. The live grid and list stay as the run left them.
void TestTeaching::goingBackShowsTheRecordedStep()
{
    QFETCH(int, n);
    QFETCH(int, live);
    QFETCH(int, back);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    // The grid's table follows every change of what it shows, checked by Qt's own model tester.
    QAbstractItemModelTester tester(form.StringGrid1->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    form.Edit1->SetText(QString::number(n));
    Driver driver(fixture);
    StepTo(driver, form, 1, live);

    QStringList seen;
    QStringList expected;
    const auto look = [&] {
        seen << WindowText::Shown(form).Text() + QStringLiteral(" ") + form.Label1->Caption() + QStringLiteral(" ") + WindowText::Live(form).Text();
    };
    const QString liveState = WindowText::Recorded(n, live).Text();
    for (int k = 1; k <= back; ++k) {
        const int step = std::max(live - k, 1);
        expected << WindowText::Recorded(n, step).Text() + QStringLiteral(" ") + StepStatus(step, n, step < live) + QStringLiteral(" ") + liveState;
        driver.When([&] { return HeldAt(form, live); }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
            .When([] { return true; }, look);
    }
    // Forward as far as it went back: at the live step every F8 takes a real step.
    const int forward = live - std::max(live - back, 1);
    for (int k = 1; k <= forward; ++k) {
        const int step = std::max(live - back, 1) + k;
        expected << WindowText::Recorded(n, step).Text() + QStringLiteral(" ") + StepStatus(step, n, step < live) + QStringLiteral(" ") + liveState;
        driver.When([] { return true; }, [&] { PostKey(&form, Qt::Key_F8); }).When([] { return true; }, look);
    }
    // At the live step: a real step.
    expected << WindowText::Recorded(n, live + 1).Text() + QStringLiteral(" ") + StepStatus(live + 1, n) + QStringLiteral(" ") + WindowText::Recorded(n, live + 1).Text();
    driver.When([] { return true; }, [&] { PostKey(&form, Qt::Key_F8); })
        .When([&] { return HeldAt(form, live + 1); }, look)
        .When([] { return true; }, [&] {
            form.TrackBar1->SetPosition(0);
            form.Button2->click();
        });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(seen, expected);
    QCOMPARE(WindowText::Live(form).Text(), WindowText::Recorded(n, TotalOf(n)).Text());
}

// PLAY (F9) while an earlier step is shown returns to the live step first, then the run goes on
// from there to its normal end.
void TestTeaching::playFromAnEarlierStep()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    Driver driver(fixture);
    StepTo(driver, form, 1, 12);
    QString atPlay;
    driver.When([&] { return HeldAt(form, 12); }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([] { return true; }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([] { return true; }, [&] { PostKey(&form, Qt::Key_F9); })
        .When([] { return true; }, [&] {
            atPlay = Describe(form) + QStringLiteral(" ") + WindowText::Shown(form).Text();
            form.TrackBar1->SetPosition(0);
        });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(atPlay, QStringLiteral("running at 12, showing 12, status '', lines 8, listed 1, marks 0 ") + WindowText::Recorded(24, 12).Text());
    QCOMPARE(WindowText::Shown(form).Text(), WindowText::Recorded(24, 282).Text());
    QCOMPARE(WindowText::Live(form).Text(), WindowText::Recorded(24, 282).Text());
    QCOMPARE(form.Label1->Caption(), QString());
}

void TestTeaching::afterTheRunsEnd_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("a normal end") << false;
    QTest::newRow("a stopped run") << true;
}

// After a run, Shift+F8 goes back through it and F8 forward up to its end, which shows the end's
// status line again; then F8 starts a new run, held at its first step.
void TestTeaching::afterTheRunsEnd()
{
    QFETCH(bool, stop);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    Driver driver(fixture);
    if (stop)
        driver.When([&] { return form.Run().LiveStep() == 100; }, [&] { PostClick(form.Button5); });
    form.Button3->click();
    QVERIFY(driver.Done());
    // STOP during 11's line 6: the run stops at 11's next line 3, which has no step.
    const std::int64_t last = form.Run().LiveStep();
    if (stop)
        QVERIFY2(last >= 100 && last < 102, qPrintable(QString::number(last)));
    else
        QCOMPARE(last, std::int64_t(282));
    const QString end = Describe(form);
    const QString endShown = WindowText::Shown(form).Text();

    // A stop has no step of its own: the first step back is the last step the run took.
    const std::int64_t firstBack = stop ? last : last - 1;
    for (std::int64_t step = firstBack; step > firstBack - 4; --step) {
        QTest::keyClick(&form, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(WindowText::Shown(form).Text(), WindowText::Recorded(24, step).Text());
        QCOMPARE(form.Label1->Caption(), QStringLiteral("Krok %1 z %2 (späť)").arg(step).arg(last));
    }
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(&form, Qt::Key_F8);
    QCOMPARE(Describe(form), end);
    QCOMPARE(WindowText::Shown(form).Text(), endShown);
    QCOMPARE(form.Label1->Caption(), stop ? kStopped : QString());
    QCOMPARE(RedLines(form), stop ? 1u << Listing::InnerTest : 1u << Listing::OuterEnd);

    QString held;
    driver.When([&] { return HeldAt(form, 1) && form.Run().Total(); }, [&] {
        held = Describe(form);
        form.Button2->click();
    });
    QTest::keyClick(&form, Qt::Key_F8);
    QVERIFY(driver.Done());
    QCOMPARE(held, QStringLiteral("paused at 1, showing 1, status 'Krok 1 z 282', lines 2, listed 0, marks 0"));
}

// Closing while an earlier step is shown is closing while paused: the box, the live step shown
// behind it, the run's stop, the program's end.
void TestTeaching::closingWhileAnEarlierStepIsShown()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    ModalAnswerer answerer;
    QString behindTheBox;
    answerer.WhileShown = [&] { behindTheBox = WindowText::Shown(form).Text(); };
    Driver driver(fixture);
    StepTo(driver, form, 1, 12);
    driver.When([&] { return HeldAt(form, 12); }, [&] { PostKey(&form, Qt::Key_F8, Qt::ShiftModifier); })
        .When([] { return true; }, [&] { PostClose(&form); });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(behindTheBox, WindowText::Recorded(24, 12).Text());
    QCOMPARE(form.Label1->Caption(), kStopped);
    QVERIFY(Application->Terminated());
}

void TestTeaching::breakpoints_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("holds");
    QTest::newRow("a click on line 9: each number found") << "click" << 9 << 24 << true;
    QTest::newRow("a click in the margin beside line 9") << "margin" << 9 << 24 << true;
    QTest::newRow("clicked twice: off") << "click twice" << 9 << 24 << false;
    QTest::newRow("line 6, also where it stays red for pocdel") << "click" << 6 << 10 << true;
    QTest::newRow("line 3, the stop test") << "click" << 3 << 12 << true;
}

// A breakpoint holds the run after every step that shows its line red, as F8 does, and stays for
// the next run.
void TestTeaching::breakpoints()
{
    QFETCH(QString, how);
    QFETCH(int, line);
    QFETCH(int, number);
    QFETCH(bool, holds);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.Edit1->SetText(QStringLiteral("0")); // a run shows the listing
    form.TrackBar1->SetPosition(0);
    form.Button3->click();

    TLabel *label = form.ListingLine(Listing::Line(line));
    const QPoint press = how == "margin" ? QPoint(3, label->Top() + label->Height() / 2) : QPoint(label->Left() + 40, label->Top() + 5);
    QTest::mouseClick(form.Panel2, Qt::LeftButton, Qt::NoModifier, press);
    if (how == "click twice")
        QTest::mouseClick(form.Panel2, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(form.Run().HasBreakpoint(Listing::Line(line)), holds);

    TraceRecorder trace;
    DigitTrace::Run(number, trace);
    QList<std::int64_t> expected;
    for (std::size_t k = 0; k < trace.HighlightsAtWaits().size(); ++k) {
        if (holds && trace.HighlightsAtWaits()[k].Has(Listing::Line(line)))
            expected << std::int64_t(k) + 1;
    }
    QVERIFY(!holds || !expected.isEmpty());

    form.Edit1->SetText(QString::number(number));
    form.TrackBar1->SetPosition(1500);
    for (int run = 1; run <= 2; ++run) {
        QList<std::int64_t> heldAt;
        bool exact = true;
        fixture.clock.OnSleep = [&] {
            if (form.Timer1->Enabled() && (heldAt.isEmpty() || heldAt.last() != form.Run().LiveStep())) {
                heldAt << form.Run().LiveStep();
                exact &= WindowText::Shown(form).Text() == WindowText::Recorded(number, heldAt.last()).Text()
                    && form.Label1->Caption() == StepStatus(heldAt.last(), number) && !form.Button5->Enabled();
                PostKey(&form, Qt::Key_F9);
            }
        };
        form.Button3->click();
        QCOMPARE(heldAt, expected);
        QVERIFY(exact);
        QCOMPARE(WindowText::Live(form).Text(), WindowText::Recorded(number, TotalOf(number)).Text());
    }
}

// The marker: a dot in the listing's margin beside the line, outside its bar, which looks the same
// with the breakpoint or without, red or plain.
void TestTeaching::breakpointMarker()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.Panel2->SetVisible(true);
    TLabel *line9 = form.ListingLine(Listing::Result);
    const QPoint dot(line9->Left() / 2, line9->Top() + line9->Height() / 2);

    for (TColor color : {clBtnFace, clRed}) {
        form.ShowListing(color == clRed ? Listing::LineSet{Listing::Result} : Listing::LineSet{});
        const QImage without = form.Panel2->grab().toImage();
        form.ToggleBreakpoint(Listing::Result);
        const QImage with = form.Panel2->grab().toImage();
        form.ToggleBreakpoint(Listing::Result);

        QCOMPARE(without.pixelColor(dot), ToQColor(clBtnFace));
        const QColor marker = with.pixelColor(dot);
        QVERIFY2(marker.red() + marker.green() + marker.blue() < 200, qPrintable(marker.name()));
        QCOMPARE(with.copy(line9->geometry()), without.copy(line9->geometry()));
        QCOMPARE(with.copy(0, 0, with.width(), line9->Top()), without.copy(0, 0, without.width(), line9->Top()));
    }
}

// A screen reader hears the breakpoint beside the current line, and the status line's message.
void TestTeaching::screenReadersHearBreakpointsAndStatus()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QAccessibleInterface *status = QAccessible::queryAccessibleInterface(form.Label1);
    QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Stav programu"));
    TLabel *line9 = form.ListingLine(Listing::Result);

    form.Panel2->SetVisible(true);
    QTest::mouseClick(line9, Qt::LeftButton);
    QCOMPARE(line9->accessibleDescription(), QStringLiteral("bod prerušenia"));

    QStringList heard;
    Driver driver(fixture);
    driver.When([&] { return HeldAt(form, 9); }, [&] {
              heard << line9->accessibleDescription() << status->text(QAccessible::Name);
              PostKey(&form, Qt::Key_F5);
          })
        .When([] { return true; }, [&] {
            heard << line9->accessibleDescription();
            form.TrackBar1->SetPosition(0);
            PostKey(&form, Qt::Key_F9);
        })
        .When([&] { return form.Run().LiveStep() == 30; }, [&] { PostClick(form.Button5); });
    form.Button3->click();

    QVERIFY(driver.Done());
    QCOMPARE(heard, (QStringList{QStringLiteral("práve sa vykonáva, bod prerušenia"), StepStatus(9, 24),
                                 QStringLiteral("práve sa vykonáva")}));
    QCOMPARE(status->text(QAccessible::Name), kStopped);
}

void TestTeaching::aClickHitsTheLineAsShown_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : {100, 150, 200, 300})
        QTest::addRow("at %d %%", zoom) << zoom;
}

// At every zoom a click on a line, or in the margin beside it, toggles that line's breakpoint and
// no other: the press is in the panel's pixels as shown.
void TestTeaching::aClickHitsTheLineAsShown()
{
    QFETCH(int, zoom);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(zoom);
    QVERIFY(ShowActive(&form));
    form.Edit1->SetText(QStringLiteral("0")); // a run shows the listing
    form.TrackBar1->SetPosition(0);
    form.Button3->click();
    for (int line = 1; line <= Listing::kLines; ++line) {
        const QRect shown = form.ListingLine(Listing::Line(line))->geometry();
        for (const QPoint press : {QPoint(shown.left() + shown.width() / 3, shown.top() + 1),
                                   QPoint(zoom * 3 / 100, shown.bottom() - 1)}) {
            QTest::mouseClick(form.Panel2, Qt::LeftButton, Qt::NoModifier, press);
            QCOMPARE(Marks(form), 1u << line);
            QTest::mouseClick(form.Panel2, Qt::LeftButton, Qt::NoModifier, press);
            QCOMPARE(Marks(form), 0u);
        }
    }
}

void TestTeaching::everyPressIsOneStep_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("apart"); // ms between two presses
    QTest::newRow("ten presses 10 ms apart") << 10 << 10;
    QTest::newRow("ten presses 5 ms apart") << 10 << 5;
    QTest::newRow("ten presses at once") << 10 << 0;
    QTest::newRow("held down: the key repeats 30 times a second") << 40 << 33;
}

// Paused at the slowest speed, every F8 takes one step and every Shift+F8 goes back one, however
// quickly they come: a press while the step granted before is carried out counts too.
void TestTeaching::everyPressIsOneStep()
{
    QFETCH(int, presses);
    QFETCH(int, apart);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(3000);
    const auto pressAll = [&](Qt::KeyboardModifiers modifiers) {
        const std::uint64_t now = fixture.clock.Slept();
        for (int press = 0; press < presses; ++press)
            fixture.clock.At(now + 1 + std::uint64_t(press * apart), [&form, modifiers] { PostKey(&form, Qt::Key_F8, modifiers); });
    };
    QString forward;
    QString back;
    Driver driver(fixture);
    driver.When([&] { return HeldAt(form, 1); }, [&] { pressAll(Qt::NoModifier); })
        .After(std::uint64_t(presses * apart) + 2000, [&] {
            forward = QStringLiteral("%1 at %2").arg(form.Timer1->Enabled() ? "paused" : "not paused").arg(form.Run().LiveStep());
            pressAll(Qt::ShiftModifier);
        })
        .After(std::uint64_t(presses * apart) + 2000, [&] {
            back = QStringLiteral("%1 showing %2").arg(form.Timer1->Enabled() ? "paused" : "not paused").arg(form.Run().ShownStep());
            form.TrackBar1->SetPosition(0);
            form.Button2->click();
        });
    QTest::keyClick(&form, Qt::Key_F8);

    QVERIFY(driver.Done());
    QCOMPARE(forward, QStringLiteral("paused at %1").arg(1 + presses));
    QCOMPARE(back, QStringLiteral("paused showing 1"));
    QCOMPARE(form.ListBox1->Count(), 14);
}

// Steps granted beyond the run's last step go with the run: they start nothing after it.
void TestTeaching::pressesBeyondTheRunsEndDoNothing()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.Edit1->SetText(QStringLiteral("1")); // ten steps
    Driver driver(fixture);
    driver.When([&] { return HeldAt(form, 1); }, [&] {
        for (int press = 0; press < 20; ++press)
            PostKey(&form, Qt::Key_F8);
    });
    QTest::keyClick(&form, Qt::Key_F8);
    QVERIFY(driver.Done());
    Settle();
    QVERIFY(form.Button3->Enabled());
    QCOMPARE(form.Run().LiveStep(), std::int64_t(10));
    QCOMPARE(form.ListBox1->Count(), 1);
    QCOMPARE(form.Label1->Caption(), QString());
}

QTEST_MAIN(TestTeaching)
#include "tst_teaching.moc"
