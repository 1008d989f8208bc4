#include "support/FormFixture.h"
#include "support/WindowText.h"
#include "support/ModalAnswerer.h"

#include "DigitTrace.h"
#include "StoredLayout.h"
#include "TraceRecorder.h"

#include <QTest>

static const QString kStopped = QStringLiteral("Program bol predčasne ukončený...");

// The 1-based index of the first wait after wait `after` at which line 3 is red, or 0 if none.
static int NextLineThreeWait(int n, int after)
{
    TraceRecorder trace;
    DigitTrace::Run(n, trace);
    const auto &highlights = trace.HighlightsAtWaits();
    for (std::size_t k = std::size_t(after); k < highlights.size(); ++k) {
        if (highlights[k].Has(Listing::InnerTest))
            return int(k) + 1;
    }
    return 0;
}

class TestPauseStopClose : public QObject
{
    Q_OBJECT

private slots:
    void stopEndsAtTheNextLoopTest_data();
    void stopEndsAtTheNextLoopTest();
    void pauseHoldsTheRun_data();
    void pauseHoldsTheRun();
    void sliderMovedWhilePausedAppliesAfter();
    void closing_data();
    void closing();
};

void TestPauseStopClose::stopEndsAtTheNextLoopTest_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("clickWait"); // STOP is clicked during this wait
    QTest::newRow("first number, line 1") << 24 << 1;
    QTest::newRow("one-digit number, its digit's line 4") << 24 << 4;
    QTest::newRow("one-digit number, line 9") << 24 << 9;
    QTest::newRow("two-digit number, first digit") << 24 << 92;
    QTest::newRow("two-digit number, last digit") << 24 << 100;
    QTest::newRow("last number, line 2") << 5 << 38;
    QTest::newRow("last number past its last test ends normally") << 5 << 40;
}

void TestPauseStopClose::stopEndsAtTheNextLoopTest()
{
    QFETCH(int, n);
    QFETCH(int, clickWait);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QString::number(n));
    bool pauseDisabledAtOnce = false;
    if (clickWait == 1)
        PostClick(form.Button5);
    fixture.clock.OnSleep = [&] {
        const std::uint64_t wait = fixture.clock.SleepCalls();
        if (clickWait > 1 && wait == std::uint64_t(clickWait - 1))
            PostClick(form.Button5);
        if (wait == std::uint64_t(clickWait))
            pauseDisabledAtOnce = !form.Button2->Enabled() && form.Button5->Enabled();
    };
    form.Button3->click();

    QVERIFY(pauseDisabledAtOnce);
    const int stopAt = NextLineThreeWait(n, clickWait);
    QVERIFY(form.Button3->Enabled());
    QVERIFY(!form.Button2->Enabled());
    QVERIFY(!form.Button5->Enabled());
    if (stopAt) {
        QCOMPARE(int(fixture.clock.SleepCalls()), stopAt - 1);
        QVERIFY(stopAt - 1 - clickWait <= 9);
        QCOMPARE(form.Label1->Caption(), kStopped);
        QCOMPARE(RedLines(form), 1u << 3);
    } else {
        TraceRecorder trace;
        DigitTrace::Run(n, trace);
        QCOMPARE(int(fixture.clock.SleepCalls()), int(trace.Waits()));
        QCOMPARE(form.Label1->Caption(), QString());
        QCOMPARE(RedLines(form), 1u << 10);
    }
}

void TestPauseStopClose::pauseHoldsTheRun_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("a second") << 1000;
    QTest::newRow("a minute") << 60'000;
    QTest::newRow("an hour") << 3'600'000;
}

