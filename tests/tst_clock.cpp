#include "support/FormFixture.h"

#include "Clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <sys/resource.h>

// A widget that notes its paints.
class PaintProbe : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Receives a custom event, and posts another from its handler when asked to.
class EventProbe : public QObject
{
public:
    int received = 0;
    bool postAnother = false;

protected:
    void customEvent(QEvent *) override
    {
        ++received;
        if (postAnother)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
};

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settle(); }

    void aPendingMessageIsDispatchedInOneStepOf1Ms_data();
    void aPendingMessageIsDispatchedInOneStepOf1Ms();
    void withNothingPendingTheWaitJumpsToItsEnd_data();
    void withNothingPendingTheWaitJumpsToItsEnd();
    void aMessagePostedByAHandlerWaitsForTheNextStep();
    void aDeferredDeleteOfTheRunningHandlerIsNotPending();
    void scheduledActions_data();
    void scheduledActions();
    void aSleepRunsActionsAtTheirMoments();

    // A test that would hang fails at once.
    void callsThatLetNoTimePassAreReported_data();
    void callsThatLetNoTimePassAreReported();
    void aRunPastItsBoundsIsReportedOnce_data();
    void aRunPastItsBoundsIsReportedOnce();
    void aTestThatWouldHangEndsWithTheReason_data();
    void aTestThatWouldHangEndsWithTheReason();

    void systemClockWakesForAMessageFromAnotherThread();
    void systemClockBlocksUntilItsMoment();
};

void TestClock::aPendingMessageIsDispatchedInOneStepOf1Ms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("posted event") << "event";
    QTest::newRow("queued call") << "call";
    QTest::newRow("zero timer") << "timer";
    QTest::newRow("repaint of a shown widget") << "paint";
    QTest::newRow("deferred delete") << "delete";
}

// Whatever kind of message Qt holds for the program counts as pending: the wait dispatches it
// at once and lets only 1 ms pass, however long it was meant to last.
void TestClock::aPendingMessageIsDispatchedInOneStepOf1Ms()
{
    QFETCH(QString, kind);
    VirtualClock clock(1000);
    EventProbe receiver;
    PaintProbe widget;
    widget.show();
    Settle();
    QPointer<QObject> doomed = new QObject;
    bool called = false;

    if (kind == "event")
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    else if (kind == "call")
        QMetaObject::invokeMethod(&receiver, [&] { called = true; }, Qt::QueuedConnection);
    else if (kind == "timer")
        QTimer::singleShot(0, &receiver, [&] { called = true; });
    else if (kind == "paint")
        widget.update();
    else {
        // Qt runs a deferred delete once control is back below the handler that asked for it.
        QMetaObject::invokeMethod(&receiver, [&] { doomed->deleteLater(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(!doomed.isNull());
    }
    const int paintsBefore = widget.paints;

    clock.AwaitMessage(1500);

    QCOMPARE(clock.Slept(), std::uint64_t(1));
    QCOMPARE(clock.SleepCalls(), std::uint64_t(1));
    if (kind == "event")
        QCOMPARE(receiver.received, 1);
    else if (kind == "paint")
        QCOMPARE(widget.paints, paintsBefore + 1);
    else if (kind == "delete")
        QVERIFY(doomed.isNull());
    else
        QVERIFY(called);
    delete doomed;
}

void TestClock::withNothingPendingTheWaitJumpsToItsEnd_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("until");
    QTest::addColumn<bool>("shownWidget");
    QTest::addColumn<quint64>("slept");
    QTest::addColumn<quint64>("steps");

    QTest::newRow("750 ms") << quint32(1000) << quint32(1750) << false << quint64(750) << quint64(1);
    QTest::newRow("an hour") << quint32(0) << quint32(3'600'000) << false << quint64(3'600'000) << quint64(1);
    QTest::newRow("across the wrap") << quint32(0xFFFFFF00u) << quint32(0x000001EEu) << false << quint64(750) << quint64(1);
    QTest::newRow("with a shown, painted window") << quint32(1000) << quint32(1750) << true << quint64(750) << quint64(1);
    QTest::newRow("the moment is now") << quint32(1000) << quint32(1000) << false << quint64(0) << quint64(0);
    QTest::newRow("the moment has passed") << quint32(1000) << quint32(995) << false << quint64(0) << quint64(0);
    QTest::newRow("passed, across the wrap") << quint32(2) << quint32(0xFFFFFFFEu) << false << quint64(0) << quint64(0);
}

void TestClock::withNothingPendingTheWaitJumpsToItsEnd()
{
    QFETCH(quint32, start);
    QFETCH(quint32, until);
    QFETCH(bool, shownWidget);
    QFETCH(quint64, slept);
    QFETCH(quint64, steps);

    VirtualClock clock(start);
    PaintProbe widget;
    if (shownWidget)
        widget.show();
    Settle(); // a new widget posts itself a polish request, a shown one its first paint
    clock.AwaitMessage(until);
    QCOMPARE(clock.Slept(), slept);
    QCOMPARE(clock.SleepCalls(), steps);
    QCOMPARE(clock.TickCount(), start + quint32(slept));
}

// One step dispatches what was pending when it began; what its handlers post is the next step's.
void TestClock::aMessagePostedByAHandlerWaitsForTheNextStep()
{
    VirtualClock clock;
    EventProbe receiver;
    receiver.postAnother = true;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));

    clock.AwaitMessage(1000);
    QCOMPARE(receiver.received, 1);
    QCOMPARE(clock.Slept(), std::uint64_t(1));
    clock.AwaitMessage(1000);
    QCOMPARE(receiver.received, 2);
    QCOMPARE(clock.Slept(), std::uint64_t(2));

    receiver.postAnother = false;
    clock.AwaitMessage(1000);
    QCOMPARE(receiver.received, 3);
    clock.AwaitMessage(1000);
    QCOMPARE(clock.Slept(), std::uint64_t(1000));
    QCOMPARE(clock.SleepCalls(), std::uint64_t(4));
}

