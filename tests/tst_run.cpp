#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"
#include "support/WindowText.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

static void ExpectIdle(TForm1 &form)
{
    QVERIFY(form.Button3->Enabled());
    QVERIFY(!form.Button2->Enabled());
    QVERIFY(!form.Button5->Enabled());
    QCOMPARE(form.Button2->Caption(), QStringLiteral("PAUSE"));
    QVERIFY(!form.Timer1->Enabled());
}

class TestRun : public QObject
{
    Q_OBJECT

private slots:
    void startUpRunOf24();
    void waitsPerRun_data();
    void waitsPerRun();
    void stepsForOne();
    void stepsForTheNumberTen();
    void nothingToDo_data();
    void nothingToDo();
    void runningState();
    void stepLengthIsReadAtEveryWait();
    void aNumberThatDoesNotConvert_data();
    void aNumberThatDoesNotConvert();
    void aVeryLongNumberIsReadWhole_data();
    void aVeryLongNumberIsReadWhole();
    void aRunAfterAnotherStartsClean_data();
    void aRunAfterAnotherStartsClean();
    void pauseInTheLastStepEndsWithTheRun();
    void aFailureInsideARunEndsIt_data();
    void aFailureInsideARunEndsIt();
};

void TestRun::startUpRunOf24()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Button3->click();

    QStringList items;
    for (int k = 0; k < form.ListBox1->Count(); ++k)
        items << form.ListBox1->Item(k);
    QCOMPARE(items.join(u' '), QStringLiteral("1 2 3 4 5 6 7 8 9 11 12 15 22 24"));
    QCOMPARE(form.StringGrid1->RowCount(), 40);
    QCOMPARE(form.StringGrid1->FixedRows(), 1);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(211500)); // 282 steps of 750 ms
    QCOMPARE(RedLines(form), 1u << 10);
    ExpectIdle(form);
    QCOMPARE(form.Label1->Caption(), QString());
    QVERIFY(form.Panel2->Visible());
    QVERIFY(form.ListBox1->Visible());
    QVERIFY(form.StringGrid1->Visible());

    // Spot checks of the trace: 24's rows are the last two.
    QCOMPARE(form.StringGrid1->Cells(0, 38), QStringLiteral("24"));
    QCOMPARE(form.StringGrid1->Cells(1, 38), QStringLiteral("4"));
    QCOMPARE(form.StringGrid1->Cells(3, 39), QStringLiteral("2"));
    QCOMPARE(form.StringGrid1->Cells(0, 39), QString());
}

void TestRun::waitsPerRun_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("waits");
    QTest::newRow("24") << "24" << 282;
    QTest::newRow("1") << "1" << 10;
    QTest::newRow("12: 10 fails, 11 and 12 qualify") << "12" << 1 + 9 * 9 + (3 + 10 + 0) + (3 + 10 + 1) + (3 + 10 + 1);
    QTest::newRow("hex 0x18 is 24") << "0x18" << 282;
}

// At speed 0 every wait sleeps exactly once.
void TestRun::waitsPerRun()
{
    QFETCH(QString, n);
    QFETCH(int, waits);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(n);
    form.Button3->click();
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(waits));
}

void TestRun::stepsForOne()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("1"));
    QStringList seen;
    fixture.clock.OnSleep = [&] { seen << WindowText::Shown(form).Text({1}); };
    form.Button3->click();

    const QStringList expected = {
        "L1 r2 |1,,, []",   "L2 r2 |1,,, []",   "L3 r2 |1,,, []",    "L4 r2 |1,1,, []",   "L5 r2 |1,1,, []",
        "L6 r2 |1,1,1, []", "L7 r2 |1,1,1,1 []", "L8 r2 |1,1,1,1 []", "L9 r2 |1,1,1,1 [1]", "L10 r2 |1,1,1,1 [1]",
    };
    QCOMPARE(seen, expected);
}

// 10's first digit is 0: line 6 stays red through the write of pocdel, a second row follows for
// its digit 1, and line 9 never lights since 2 digits but 1 divisor were counted.
void TestRun::stepsForTheNumberTen()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("10"));
    QStringList seen;
    fixture.clock.OnSleep = [&] {
        if (form.StringGrid1->RowCount() > 10)
            seen << WindowText::Shown(form).Text({10, 11});
    };
    form.Button3->click();

    const QStringList expected = {
        "L1 r11 |10,,, |- [1,2,3,4,5,6,7,8,9]",
        "L2 r11 |10,,, |- [1,2,3,4,5,6,7,8,9]",
        "L3 r11 |10,,, |- [1,2,3,4,5,6,7,8,9]",
        "L4 r11 |10,0,, |- [1,2,3,4,5,6,7,8,9]",
        "L5 r11 |10,0,, |- [1,2,3,4,5,6,7,8,9]",
        "L6 r11 |10,0,1, |- [1,2,3,4,5,6,7,8,9]",
        "L6 r11 |10,0,1,0 |- [1,2,3,4,5,6,7,8,9]",
        "L3 r12 |10,0,1,0 |,,, [1,2,3,4,5,6,7,8,9]",
        "L4 r12 |10,0,1,0 |,1,, [1,2,3,4,5,6,7,8,9]",
        "L5 r12 |10,0,1,0 |,1,, [1,2,3,4,5,6,7,8,9]",
        "L6 r12 |10,0,1,0 |,1,2, [1,2,3,4,5,6,7,8,9]",
        "L7 r12 |10,0,1,0 |,1,2,1 [1,2,3,4,5,6,7,8,9]",
        "L8 r12 |10,0,1,0 |,1,2,1 [1,2,3,4,5,6,7,8,9]",
        "L10 r12 |10,0,1,0 |,1,2,1 [1,2,3,4,5,6,7,8,9]",
    };
    QCOMPARE(seen, expected);
}

