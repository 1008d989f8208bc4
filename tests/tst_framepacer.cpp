#include "Clock.h"
#include "FramePacer.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

namespace {

// A window whose one child counts its paints and remembers the value it last painted.
class Counting : public QWidget
{
public:
    int value = 0;
    int paints = 0;
    int paintedValue = -1;
    // A value worth setting only once a frame, as the teaching view's texts: set by OnFrame.
    int framed = 0;
    int paintsBehind = 0; // paints that showed it older than the value beside it

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        paintedValue = value;
        if (framed != value)
            ++paintsBehind;
    }
};

struct Window {
    QWidget top;
    Counting *child = new Counting;
    Window()
    {
        child->setParent(&top);
        child->setGeometry(0, 0, 50, 20);
        top.resize(100, 40);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QCoreApplication::processEvents();
    }
    // A change, then one wait of the run at full speed: its 1 ms sleep and its round of messages.
    void Step(FramePacer &pacer)
    {
        ++child->value;
        child->update();
        pacer.Tick();
        QCoreApplication::processEvents();
        Sleep(1);
    }
};

} // namespace

class TestFramePacer : public QObject
{
    Q_OBJECT

private slots:
    void pacedPaintsOncePerFrame_data();
    void pacedPaintsOncePerFrame();
    void whatChangedIsPaintedWhenThePaceEnds_data();
    void whatChangedIsPaintedWhenThePaceEnds();
    void whatIsSetAtTheFrameIsPaintedWithIt();
};

void TestFramePacer::pacedPaintsOncePerFrame_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // 160 steps of 1 ms: ten frames, each painted once; unpaced, every step is painted.
    QTest::newRow("paced") << true << 9 << 11;
    QTest::newRow("not paced") << false << 160 << 160;
}

void TestFramePacer::pacedPaintsOncePerFrame()
{
    QFETCH(bool, paced);
    QFETCH(int, fewest);
    QFETCH(int, most);
    VirtualClock clock(5000);
    ClockOverride useIt(clock);
    Window window;
    FramePacer pacer(window.top);
    pacer.SetPaced(paced);
    const int before = window.child->paints;
    for (int step = 0; step < 160; ++step)
        window.Step(pacer);
    const int paints = window.child->paints - before;
    QVERIFY2(paints >= fewest && paints <= most, qPrintable(QString::number(paints)));
    // Each frame shows the step that was current then, not an old one.
    QVERIFY(window.child->value - window.child->paintedValue < int(FramePacer::kFrame));
}

void TestFramePacer::whatChangedIsPaintedWhenThePaceEnds_data()
{
    QTest::addColumn<QString>("how");
    // A hold, a pause, a question or the run's end.
    QTest::newRow("the run stands still") << "unpaced";
    // A box over the window (closing during a run, F1) holds the run in the box's own loop: no wait
    // of the run comes to paint what waits.
    QTest::newRow("a box opens over the window") << "deactivated";
}

// What changed since the last frame is painted at once, and painting is as usual from then on.
void TestFramePacer::whatChangedIsPaintedWhenThePaceEnds()
{
    QFETCH(QString, how);
    VirtualClock clock;
    ClockOverride useIt(clock);
    Window window;
    FramePacer pacer(window.top);
    pacer.SetPaced(true);
    for (int step = 0; step < 21; ++step) // 21 ms: the last steps within the second frame, held back
        window.Step(pacer);
    QVERIFY(window.child->paintedValue < window.child->value);
    if (how == "unpaced") {
        pacer.SetPaced(false);
    } else {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window.top, &deactivate);
    }
    QCoreApplication::processEvents();
    QCOMPARE(window.child->paintedValue, window.child->value);
    const int before = window.child->paints;
    window.Step(pacer);
    window.Step(pacer);
    QCOMPARE(window.child->paints - before, 2);
}

// The pacer tells just before it lets a paced paint through, whichever way the paint comes (a frame
// due at a wait, or the window's own request once a frame has passed), so what is set then is
// painted with the rest of the same step: one look at the clock decides both.
void TestFramePacer::whatIsSetAtTheFrameIsPaintedWithIt()
{
    VirtualClock clock(5000);
    ClockOverride useIt(clock);
    Window window;
    FramePacer pacer(window.top);
    int frames = 0;
    pacer.OnFrame = [&] {
        ++frames;
        window.child->framed = window.child->value;
    };
    pacer.SetPaced(true);
    const int before = window.child->paints;
    for (int step = 0; step < 160; ++step) {
        window.Step(pacer);
        // Now and then the window asks on its own, as a label does when its text changes.
        if (step % 7 == 3) {
            ++window.child->value;
            window.child->update();
            QCoreApplication::processEvents();
        }
    }
    QVERIFY(window.child->paints - before >= 9);
    QCOMPARE(window.child->paintsBehind, 0);
    QVERIFY(frames >= window.child->paints - before);
    // Unpaced, every change is painted as it comes and nothing is told.
    pacer.SetPaced(false);
    const int told = frames;
    window.child->framed = window.child->value + 1;
    window.Step(pacer);
    QCOMPARE(frames, told);
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