// Qt runs a deferred delete only once control is back where it was asked for, so a wait inside
// the handler that asked cannot handle it and must not take it for a message.
void TestClock::aDeferredDeleteOfTheRunningHandlerIsNotPending()
{
    VirtualClock clock;
    QPointer<QObject> doomed = new QObject;
    bool aliveThroughTheWait = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            doomed->deleteLater();
            clock.AwaitMessage(500);
            aliveThroughTheWait = !doomed.isNull();
        },
        Qt::QueuedConnection);

    clock.AwaitMessage(1000);
    QVERIFY(aliveThroughTheWait);
    QCOMPARE(clock.Slept(), std::uint64_t(501)); // the inner wait's jump, then the outer step
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(doomed.isNull());
}

void TestClock::scheduledActions_data()
{
    QTest::addColumn<bool>("withEnd");
    QTest::addColumn<quint64>("at");
    QTest::addColumn<bool>("posts");
    QTest::addColumn<quint64>("returnsAt");
    QTest::addColumn<QList<quint64>>("steps");

    using Moments = QList<quint64>;
    QTest::newRow("a message in the middle ends the wait at once")
        << true << quint64(300) << true << quint64(301) << Moments{300, 301};
    QTest::newRow("a message at the last moment") << true << quint64(999) << true << quint64(1000) << Moments{999, 1000};
    QTest::newRow("a message at the end is still handled") << true << quint64(1000) << true << quint64(1001) << Moments{1000, 1001};
    QTest::newRow("no message: the wait goes on") << true << quint64(300) << false << quint64(1000) << Moments{300, 1000};
    QTest::newRow("after the end: not reached") << true << quint64(1500) << true << quint64(1000) << Moments{1000};
    QTest::newRow("without end, a message ends it") << false << quint64(300) << true << quint64(301) << Moments{300, 301};
}

// An action scheduled on the virtual clock is something arriving from outside at that moment: a
// wait stops there, and ends if the action left a message, which it dispatches then.
void TestClock::scheduledActions()
{
    QFETCH(bool, withEnd);
    QFETCH(quint64, at);
    QFETCH(bool, posts);
    QFETCH(quint64, returnsAt);
    QFETCH(QList<quint64>, steps);

    VirtualClock clock;
    EventProbe receiver;
    std::uint64_t handledAt = 0;
    QList<quint64> seen;
    clock.OnSleep = [&] { seen << clock.Slept(); };
    clock.At(at, [&] {
        QCOMPARE(clock.Slept(), at);
        if (posts)
            QMetaObject::invokeMethod(&receiver, [&] { handledAt = clock.Slept(); }, Qt::QueuedConnection);
    });

    if (withEnd)
        clock.AwaitMessage(1000);
    else
        clock.AwaitMessage(std::nullopt);

    QCOMPARE(clock.Slept(), returnsAt);
    QCOMPARE(seen, steps);
    if (posts && at <= returnsAt)
        QCOMPARE(handledAt, at);
}

