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

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        paintedValue = value;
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
    void theLastChangeIsPaintedWhenThePaceEnds();
    void aBoxOverTheWindowEndsThePace();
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

// A hold or the run's end ends the pace: what changed since the last frame is painted at once,
// and painting is as usual from then on.
void TestFramePacer::theLastChangeIsPaintedWhenThePaceEnds()
{
    VirtualClock clock;
    ClockOverride useIt(clock);
    Window window;
    FramePacer pacer(window.top);
    pacer.SetPaced(true);
    for (int step = 0; step < 20; ++step)
        window.Step(pacer);
    window.Step(pacer); // 21 ms: within the second frame, held back
    QVERIFY(window.child->paintedValue < window.child->value);
    pacer.SetPaced(false);
    QCoreApplication::processEvents();
    QCOMPARE(window.child->paintedValue, window.child->value);
    const int before = window.child->paints;
    window.Step(pacer);
    window.Step(pacer);
    QCOMPARE(window.child->paints - before, 2);
}

// A box that opens over the window in the middle of a run at full speed holds the run in its own
// loop: no wait of the run comes to paint what waits, so the window shows its last step at once.
void TestFramePacer::aBoxOverTheWindowEndsThePace()
{
    VirtualClock clock;
    ClockOverride useIt(clock);
    Window window;
    FramePacer pacer(window.top);
    pacer.SetPaced(true);
    for (int step = 0; step < 21; ++step)
        window.Step(pacer);
    QVERIFY(window.child->paintedValue < window.child->value);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window.top, &deactivate);
    QCoreApplication::processEvents();
    QCOMPARE(window.child->paintedValue, window.child->value);
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
