#include "support/FormFixture.h"
#include "support/WindowText.h"

#include "SysUtils.h"
#include "Zoom.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(QList<int>)

namespace {

// What the form shows of one control: where, how large, in which font.
struct Shown {
    QRect geometry;
    int fontPixels;
    bool operator==(const Shown &other) const { return geometry == other.geometry && fontPixels == other.fontPixels; }
};

// Every widget on the form that keeps a stored layout, by its place in the widget tree.
std::vector<QWidget *> ZoomableControls(TForm1 &form)
{
    std::vector<QWidget *> controls;
    for (QWidget *child : form.findChildren<QWidget *>()) {
        if (dynamic_cast<Zoomable *>(child))
            controls.push_back(child);
    }
    return controls;
}

std::map<QWidget *, Shown> ShownLayout(TForm1 &form)
{
    std::map<QWidget *, Shown> shown;
    for (QWidget *control : ZoomableControls(form))
        shown[control] = {control->geometry(), control->font().pixelSize()};
    return shown;
}

// The keys as a user presses them, at the control that has the focus.
void Press(QWidget *focus, const QString &key)
{
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"Ctrl++", {Qt::Key_Plus, Qt::ControlModifier}},
        {"Ctrl+=", {Qt::Key_Equal, Qt::ControlModifier}},
        {"Ctrl+keypad+", {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier}},
        {"Ctrl+-", {Qt::Key_Minus, Qt::ControlModifier}},
        {"Ctrl+keypad-", {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier}},
        {"Ctrl+0", {Qt::Key_0, Qt::ControlModifier}},
    };
    const auto &[code, modifiers] = keys.at(key);
    QTest::keyClick(focus, code, modifiers);
}

// Columns of ink in the label's painted picture: how wide its text is drawn.
int InkWidth(QWidget *label)
{
    const QImage image = label->grab().toImage();
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void scaleArithmetic_data();
    void scaleArithmetic();
    void steps();
    void everyControlScales_data();
    void everyControlScales();
    void backToTheStoredLayoutAfterAnyPath();
    void cellsAndItemsScale();
    void listingTextFitsAtEveryZoom();
    void labelsAreDrawnAnewAtTheNewSize();
    void keys_data();
    void keys();
    void onZoomTellsOfKeysOnly();
    void zoomDuringARunLeavesItOnItsStep();
    void zoomWhilePausedKeepsThePause();
};

void TestZoom::scaleArithmetic_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("scaled");
    QTest::newRow("100 % is the length") << 1110 << 100 << 1110;
    QTest::newRow("half rounds up") << 1110 << 125 << 1388;
    QTest::newRow("quarter rounds down") << 11 << 125 << 14;
    QTest::newRow("three quarters round up") << 13 << 175 << 23;
    QTest::newRow("exact") << 376 << 250 << 940;
    QTest::newRow("zero") << 0 << 300 << 0;
    QTest::newRow("negative half rounds up too") << -1 << 150 << -1;
    QTest::newRow("negative") << -3 << 125 << -4;
}

void TestZoom::scaleArithmetic()
{
    QFETCH(int, length);
    QFETCH(int, percent);
    QFETCH(int, scaled);
    QCOMPARE(Zoom::Scale(length, percent), scaled);
}

void TestZoom::steps()
{
    QCOMPARE(Zoom::StepsText(), QStringLiteral("100, 125, 150, 175, 200, 250 or 300"));
    QVERIFY(Zoom::IsStep(175));
    QVERIFY(!Zoom::IsStep(90));
    QVERIFY(!Zoom::IsStep(110));
    QCOMPARE(Zoom::Larger(100), 125);
    QCOMPARE(Zoom::Larger(200), 250);
    QCOMPARE(Zoom::Larger(300), 300);
    QCOMPARE(Zoom::Smaller(125), 100);
    QCOMPARE(Zoom::Smaller(250), 200);
    QCOMPARE(Zoom::Smaller(100), 100);

    FormFixture fixture;
    QVERIFY_THROWS_EXCEPTION(Exception, fixture.form().SetZoom(90));
    QCOMPARE(fixture.form().Zoom(), 100);
}