// A plain sleep handles no message, but what arrives from outside meanwhile arrives on time.
void TestClock::aSleepRunsActionsAtTheirMoments()
{
    VirtualClock clock;
    QList<quint64> actions;
    int steps = 0;
    clock.OnSleep = [&] { ++steps; };
    clock.At(70, [&] { actions << clock.Slept(); });
    clock.At(30, [&] { actions << clock.Slept(); });
    clock.Sleep(100);
    QCOMPARE(actions, (QList<quint64>{30, 70}));
    QCOMPARE(clock.Slept(), std::uint64_t(100));
    QCOMPARE(steps, 1);
}

void TestClock::callsThatLetNoTimePassAreReported_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("reports"); // in 3000 loops, with a bound of 1000 calls
    QTest::newRow("a wait that has already ended") << "wait" << 2;
    QTest::newRow("a sleep of 0 ms") << "sleep 0" << 2;
    QTest::newRow("a read of the counter") << "read" << 2;
    QTest::newRow("a read and a sleep of 1 ms") << "read, sleep 1" << 0;
    QTest::newRow("a wait with a message pending") << "wait, message" << 0;
}

// Calls that let no time pass, one after another, could only go on for ever: past the bound the
// clock reports them, again each time the bound is passed, and time that passes starts the count
// afresh.
void TestClock::callsThatLetNoTimePassAreReported()
{
    QFETCH(QString, call);
    QFETCH(int, reports);
    VirtualClock clock;
    clock.limits.callsWithoutTime = 1000;
    QList<int> reportedAt;
    QStringList reasons;
    int loop = 0;
    clock.OnStuck = [&](const std::string &reason) {
        reportedAt << loop;
        reasons << QString::fromStdString(reason);
    };
    EventProbe receiver;
    const std::uint32_t start = clock.TickCount();
    for (loop = 1; loop <= 3000; ++loop) {
        if (call == "wait") {
            clock.AwaitMessage(start);
        } else if (call == "sleep 0") {
            clock.Sleep(0);
        } else if (call == "read") {
            clock.TickCount();
        } else if (call == "read, sleep 1") {
            clock.TickCount();
            clock.Sleep(1);
        } else {
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            clock.AwaitMessage(start);
        }
    }
    QCOMPARE(reportedAt.size(), reports);
    if (reports == 0)
        return;
    QCOMPARE(reportedAt, (QList<int>{1000, 2001})); // the first loop's read of start is a call too
    QCOMPARE(clock.Slept(), std::uint64_t(0));
    QCOMPARE(reasons.front(), QStringLiteral("1001 calls of the clock in a row let no time pass, at 0 ms: a loop waits "
                                             "for something that no step of time brings"));
}

void TestClock::aRunPastItsBoundsIsReportedOnce_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("slept");
    QTest::addColumn<int>("reportedAtStep"); // of sleeps of 10 ms, or 0 for none
    QTest::addColumn<QString>("reason");
    const QString never = QStringLiteral(": a wait or a hold that never ends");
    QTest::newRow("no bounds") << 0 << 0 << 0 << "";
    QTest::newRow("past the steps") << 500 << 0 << 501 << "more than 500 steps of time, at 5010 ms" + never;
    QTest::newRow("past the time") << 0 << 2000 << 201 << "more than 2000 ms of time, at step 201" + never;
    QTest::newRow("the steps first") << 500 << 20000 << 501 << "more than 500 steps of time, at 5010 ms" + never;
    QTest::newRow("the time first") << 500 << 2000 << 201 << "more than 2000 ms of time, at step 201" + never;
    QTest::newRow("at the bounds is not past them") << 1000 << 10000 << 0 << "";
}