// From the first tick until PLAY nothing moves and no wait of the run completes, however long;
// the nesting stays as deep as for a short pause; PLAY resumes within about 100 ms.
void TestPauseStopClose::pauseHoldsTheRun()
{
    QFETCH(int, pauseMs);
    const std::uint64_t pauseAt = 2000;
    const std::uint64_t playAt = pauseAt + 100 + std::uint64_t(pauseMs);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QString heldScreen;
    bool movedWhileHeld = false;
    bool pausedButtons = true;
    int deepest = 0;
    std::uint64_t resumedAt = 0;
    fixture.clock.At(pauseAt, [&] { PostClick(form.Button2); });
    fixture.clock.At(playAt, [&] { PostClick(form.Button2); });
    // The clock stops at every millisecond after PLAY, so the step that moves the run is seen at
    // its moment rather than at the end of the wait after it.
    for (std::uint64_t moment = playAt + 1; moment <= playAt + 200; ++moment)
        fixture.clock.At(moment, [] {});
    fixture.clock.OnSleep = [&] {
        const std::uint64_t now = fixture.clock.Slept();
        if (now > pauseAt + 101 && now <= playAt) {
            if (heldScreen.isEmpty())
                heldScreen = WindowText::Shown(form).LastRowText();
            movedWhileHeld |= WindowText::Shown(form).LastRowText() != heldScreen;
            pausedButtons &= form.Button2->Caption() == QStringLiteral("PLAY") && !form.Button5->Enabled()
                && form.Timer1->Enabled();
            deepest = std::max(deepest, Application->DispatchDepth());
        }
        if (now > playAt && !resumedAt && WindowText::Shown(form).LastRowText() != heldScreen)
            resumedAt = now;
    };
    form.Button3->click();

    QVERIFY(!heldScreen.isEmpty());
    QVERIFY(!movedWhileHeld);
    QVERIFY(pausedButtons);
    QCOMPARE(deepest, 2); // the run, and one pause hold inside it
    QVERIFY(resumedAt > playAt);
    // PLAY is handled as it arrives (1 ms); the hold's wait (up to 100 ms) runs out, the run's
    // held wait is over by then, and the next step shows at once.
    QVERIFY2(resumedAt - playAt <= 102, qPrintable(QString::number(resumedAt - playAt)));
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(RedLines(form), 1u << 10);
}

void TestPauseStopClose::sliderMovedWhilePausedAppliesAfter()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    fixture.clock.At(1000, [&] { PostClick(form.Button2); });
    fixture.clock.At(5000, [&] { PostAction([&] { QTest::keyClick(form.TrackBar1, Qt::Key_Home); }); });
    fixture.clock.At(6000, [&] { PostClick(form.Button2); });
    form.Button3->click();
    QCOMPARE(form.Label17->Caption(), QStringLiteral("0"));
    QCOMPARE(form.ListBox1->Count(), 14);
    // The wait under way when PLAY came ends on its next check; the 280 that follow last 1 ms each.
    QVERIFY2(fixture.clock.Slept() <= 6000 + 100 + 281, qPrintable(QString::number(fixture.clock.Slept())));
}

void TestPauseStopClose::closing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("box");
    QTest::newRow("idle: no box, ends at once") << "idle" << false;
    QTest::newRow("running: box, then hurries") << "running" << true;
    QTest::newRow("paused: box, pause ended") << "paused" << true;
    QTest::newRow("stopping: no box, ends at the stop") << "stopping" << false;
}

void TestPauseStopClose::closing()
{
    QFETCH(QString, state);
    QFETCH(bool, box);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.show();
    ModalAnswerer answerer;
    QPointer<QWidget> window = &form;
    std::uint64_t closedAt = 0;
    const std::uint64_t closeAt = 5000;
    fixture.clock.At(2000, [&] {
        if (state == "paused")
            PostClick(form.Button2);
        if (state == "stopping")
            PostClick(form.Button5);
    });
    fixture.clock.At(closeAt, [&] {
        PostClose(&form);
        closedAt = fixture.clock.Slept();
    });
    answerer.WhileShown = [&] {
        QVERIFY(!Application->Terminated());
        QCOMPARE(form.Label17->Caption(), QStringLiteral("0"));
        QVERIFY(!form.Timer1->Enabled());
    };

    if (state == "idle") {
        PostClose(&form);
        Application->ProcessMessages();
        Application->ProcessMessages();
    } else {
        form.Button3->click();
        QCOMPARE(form.Label1->Caption(), kStopped);
        QCOMPARE(RedLines(form), 1u << 3);
        if (box) {
            // With the speed at 0 the run hurries to its next loop test after the wait under way.
            QCOMPARE(form.TrackBar1->Position(), 0);
            QVERIFY2(fixture.clock.Slept() - closedAt <= 750 + 9, qPrintable(QString::number(fixture.clock.Slept())));
        } else {
            QCOMPARE(form.TrackBar1->Position(), 1500);
        }
    }

    QCOMPARE(answerer.Boxes().size(), std::size_t(box ? 1 : 0));
    if (box) {
        QCOMPARE(answerer.Boxes().front(), ModalAnswerer::PlainBox(QString::fromUtf8(StoredLayout::kClosingBoxCaption),
                                                                   QStringLiteral("Program bol predčasne ukončený a bude zatvorený!")));
        QVERIFY(answerer.Boxes().front().mainFormVisible);
    }
    QVERIFY(Application->Terminated());
    QVERIFY(form.isVisible());

    // Back in the main loop, the program ends and frees the window.
    Application->Run();
    QVERIFY(window.isNull());
}

QTEST_MAIN(TestPauseStopClose)
#include "tst_pausestopclose.moc"