void TestZoom::everyControlScales_data()
{
    QTest::addColumn<int>("percent");
    for (int step : Zoom::Steps)
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(step))) << step;
}

// Place, size and font of every control, and the window's client size and font, at each step.
void TestZoom::everyControlScales()
{
    QFETCH(int, percent);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    const std::map<QWidget *, Shown> stored = ShownLayout(form);
    QCOMPARE(stored.size(), std::size_t(24)); // every control of the window

    form.SetZoom(percent);
    QCOMPARE(form.Zoom(), percent);
    QCOMPARE(form.size(), QSize(Zoom::Scale(1110, percent), Zoom::Scale(376, percent)));
    QCOMPARE(form.font().pixelSize(), Zoom::Scale(11, percent));
    QCOMPARE(form.ClientWidth(), 1110);
    QCOMPARE(form.ClientHeight(), 376);
    for (const auto &[control, before] : stored) {
        const QString name = control->metaObject()->className() + QStringLiteral(" at ")
            + QString::number(before.geometry.x()) + u',' + QString::number(before.geometry.y());
        QVERIFY2(control->font().pixelSize() == Zoom::Scale(before.fontPixels, percent), qPrintable(name));
        if (control == form.Label18) {
            // Sized to its caption in the zoomed font.
            QCOMPARE(control->pos(), Zoom::Scale(before.geometry, percent).topLeft());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QVERIFY2(control->geometry() == Zoom::Scale(before.geometry, percent), qPrintable(name));
        }
    }
    // The stored bounds read the same at any zoom.
    QCOMPARE(form.StringGrid1->Left(), 808);
    QCOMPARE(form.StringGrid1->Width(), 289);
    QCOMPARE(form.Label2->StoredFont().pixelSize(), 16);
}

void TestZoom::backToTheStoredLayoutAfterAnyPath()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    const std::map<QWidget *, Shown> stored = ShownLayout(form);
    const QSize storedSize = form.size();

    for (int percent : {125, 175, 300, 150, 250, 200, 100, 300, 125, 100}) {
        form.SetZoom(percent);
        if (percent == 100) {
            QCOMPARE(form.size(), storedSize);
            QVERIFY(ShownLayout(form) == stored);
            QCOMPARE(form.Label18->size(), form.Label18->sizeHint());
            QCOMPARE(form.font().pixelSize(), 11);
        }
    }
    QCOMPARE(form.Edit1->geometry(), QRect(112, 16, 121, 21));
    QCOMPARE(form.StringGrid1->geometry(), QRect(808, 16, 289, 337));
}

void TestZoom::cellsAndItemsScale()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.TrackBar1->SetPosition(0);
    form.Button3->click();
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    const int scrollBarWidth = classic->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int handleLength = classic->pixelMetric(QStyle::PM_SliderLength);
    QStyleOptionSlider slider;
    for (int percent : Zoom::Steps) {
        form.SetZoom(percent);
        // What the style decides scales too: the scroll bar's width, the slider's handle.
        QCOMPARE(form.StringGrid1->verticalScrollBar()->sizeHint().width(), Zoom::Scale(scrollBarWidth, percent));
        QCOMPARE(form.TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, &slider, form.TrackBar1),
                 Zoom::Scale(handleLength, percent));
        QCOMPARE(form.StringGrid1->rowHeight(5), Zoom::Scale(24, percent));
        QCOMPARE(form.StringGrid1->columnWidth(2), Zoom::Scale(64, percent));
        QCOMPARE(form.StringGrid1->horizontalHeader()->height(), Zoom::Scale(24, percent));
        QCOMPARE(form.ListBox1->visualItemRect(form.ListBox1->item(3)).height(), Zoom::Scale(13, percent));
        QCOMPARE(form.ListBox1->ItemHeight(), 13);
    }
}