// A run that goes on past its bound of steps or of time is reported once, in the step that
// passes it, before OnSleep sees that step.
void TestClock::aRunPastItsBoundsIsReportedOnce()
{
    QFETCH(int, steps);
    QFETCH(int, slept);
    QFETCH(int, reportedAtStep);
    QFETCH(QString, reason);
    VirtualClock clock;
    clock.limits.steps = std::uint64_t(steps);
    clock.limits.slept = std::uint64_t(slept);
    QList<std::uint64_t> reportedAt;
    QStringList reasons;
    int seen = 0;
    int seenAtReport = -1;
    clock.OnSleep = [&] { ++seen; };
    clock.OnStuck = [&](const std::string &why) {
        reportedAt << clock.SleepCalls();
        reasons << QString::fromStdString(why);
        seenAtReport = seen;
    };
    for (int k = 0; k < 1000; ++k)
        clock.Sleep(10);
    if (reportedAtStep == 0) {
        QCOMPARE(reportedAt.size(), 0);
        return;
    }
    QCOMPARE(reportedAt, QList<std::uint64_t>{std::uint64_t(reportedAtStep)});
    QCOMPARE(seenAtReport, reportedAtStep - 1);
    QCOMPARE(reasons, QStringList{reason});
}

void TestClock::aTestThatWouldHangEndsWithTheReason_data()
{
    QTest::addColumn<QString>("hang");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a handler waits for what never comes")
        << "await" << "calls of the clock in a row let no time pass";
    QTest::newRow("a handler spins on the counter") << "spin" << "calls of the clock in a row let no time pass";
    QTest::newRow("a loop of Delay(0) with no end") << "delay 0" << "a wait or a hold that never ends";
    QTest::newRow("a pause nothing lets go") << "pause" << "a wait or a hold that never ends";
}

// What would hang a test until CTest's time-out, run in a child of this test on a fixture's
// clock, ends it at once with the reason: a fatal message, and a crash CTest reports.
void TestClock::aTestThatWouldHangEndsWithTheReason()
{
    QFETCH(QString, hang);
    QFETCH(QString, reason);
    QProcess child;
    child.setChildProcessModifier([] {
        const rlimit noCore{0, 0}; // the crash is expected; no core file for it
        setrlimit(RLIMIT_CORE, &noCore);
    });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hang"), hang});
    // Real time is the point here, with a bound far below CTest's time-out: the child ends
    // within moments, and only one that hangs meets the bound.
    QVERIFY(child.waitForFinished(120'000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(errors.contains(QStringLiteral("VirtualClock: ")) && errors.contains(reason), qPrintable(errors));
}

// Real time: a message from elsewhere ends the wait long before its moment. The bounds are wide,
// so only a wait that does not wake for messages fails.
void TestClock::systemClockWakesForAMessageFromAnotherThread()
{
    SystemClock clock;
    EventProbe receiver;
    const std::uint32_t start = clock.TickCount();
    std::thread sender([&receiver] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    });
    while (receiver.received == 0 && clock.TickCount() - start < 10'000)
        clock.AwaitMessage(start + 10'000);
    sender.join();
    QCOMPARE(receiver.received, 1);
    QVERIFY2(clock.TickCount() - start < 5'000, qPrintable(QString::number(clock.TickCount() - start)));
}

// Real time: with nothing arriving, the wait sleeps through to its moment in a few wake-ups, where
// a poll would take one a millisecond.
void TestClock::systemClockBlocksUntilItsMoment()
{
    SystemClock clock;
    const std::uint32_t start = clock.TickCount();
    int wakeUps = 0;
    while (clock.TickCount() - start < 300) {
        clock.AwaitMessage(start + 300);
        ++wakeUps;
    }
    QVERIFY2(wakeUps <= 20, qPrintable(QString::number(wakeUps)));
}

// What would hang a test, on a fixture's clock, for aTestThatWouldHangEndsWithTheReason: a run of
// 24 that a handler at 2 s keeps from going on, or that a pause holds for ever.
static void Hang(const QString &hang)
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    if (hang == QStringLiteral("pause")) {
        fixture.clock.At(2000, [&] { PostClick(form.Button2); });
    } else {
        fixture.clock.At(2000, [&] {
            PostAction([&] {
                if (hang == QStringLiteral("await")) {
                    for (;;)
                        Application->HandleMessages(GetTickCount());
                } else if (hang == QStringLiteral("spin")) {
                    const std::uint32_t start = GetTickCount();
                    while (GetTickCount() - start < 1000)
                        ;
                } else {
                    for (;;)
                        form.Delay(0);
                }
            });
        });
    }
    form.Button3->click();
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 3 && std::strcmp(argv[1], "--hang") == 0) {
        Hang(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    TestClock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_clock.moc"
