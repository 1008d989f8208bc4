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
    void whatChangedIsPaintedWhenThePaceEnds_data();
    void whatChangedIsPaintedWhenThePaceEnds();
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

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