// Real fonts at every size: each listing line's text still fits its label, as at 100 %.
void TestZoom::listingTextFitsAtEveryZoom()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    for (int percent : Zoom::Steps) {
        form.SetZoom(percent);
        for (int line = 1; line <= 10; ++line) {
            TLabel *label = form.ListingLine(Listing::Line(line));
            // The leading blanks indent the text; the trailing ones only widen the red bar.
            QString visible = label->Caption();
            while (visible.endsWith(u' '))
                visible.chop(1);
            const int textWidth = QFontMetrics(label->font()).horizontalAdvance(visible);
            QVERIFY2(textWidth <= label->width(), qPrintable(QStringLiteral("line %1 at %2 %").arg(line).arg(percent)));
        }
    }
}

// A listing line keeps its picture cached; after a zoom it is drawn again in the larger font, not
// stretched.
void TestZoom::labelsAreDrawnAnewAtTheNewSize()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Panel2->SetVisible(true);
    TLabel *line = form.ListingLine(Listing::OuterLoop);
    line->SetColor(clRed);
    const int inkAt100 = InkWidth(line);
    QVERIFY(inkAt100 > 100);

    form.SetZoom(200);
    const QImage at200 = line->grab().toImage();
    QCOMPARE(at200.size(), QSize(2 * 271, 40) * line->devicePixelRatio());
    QCOMPARE(at200.pixelColor(at200.width() - 2, at200.height() - 2), QColor(255, 0, 0));
    const int inkAt200 = InkWidth(line);
    QVERIFY2(inkAt200 >= 2 * inkAt100 - 12 && inkAt200 <= 2 * inkAt100 + 12,
             qPrintable(QStringLiteral("%1 -> %2").arg(inkAt100).arg(inkAt200)));

    form.SetZoom(100);
    QCOMPARE(InkWidth(line), inkAt100);
}

void TestZoom::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("zooms"); // after each key

    const QStringList up(8, QStringLiteral("Ctrl++"));
    QTest::newRow("Ctrl+plus climbs every step and stays at the top")
        << "Edit1" << up << QList<int>{125, 150, 175, 200, 250, 300, 300, 300};
    QTest::newRow("Ctrl+minus climbs down and stays at 100")
        << "TrackBar1" << (QStringList{"Ctrl++", "Ctrl++", "Ctrl++"} + QStringList(4, "Ctrl+-"))
        << QList<int>{125, 150, 175, 150, 125, 100, 100};
    QTest::newRow("Ctrl+= and the keypad's plus and minus")
        << "Button3" << QStringList{"Ctrl+=", "Ctrl+keypad+", "Ctrl+keypad-", "Ctrl+="}
        << QList<int>{125, 150, 125, 150};
    QTest::newRow("Ctrl+0 returns to 100 from anywhere")
        << "StringGrid1" << QStringList{"Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+0", "Ctrl+0"}
        << QList<int>{125, 150, 175, 200, 100, 100};
}

void TestZoom::keys()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, zooms);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.StringGrid1->SetVisible(true);
    QVERIFY(ShowActive(&form));
    const std::map<QString, QWidget *> controls = {
        {"Edit1", form.Edit1}, {"TrackBar1", form.TrackBar1}, {"Button3", form.Button3}, {"StringGrid1", form.StringGrid1}};
    QWidget *target = controls.at(focus);
    target->setFocus();
    const QString edited = form.Edit1->Text();
    const int speed = form.TrackBar1->Position();

    for (int k = 0; k < keys.size(); ++k) {
        Press(target, keys[k]);
        QCOMPARE(form.Zoom(), zooms[k]);
        QCOMPARE(form.size(), Zoom::Scale(QSize(1110, 376), zooms[k]));
    }
    // The keys do nothing else to the control that has the focus.
    QCOMPARE(form.Edit1->Text(), edited);
    QCOMPARE(form.TrackBar1->Position(), speed);
    QVERIFY(form.Button3->Enabled());
    QCOMPARE(form.ListBox1->Count(), 0);
}

