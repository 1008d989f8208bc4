#include "support/FormFixture.h"

#include <QTest>

#include <cstdint>

// Counts how many times pending messages were processed: each delivery posts the next one, and a
// message posted while messages are processed waits for the next round.
class MessageRounds : public QObject
{
public:
    MessageRounds() { Post(); }
    int Count() const { return count_; }

protected:
    void customEvent(QEvent *) override
    {
        ++count_;
        Post();
    }

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    int count_ = 0;
};

class TestDelay : public QObject
{
    Q_OBJECT

private slots:
    void waitLength_data();
    void waitLength();
    void quitDuringWaitOnlySetsTheFlag();
    void nestedHandlerTimeCountsTowardsTheWait();
};

void TestDelay::waitLength_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("sleeps");

    QTest::newRow("0 polls once") << quint32(1000) << 0 << 1;
    QTest::newRow("negative polls once") << quint32(1000) << -5 << 1;
    QTest::newRow("750") << quint32(1000) << 750 << 750;
    QTest::newRow("starts above 2^31") << quint32(0x80000010u) << 750 << 750;
    QTest::newRow("starts just before the wrap") << quint32(0xFFFFFF00u) << 750 << 750;
    QTest::newRow("starts at the last tick") << quint32(0xFFFFFFFFu) << 100 << 100;
    QTest::newRow("longest step") << quint32(0) << 1500 << 1500;
}

// A wait lasts its full length by the tick counter, sleeping 1 ms and processing messages once
// per poll, wherever the counter stands.
void TestDelay::waitLength()
{
    QFETCH(quint32, startTick);
    QFETCH(int, ms);
    QFETCH(int, sleeps);

    FormFixture fixture(startTick);
    MessageRounds rounds;
    fixture.form().Delay(ms);

    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(sleeps));
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(std::max(ms, 1)));
    QCOMPARE(rounds.Count(), sleeps);
}

void TestDelay::quitDuringWaitOnlySetsTheFlag()
{
    FormFixture fixture;
    fixture.clock.OnSleep = [&] {
        if (fixture.clock.Slept() == 10)
            Application->Terminate();
    };
    fixture.form().Delay(200);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(200));
    QVERIFY(Application->Terminated());
}

// Time spent in a handler dispatched inside the wait counts towards it: the wait ends on its
// first check after the handler returns.
void TestDelay::nestedHandlerTimeCountsTowardsTheWait()
{
    FormFixture fixture;
    PostAction([&] { fixture.form().Delay(2000); });
    fixture.form().Delay(750);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(2001));
}

QTEST_MAIN(TestDelay)
#include "tst_delay.moc"
