/*
 * Tests the application object: the title made from a path, form creation, the error box, closing,
 * the main loop and the message box. The tests of the main loop's sleep run on a virtual clock,
 * whose recorded steps show exactly when the loop woke. The others need no clock of their own.
 * Where a box is expected, a ModalAnswerer must be alive before it opens, because the call that
 * opens it waits for the answer.
 */
#include "support/ModalAnswerer.h"

#include "Application.h"
#include "Button.h"
#include "Clock.h"
#include "Form.h"
#include "SysUtils.h"
#include "Timer.h"

#include <QCloseEvent>
#include <QTest>

#include <stdexcept>

// A form that counts its OnCreate and holds one button.
class ProbeForm : public TForm
{
public:
    ProbeForm() : button(new TButton(this))
    {
        // Set in this constructor, so the handler can only run after the button has been made;
        // CreateForm is expected to call it.
        OnCreate = [this](TObject *) {
            ++created;
            buttonExistedAtCreate = button != nullptr;
        };
    }
    TButton *button;
    int created = 0;
    bool buttonExistedAtCreate = false;
};

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void createFormRunsOnCreateOnceAndMakesTheMainForm();
    void errorBoxForAnExceptionThatLeavesAHandler_data();
    void errorBoxForAnExceptionThatLeavesAHandler();
    void closingTheMainFormTerminatesButKeepsTheWindow();
    void closeActionNoneKeepsTheProgramRunning();
    void runEndsOnceTerminated();
    void mainLoopSleepsUntilTheNextTick_data();
    void mainLoopSleepsUntilTheNextTick();
    void mainLoopWithNoTimerToTickSleepsUntilAMessage_data();
    void mainLoopWithNoTimerToTickSleepsUntilAMessage();
    void messageBox();
};

// An application on a virtual clock, its main form shown and painted, and the moment of every
// step the clock takes.
struct MainLoopFixture {
    explicit MainLoopFixture(std::uint32_t startTick) : clock(startTick)
    {
        application.CreateForm(form);
        form->show();
        // Showing and painting the form leave events behind. They are handled before OnSleep is
        // set, so that steps holds only what the main loop does.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        // Notes the total slept so far, not the length of the step: two sleeps of 250 ms give 250
        // and 500.
        clock.OnSleep = [this] { steps << clock.Slept(); };
    }

    // The order matters: the override needs the clock, and as members are destroyed in reverse,
    // the application goes while the virtual clock is still in place.
    VirtualClock clock;
    ClockOverride clockOverride{clock};
    TApplication application;
    ProbeForm *form = nullptr;
    QList<quint64> steps;
};

// The folder and the last extension go, the first character stays and the rest turns to lower
// case: "/x/cIFRY.EXE" loses "/x/" and ".EXE", keeps "c" and lowers "IFRY".
void TestApplication::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/cifry" << "cifry";
    QTest::newRow("rest in lower case") << "/opt/CIFRY" << "Cifry";
    QTest::newRow("first character as stored") << "/x/cIFRY.EXE" << "cifry";
    QTest::newRow("only the last extension goes") << "/x/Cifry.v2.exe" << "Cifry.v2";
    QTest::newRow("relative") << "build/cifry" << "cifry";
}

void TestApplication::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromPath(path), title);
}

void TestApplication::createFormRunsOnCreateOnceAndMakesTheMainForm()
{
    TApplication application;
    ProbeForm *first = nullptr;
    ProbeForm *second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    // Checked after the second form is made, so this also shows that the second neither runs the
    // first one's OnCreate again nor takes its place as the main form.
    QCOMPARE(first->created, 1);
    QVERIFY(first->buttonExistedAtCreate);
    QCOMPARE(application.MainForm(), first);
}

// The kind picks what the click handler throws, the text is what the box must say. "bad thing"
// gains a full stop, while "Done." already has one and stays as it is.
void TestApplication::errorBoxForAnExceptionThatLeavesAHandler_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion error") << "convert" << "'x' is not a valid integer value.";
    QTest::newRow("standard exception") << "std" << "bad thing.";
    QTest::newRow("full stop not doubled") << "stop" << "Done.";
    QTest::newRow("tags shown as typed, never as rich text") << "tags" << "<b>bold</b> <img src=x>.";
}

// The box is modal with the error icon, one OK button, the application's title and the message
// with a full stop; afterwards the message loop goes on and later events are handled.
void TestApplication::errorBoxForAnExceptionThatLeavesAHandler()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    int clicks = 0;
    form->button->OnClick = [&](TObject *) {
        ++clicks;
        if (kind == "convert")
            StrToInt(QStringLiteral("x"));
        else if (kind == "std")
            throw std::runtime_error("bad thing");
        else if (kind == "tags")
            throw Exception(QStringLiteral("<b>bold</b> <img src=x>"));
        else
            throw Exception(QStringLiteral("Done."));
    };

    // Made before the click, which does not return until its box has been answered.
    ModalAnswerer answerer;
    form->button->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::ErrorBox(text));
    // Back at zero, so the exception has not left a dispatch counted as still running.
    QCOMPARE(application.DispatchDepth(), 0);

    // The same button must work again after the first exception, with a second box for the second
    // throw.
    form->button->click();
    QCOMPARE(clicks, 2);
    QCOMPARE(answerer.Boxes().size(), std::size_t(2));
}