void TestZoom::onZoomTellsOfKeysOnly()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QList<int> told;
    form.OnZoom = [&](TObject *sender) {
        QCOMPARE(sender, static_cast<TObject *>(&form));
        told << form.Zoom();
    };
    form.SetZoom(150);
    Press(form.Edit1, "Ctrl++");
    Press(form.Edit1, "Ctrl+0");
    Press(form.Edit1, "Ctrl+0"); // nothing changes, nothing is told
    Press(form.Edit1, "Ctrl+-");
    QCOMPARE(told, (QList<int>{175, 100}));
}

// Zooming in and out during a run, by the keys, changes nothing of the run: the same steps in the
// same order, each lasting as long.
// What the run showed, step by step, each with the moment it ended: a handled message adds a
// moment within a step but no step of its own.
static void Record(QStringList &steps, QStringList &states, const QString &state, std::uint64_t now)
{
    if (!states.isEmpty() && states.back() == state) {
        steps.back() = state + u'@' + QString::number(now);
        return;
    }
    states << state;
    steps << state + u'@' + QString::number(now);
}

// Zooming in and out during a run, by the keys, changes nothing of the run: the same steps in the
// same order, each lasting as long.
void TestZoom::zoomDuringARunLeavesItOnItsStep()
{
    QStringList unzoomed;
    QStringList unzoomedStates;
    {
        FormFixture fixture;
        TForm1 &form = fixture.form();
        form.TrackBar1->SetPosition(250);
        fixture.clock.OnSleep = [&] { Record(unzoomed, unzoomedStates, WindowText::Shown(form).LastRowText(), fixture.clock.Slept()); };
        form.Button3->click();
    }

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(250);
    QStringList zoomed;
    QStringList zoomedStates;
    QList<int> zoomAfterKey;
    fixture.clock.OnSleep = [&] { Record(zoomed, zoomedStates, WindowText::Shown(form).LastRowText(), fixture.clock.Slept()); };
    // In the middle of steps of 125 ms: a key handled at a step's very end would end it 1 ms later.
    for (std::uint64_t moment : {3062, 9062, 20062})
        fixture.clock.At(moment, [&] { PostAction([&] { Press(form.Edit1, "Ctrl++"); zoomAfterKey << form.Zoom(); }); });
    fixture.clock.At(30062, [&] { PostAction([&] { Press(form.Edit1, "Ctrl+-"); zoomAfterKey << form.Zoom(); }); });
    form.Button3->click();

    QCOMPARE(zoomAfterKey, (QList<int>{125, 150, 175, 150}));
    QCOMPARE(zoomed.size(), unzoomed.size());
    QCOMPARE(zoomed, unzoomed);
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(form.StringGrid1->geometry(), Zoom::Scale(QRect(808, 16, 289, 337), 150));
}

void TestZoom::zoomWhilePausedKeepsThePause()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QString held;
    bool stillHeld = true;
    fixture.clock.At(3000, [&] { PostClick(form.Button2); });
    fixture.clock.At(3200, [&] { held = WindowText::Shown(form).LastRowText(); });
    fixture.clock.At(4000, [&] { PostAction([&] { Press(form.Edit1, "Ctrl++"); Press(form.Edit1, "Ctrl++"); }); });
    fixture.clock.At(9000, [&] { PostClick(form.Button2); });
    fixture.clock.OnSleep = [&] {
        const std::uint64_t now = fixture.clock.Slept();
        if (now > 3200 && now <= 9000)
            stillHeld &= WindowText::Shown(form).LastRowText() == held && form.Timer1->Enabled() && form.Button2->Caption() == QStringLiteral("PLAY");
    };
    form.Button3->click();

    QVERIFY(!held.isEmpty());
    QVERIFY(stillHeld);
    QCOMPARE(form.Zoom(), 150);
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(RedLines(form), 1u << 10);
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