void TestRun::nothingToDo_data()
{
    QTest::addColumn<QString>("n");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
    QTest::newRow("smallest") << "-2147483648";
}

// No iteration: one wait with line 10 red, and only the header row, which is not fixed then.
void TestRun::nothingToDo()
{
    QFETCH(QString, n);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Edit1->SetText(n);
    QStringList seen;
    fixture.clock.At(1, [&] { seen << WindowText::Shown(form).Text({0}); });
    form.Button3->click();
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(750));
    QCOMPARE(seen, QStringList{"L10 r1 |i,cifra,poccif,pocdel []"});
    QCOMPARE(form.StringGrid1->FixedRows(), 0);
    ExpectIdle(form);
}

// From the click until either end: RUN disabled, PAUSE and STOP enabled.
void TestRun::runningState()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Edit1->SetText(QStringLiteral("3"));
    int checked = 0;
    fixture.clock.OnSleep = [&] {
        ++checked;
        QVERIFY(!form.Button3->Enabled());
        QVERIFY(form.Button2->Enabled());
        QVERIFY(form.Button5->Enabled());
    };
    form.Button3->click();
    QVERIFY(checked > 0);
    ExpectIdle(form);
}

// A slider move during a run governs every wait that starts after it.
void TestRun::stepLengthIsReadAtEveryWait()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Edit1->SetText(QStringLiteral("1"));
    form.TrackBar1->SetPosition(3000); // 1500 ms a step
    fixture.clock.At(100, [&] { PostAction([&] { form.TrackBar1->SetPosition(251); }); }); // 125 ms a step
    form.Button3->click();
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(1500 + 9 * 125));
    QCOMPARE(form.Label17->Caption(), QStringLiteral("251"));
}

void TestRun::aNumberThatDoesNotConvert_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("quoted"); // n as the message shows it
    QTest::newRow("letters") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("trailing blank") << "24 " << "24 ";
    QTest::newRow("past the range") << "2147483648" << "2147483648";
    QTest::newRow("tags, as typed") << "<b>24</b>" << "<b>24</b>";
    // Invisible marks and controls as escapes one can read.
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F24") << "<U+200F>24";
    QTest::newRow("tab and escape") << QStringLiteral("2\t4\x1b") << "2\\x094\\x1b";
    QTest::newRow("40000 characters, shortened in the middle")
        << QStringLiteral("1 ").repeated(20000) << QStringLiteral("1 ").repeated(20) + QStringLiteral("\u2026 ") + QStringLiteral("1 ").repeated(19);
}

// The error box, then an idle window in which a corrected number runs.
void TestRun::aNumberThatDoesNotConvert()
{
    QFETCH(QString, n);
    QFETCH(QString, quoted);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Edit1->SetText(n);
    ModalAnswerer answerer;
    QSize boxSize;
    QSize screenSize;
    answerer.WhileShown = [&] {
        const QWidget *box = QApplication::activeModalWidget();
        boxSize = box->frameGeometry().size();
        screenSize = box->screen()->availableGeometry().size();
    };
    form.Button3->click();

    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    // The box fits the screen, whatever the text.
    QVERIFY2(boxSize.width() <= screenSize.width() && boxSize.height() <= screenSize.height(),
             qPrintable(QStringLiteral("%1x%2").arg(boxSize.width()).arg(boxSize.height())));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::ErrorBox(QStringLiteral("'%1' is not a valid integer value.").arg(quoted)));
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(0));
    ExpectIdle(form);
    QVERIFY(form.Panel2->Visible());
    QCOMPARE(form.StringGrid1->RowCount(), 1);

    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("2"));
    form.Button3->click();
    QCOMPARE(form.ListBox1->Count(), 2);
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
}

// The field keeps a text of any length whole: leading zeros past Qt's default limit of 32767
// characters still read as the number they precede.
void TestRun::aVeryLongNumberIsReadWhole_data()
{
    QTest::addColumn<int>("zeros");
    QTest::newRow("just past the default limit") << 32'766;
    QTest::newRow("a hundred thousand characters") << 99'998;
}

void TestRun::aVeryLongNumberIsReadWhole()
{
    QFETCH(int, zeros);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    const QString typed = QString(zeros, u'0') + QStringLiteral("24");
    form.Edit1->setText(QString());
    form.Edit1->insert(typed); // as a paste
    QCOMPARE(form.Edit1->Text(), typed);
    form.Button3->click();
    QCOMPARE(form.ListBox1->Count(), 14);
}