void TestApplication::closingTheMainFormTerminatesButKeepsTheWindow()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    form->show();
    int closes = 0;
    form->OnClose = [&](TObject *sender, TCloseAction &action) {
        // A failed comparison returns from the lambda before closes is raised, so the count below
        // fails as well.
        QCOMPARE(sender, form);
        QCOMPARE(action, caHide);
        ++closes;
    };

    QVERIFY(!form->close()); // the Qt close is refused: the window stays until the program ends
    QCOMPARE(closes, 1);
    QVERIFY(form->isVisible());
    QVERIFY(!application.Terminated()); // the quit message is posted, not yet taken
    // Takes the posted quit message, which is what sets Terminated.
    application.ProcessMessages();
    QVERIFY(application.Terminated());
}

void TestApplication::closeActionNoneKeepsTheProgramRunning()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    // caNone refuses the close, so no quit message may turn up when the messages are processed.
    form->OnClose = [](TObject *, TCloseAction &action) { action = caNone; };
    form->Close();
    application.ProcessMessages();
    QVERIFY(!application.Terminated());
}

void TestApplication::runEndsOnceTerminated()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    // Becomes null when the window is deleted, so it can be asked after Run, when the plain form
    // pointer must no longer be used.
    QPointer<QWidget> window = form;
    // Queued before Run, which does not return until the program is terminated; the close request
    // is thus posted from inside the loop.
    QMetaObject::invokeMethod(
        &application, [form] { QCoreApplication::postEvent(form, new QCloseEvent); }, Qt::QueuedConnection);
    application.Run();
    QVERIFY(application.Terminated());
    QVERIFY(window.isNull()); // the application freed the form
}

void TestApplication::mainLoopSleepsUntilTheNextTick_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("interval");
    QTest::newRow("250 ms") << quint32(0) << 250;
    // The tick count has 32 bits and starts 256 ms before its wrap: the first tick falls at
    // 0xFFFFFFFA, still before it, and the second at 0xF4, after it.
    QTest::newRow("across the wrap") << quint32(0xFFFFFF00u) << 250;
    QTest::newRow("an hour") << quint32(1000) << 3'600'000;
}

// With a timer enabled and nothing else to do, the main loop sleeps from tick to tick; the quit
// message that the fourth tick posts is handled in 1 ms and ends it.
void TestApplication::mainLoopSleepsUntilTheNextTick()
{
    QFETCH(quint32, startTick);
    QFETCH(int, interval);

    MainLoopFixture fixture(startTick);
    auto *timer = new TTimer(fixture.form);
    timer->SetInterval(std::uint32_t(interval));
    QList<quint64> ticks;
    timer->OnTimer = [&](TObject *) {
        ticks << fixture.clock.Slept();
        if (ticks.size() == 4)
            Application->Terminate();
    };
    fixture.application.Run();

    const quint64 each = quint64(interval);
    QCOMPARE(ticks, (QList<quint64>{each, 2 * each, 3 * each, 4 * each}));
    // For 250 ms the steps are 250, 500, 750, 1000 and 1001, the last for the quit message. A
    // further entry would mean that the loop woke for nothing.
    QCOMPARE(fixture.steps, (QList<quint64>{each, 2 * each, 3 * each, 4 * each, 4 * each + 1}));
}

void TestApplication::mainLoopWithNoTimerToTickSleepsUntilAMessage_data()
{
    QTest::addColumn<QString>("timer");
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("no handler") << "no handler";
    QTest::newRow("no interval") << "no interval";
}

// A timer that cannot tick does not wake the main loop: it sleeps until the close request
// arrives, handles it, and then the quit message it posts.
void TestApplication::mainLoopWithNoTimerToTickSleepsUntilAMessage()
{
    QFETCH(QString, timer);

    MainLoopFixture fixture(0);
    auto *idle = new TTimer(fixture.form);
    // Starts as a timer that would tick every 100 ms; then one thing it needs is taken away, so
    // that alone accounts for the missing ticks.
    idle->SetInterval(100);
    int ticks = 0;
    idle->OnTimer = [&](TObject *) { ++ticks; };
    if (timer == "disabled")
        idle->SetEnabled(false);
    else if (timer == "no handler")
        idle->OnTimer = nullptr;
    else
        idle->SetInterval(0);
    // Booked on the clock, since nothing else would wake the loop.
    fixture.clock.At(5000, [&] { QCoreApplication::postEvent(fixture.form, new QCloseEvent); });
    fixture.application.Run();

    QCOMPARE(ticks, 0);
    // One sleep up to 5000, then a millisecond for the close request and another for the quit
    // message.
    QCOMPARE(fixture.steps, (QList<quint64>{5000, 5001, 5002}));
}

void TestApplication::messageBox()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    form->show();
    ModalAnswerer answerer;
    // MessageBox takes the text first and the caption second; PlainBox below takes them the other
    // way round.
    application.MessageBox(QStringLiteral("Text"), QStringLiteral("Caption"));
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::PlainBox(QStringLiteral("Caption"), QStringLiteral("Text")));
    // Checked by itself, because comparing two boxes leaves this field out.
    QVERIFY(answerer.Boxes().front().mainFormVisible);
}

// Makes the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestApplication)
#include "tst_application.moc"