void TestRun::aRunAfterAnotherStartsClean_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<std::uint32_t>("leftRed"); // what the first run leaves highlighted
    QTest::newRow("after a finished run") << false << (1u << Listing::OuterEnd);
    QTest::newRow("after a stopped run") << true << (1u << Listing::InnerTest);
}

// Before its first step the new run has made plain what the last one left red, cleared the status
// line and the list, and cut the grid back to its header.
void TestRun::aRunAfterAnotherStartsClean()
{
    QFETCH(bool, stopFirst);
    QFETCH(std::uint32_t, leftRed);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    fixture.clock.OnSleep = [&] {
        if (stopFirst && fixture.clock.SleepCalls() == 120)
            PostClick(form.Button5);
    };
    form.Button3->click();
    QCOMPARE(RedLines(form), leftRed);
    QCOMPARE(form.Label1->Caption(), stopFirst ? QStringLiteral("Program bol predčasne ukončený...") : QString());
    QVERIFY(form.ListBox1->Count() > 0);

    form.Edit1->SetText(QStringLiteral("3"));
    QStringList seen;
    fixture.clock.OnSleep = [&] {
        if (seen.isEmpty())
            seen << WindowText::Shown(form).Text({1}) << form.Label1->Caption();
    };
    form.Button3->click();
    QCOMPARE(seen, (QStringList{QStringLiteral("L1 r2 |1,,, []"), QString()}));
    QCOMPARE(form.ListBox1->Count(), 3);
    QCOMPARE(RedLines(form), 1u << Listing::OuterEnd);
}

// A PAUSE clicked in the run's last step, before the pause timer's first tick, ends with the run:
// the window is idle with the timer off and the button reading "PAUSE", so no tick can start a
// hold in the idle window, closing works, and the next run plays normally.
void TestRun::pauseInTheLastStepEndsWithTheRun()
{
    // Shorter than the pause timer's interval: from every moment of the last step the first tick
    // would come after the run's end.
    const int stepLength = TForm1::kPauseSlice / 2;
    for (int offset = 0; offset < stepLength; ++offset) {
        FormFixture fixture;
        TForm1 &form = fixture.form();
        form.TrackBar1->SetPosition(2 * stepLength);
        form.Edit1->SetText(QStringLiteral("1"));
        const std::uint64_t lastStep = 9 * std::uint64_t(stepLength); // n = 1 takes ten steps
        fixture.clock.At(lastStep + std::uint64_t(offset), [&] { PostClick(form.Button2); });
        form.Button3->click();
        // The run was never held: it ended within its last step (a click handled costs 1 ms).
        QVERIFY2(fixture.clock.Slept() <= lastStep + std::uint64_t(stepLength) + 1,
                 qPrintable(QStringLiteral("%1 %2").arg(offset).arg(fixture.clock.Slept())));
        QVERIFY2(form.Label1->Caption().isEmpty(), qPrintable(QString::number(offset)));
        ExpectIdle(form);
        if (QTest::currentTestFailed())
            return;

        // Time passes in the idle window: nothing ticks, and a close ends the program.
        form.Delay(3 * stepLength);
        QCOMPARE(Application->DispatchDepth(), 0);
        form.Button3->click();
        QCOMPARE(form.ListBox1->Count(), 1);
        ExpectIdle(form);
        PostClose(&form);
        Application->ProcessMessages();
        Application->ProcessMessages();
        QVERIFY(Application->Terminated());
    }
}

QTEST_MAIN(TestRun)
#include "tst_run.moc"

void TestRun::aFailureInsideARunEndsIt_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("teaching");
    QTest::newRow("full speed, painted once a frame") << 0 << false;
    QTest::newRow("full speed, teaching view") << 0 << true;
    QTest::newRow("a paced run") << 1000 << false;
}

// An error that leaves the run half-way (the trace's own checks) ends the run as a stop does, on
// its way out: the window is idle again, the error is shown, and the next run goes its whole way.
void TestRun::aFailureInsideARunEndsIt()
{
    QFETCH(int, speed);
    QFETCH(bool, teaching);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(teaching);
    form.TrackBar1->SetPosition(speed);
    fixture.clock.At(fixture.clock.Slept() + 30, [] { throw Exception(QStringLiteral("Chyba uprostred behu")); });
    ModalAnswerer answerer;
    form.Button3->click();

    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::ErrorBox(QStringLiteral("Chyba uprostred behu.")));
    QVERIFY(form.Run().IsIdle());
    ExpectIdle(form);
    QVERIFY(form.Run().LiveStep() > 0);
    QCOMPARE(form.Label1->Caption(), QStringLiteral("Program bol predčasne ukončený..."));
    // What is painted agrees with the run's state: the window paints at once again.
    QVERIFY(form.CommandAction(CommandTable::Command::Save)->isEnabled());

    form.TrackBar1->SetPosition(0);
    form.Button3->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(form.ListBox1->Count(), 14);
    ExpectIdle(form);
}
