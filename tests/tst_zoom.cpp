/*
 * Checks that the form's zoom changes only how things are shown: positions, sizes, fonts, style
 * metrics and painted pictures scale, while stored bounds, the contents of the controls and a
 * running or paused run stay as they were. Most tests build a fresh FormFixture, zoom it through
 * SetZoom or through key presses, and compare the result with the layout at 100 %, with
 * Zoom::Scale or with numbers written out by hand. The tests about runs use the fixture's clock,
 * whose callbacks put clicks and keys at chosen moments while the click on Button3 is still being
 * handled. A QApplication must exist before a form is built, and tests that press keys first make
 * the window active.
 */
#include "support/FormFixture.h"
#include "support/WindowText.h"

#include "SysUtils.h"
#include "Zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <map>

// The zooms column of keys_data holds this type, and Qt Test stores and fetches column values by
// their meta-type.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// What the form shows of one control: where, how large, in which font.
struct Shown {
    // Relative to the parent widget, as QWidget::geometry() gives it, so a control inside a panel
    // is compared on its own and the panel's offset does not enter into it.
    QRect geometry;
    // Qt reports -1 here for a font that was set in points, so the comparisons count on fonts set
    // in pixels.
    int fontPixels;
    bool operator==(const Shown &other) const { return geometry == other.geometry && fontPixels == other.fontPixels; }
};

// Every widget on the form that keeps a stored layout, by its place in the widget tree.
std::vector<QWidget *> ZoomableControls(TForm1 &form)
{
    // findChildren goes down through the whole tree but leaves out the form itself, which is why
    // the tests check the form's size and font separately. The cast picks out the controls that
    // also derive from Zoomable, so a helper widget of Qt's inside a control, such as a scroll
    // bar's container, is counted only if it does too.
    std::vector<QWidget *> controls;
    for (QWidget *child : form.findChildren<QWidget *>()) {
        if (dynamic_cast<Zoomable *>(child))
            controls.push_back(child);
    }
    return controls;
}

std::map<QWidget *, Shown> ShownLayout(TForm1 &form)
{
    // The keys are the widgets' addresses, so two of these maps can be compared only when both
    // were taken from the same form, and only while that form lives. A second form's map would
    // differ even with an equal layout.
    std::map<QWidget *, Shown> shown;
    for (QWidget *control : ZoomableControls(form))
        shown[control] = {control->geometry(), control->font().pixelSize()};
    return shown;
}

// The keys as a user presses them, at the control that has the focus.
void Press(QWidget *focus, const QString &key)
{
    // The main block and the keypad differ only in KeypadModifier, and plus has a second entry as
    // the equals key, which shares its key on many keyboards. A name missing from this table makes
    // at() throw std::out_of_range, so a mistyped key in a data row cannot pass unnoticed.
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
    // The bounds start crossed, left past the last column and right before the first, so that the
    // first pixel found sets both. If no pixel has a gray value below 100, the result is minus the
    // picture's width, for example -271 for 271 columns. The result counts the picture's device
    // pixels.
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

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the table for the test of the same name, which then runs once for each row. Tests
// that need a form build their own, so no zoom or run carries over from one row or test to the
// next.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void scaleArithmetic_data();
    void scaleArithmetic();
    void steps();
    void everyControlScales_data();
    void everyControlScales();
    void theLayoutAtLargeZooms_data();
    void theLayoutAtLargeZooms();
    void backToTheStoredLayoutAfterAnyPath();
    void cellsAndItemsScale();
    void scrollBarsLookAsTheClassicStyleDrawsThem_data();
    void scrollBarsLookAsTheClassicStyleDrawsThem();
    void listingTextFitsAtEveryZoom();
    void listingInOneFont_data();
    void listingInOneFont();
    void labelsAreDrawnAnewAtTheNewSize();
    void keys_data();
    void keys();
    void onZoomTellsOfKeysOnly();
    void zoomDuringARunLeavesItOnItsStep();
    void zoomWhilePausedKeepsThePause();
};

void TestZoom::scaleArithmetic_data()
{
    // The expected values pin down the rounding: to the nearest whole pixel, with halves going up
    // towards positive infinity. So 1110 at 125 % is 1387.5 and gives 1388, while -1 at 150 % is
    // -1.5 and gives -1, not -2. Plain integer division, which cuts towards zero, or rounding
    // halves away from zero would each fail some row.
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
    // Larger and Smaller walk the list of steps, which is not evenly spaced: after 200 comes 250,
    // not 225. At either end they return the same step instead of leaving the range.
    QCOMPARE(Zoom::Larger(100), 125);
    QCOMPARE(Zoom::Larger(200), 250);
    QCOMPARE(Zoom::Larger(300), 300);
    QCOMPARE(Zoom::Smaller(125), 100);
    QCOMPARE(Zoom::Smaller(250), 200);
    QCOMPARE(Zoom::Smaller(100), 100);

    FormFixture fixture;
    // A percentage that is not a step is refused with an exception, and the refusal must come
    // before anything is changed: the form still reports 100 afterwards.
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
    // Taken before the first SetZoom, since these are the values that everything below is scaled
    // from.
    const std::map<QWidget *, Shown> stored = ShownLayout(form);
    // Every control of the window: 24 of the classic window, 12 of the teaching view's variables
    // panel, and the question panel with its 18 controls (shown or not).
    QCOMPARE(stored.size(), std::size_t(24 + 12 + 19));

    form.SetZoom(percent);
    QCOMPARE(form.Zoom(), percent);
    QCOMPARE(form.size(), QSize(Zoom::Scale(1110, percent), Zoom::Scale(376, percent)));
    QCOMPARE(form.font().pixelSize(), Zoom::Scale(11, percent));
    // The client size is read in stored units, so it stays 1110 x 376 at every step, while size(),
    // two lines further up, gives the pixels on the screen.
    QCOMPARE(form.ClientWidth(), 1110);
    QCOMPARE(form.ClientHeight(), 376);
    for (const auto &[control, before] : stored) {
        const QString name = control->metaObject()->className() + QStringLiteral(" at ")
            + QString::number(before.geometry.x()) + u',' + QString::number(before.geometry.y());
        // The font's size is scaled as a length of its own and rounded by the same rule: 11 px
        // becomes 14 at 125 % (13.75) and 17 at 150 % (16.5).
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

// The stored layout at 150, 200 and 300 %, written out by hand (edges scaled, halves rounded up):
// where every control and the window are shown, and their fonts' pixel sizes.
void TestZoom::theLayoutAtLargeZooms_data()
{
    // These numbers do not go through Zoom::Scale, so an error in it cannot hide here as it could
    // in everyControlScales, which uses it for the expected values. Edges are scaled and the size
    // is the distance between them. TrackBar1 is stored at x 3 with width 150: at 150 % its left
    // edge 4.5 becomes 5, its right edge 153 becomes 229.5 and then 230, and the width is 225.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRect>("geometry"); // the window's: its client size
    QTest::addColumn<int>("fontPixels");

    // 150 %
    QTest::newRow("Form1 at 150 %") << "Form1" << 150 << QRect(0, 0, 1665, 564) << 17;
    QTest::newRow("ListBox1 at 150 %") << "ListBox1" << 150 << QRect(384, 12, 98, 482) << 17;
    QTest::newRow("Panel1 at 150 %") << "Panel1" << 150 << QRect(12, 12, 374, 338) << 17;
    QTest::newRow("Edit1 at 150 %") << "Edit1" << 150 << QRect(168, 24, 182, 32) << 17;
    QTest::newRow("Label2 at 150 %") << "Label2" << 150 << QRect(12, 24, 146, 30) << 24;
    QTest::newRow("Panel2 at 150 %") << "Panel2" << 150 << QRect(480, 12, 722, 410) << 17;
    QTest::newRow("StringGrid1 at 150 %") << "StringGrid1" << 150 << QRect(1212, 24, 434, 506) << 17;
    QTest::newRow("Button2 at 150 %") << "Button2" << 150 << QRect(156, 72, 113, 38) << 20;
    QTest::newRow("Panel3 at 150 %") << "Panel3" << 150 << QRect(24, 204, 290, 110) << 17;
    // Only the top left corner and the font of Label18's rows are compared. Its width and height
    // follow from the caption and the font in use, so the test takes them from sizeHint() instead.
    QTest::newRow("Label18 at 150 %") << "Label18" << 150 << QRect(12, 18, 254, 20) << 17;
    QTest::newRow("Label17 at 150 %") << "Label17" << 150 << QRect(228, 48, 50, 38) << 17;
    QTest::newRow("TrackBar1 at 150 %") << "TrackBar1" << 150 << QRect(5, 48, 225, 50) << 17;
    QTest::newRow("Button3 at 150 %") << "Button3" << 150 << QRect(24, 96, 113, 74) << 20;
    QTest::newRow("Button5 at 150 %") << "Button5" << 150 << QRect(153, 132, 113, 38) << 20;
    QTest::newRow("Label1 at 150 %") << "Label1" << 150 << QRect(492, 432, 590, 50) << 24;
    QTest::newRow("Label3 at 150 %") << "Label3" << 150 << QRect(12, 24, 407, 30) << 24;
    QTest::newRow("Label4 at 150 %") << "Label4" << 150 << QRect(12, 60, 440, 30) << 24;
    QTest::newRow("Label5 at 150 %") << "Label5" << 150 << QRect(12, 96, 630, 30) << 24;
    QTest::newRow("Label6 at 150 %") << "Label6" << 150 << QRect(12, 132, 636, 30) << 24;
    QTest::newRow("Label7 at 150 %") << "Label7" << 150 << QRect(12, 168, 620, 30) << 24;
    QTest::newRow("Label8 at 150 %") << "Label8" << 150 << QRect(12, 204, 624, 30) << 24;
    QTest::newRow("Label9 at 150 %") << "Label9" << 150 << QRect(12, 240, 696, 30) << 24;
    QTest::newRow("Label10 at 150 %") << "Label10" << 150 << QRect(12, 276, 624, 30) << 24;
    QTest::newRow("Label11 at 150 %") << "Label11" << 150 << QRect(12, 312, 617, 30) << 24;
    QTest::newRow("Label12 at 150 %") << "Label12" << 150 << QRect(12, 348, 642, 30) << 24;
    // 200 %
    QTest::newRow("Form1 at 200 %") << "Form1" << 200 << QRect(0, 0, 2220, 752) << 22;
    QTest::newRow("ListBox1 at 200 %") << "ListBox1" << 200 << QRect(512, 16, 130, 642) << 22;
    QTest::newRow("Panel1 at 200 %") << "Panel1" << 200 << QRect(16, 16, 498, 450) << 22;
    QTest::newRow("Edit1 at 200 %") << "Edit1" << 200 << QRect(224, 32, 242, 42) << 22;
    QTest::newRow("Label2 at 200 %") << "Label2" << 200 << QRect(16, 32, 194, 40) << 32;
    QTest::newRow("Panel2 at 200 %") << "Panel2" << 200 << QRect(640, 16, 962, 546) << 22;
    QTest::newRow("StringGrid1 at 200 %") << "StringGrid1" << 200 << QRect(1616, 32, 578, 674) << 22;
    QTest::newRow("Button2 at 200 %") << "Button2" << 200 << QRect(208, 96, 150, 50) << 26;
    QTest::newRow("Panel3 at 200 %") << "Panel3" << 200 << QRect(32, 272, 386, 146) << 22;
    QTest::newRow("Label18 at 200 %") << "Label18" << 200 << QRect(16, 24, 338, 26) << 22;
    QTest::newRow("Label17 at 200 %") << "Label17" << 200 << QRect(304, 64, 66, 50) << 22;
    QTest::newRow("TrackBar1 at 200 %") << "TrackBar1" << 200 << QRect(6, 64, 300, 66) << 22;
    QTest::newRow("Button3 at 200 %") << "Button3" << 200 << QRect(32, 128, 150, 98) << 26;
    QTest::newRow("Button5 at 200 %") << "Button5" << 200 << QRect(204, 176, 150, 50) << 26;
    QTest::newRow("Label1 at 200 %") << "Label1" << 200 << QRect(656, 576, 786, 66) << 32;
    QTest::newRow("Label3 at 200 %") << "Label3" << 200 << QRect(16, 32, 542, 40) << 32;
    QTest::newRow("Label4 at 200 %") << "Label4" << 200 << QRect(16, 80, 586, 40) << 32;
    QTest::newRow("Label5 at 200 %") << "Label5" << 200 << QRect(16, 128, 840, 40) << 32;
    QTest::newRow("Label6 at 200 %") << "Label6" << 200 << QRect(16, 176, 848, 40) << 32;
    QTest::newRow("Label7 at 200 %") << "Label7" << 200 << QRect(16, 224, 826, 40) << 32;
    QTest::newRow("Label8 at 200 %") << "Label8" << 200 << QRect(16, 272, 832, 40) << 32;
    QTest::newRow("Label9 at 200 %") << "Label9" << 200 << QRect(16, 320, 928, 40) << 32;
    QTest::newRow("Label10 at 200 %") << "Label10" << 200 << QRect(16, 368, 832, 40) << 32;
    QTest::newRow("Label11 at 200 %") << "Label11" << 200 << QRect(16, 416, 822, 40) << 32;
    QTest::newRow("Label12 at 200 %") << "Label12" << 200 << QRect(16, 464, 856, 40) << 32;
    // 300 %
    QTest::newRow("Form1 at 300 %") << "Form1" << 300 << QRect(0, 0, 3330, 1128) << 33;
    QTest::newRow("ListBox1 at 300 %") << "ListBox1" << 300 << QRect(768, 24, 195, 963) << 33;
    QTest::newRow("Panel1 at 300 %") << "Panel1" << 300 << QRect(24, 24, 747, 675) << 33;
    QTest::newRow("Edit1 at 300 %") << "Edit1" << 300 << QRect(336, 48, 363, 63) << 33;
    QTest::newRow("Label2 at 300 %") << "Label2" << 300 << QRect(24, 48, 291, 60) << 48;
    QTest::newRow("Panel2 at 300 %") << "Panel2" << 300 << QRect(960, 24, 1443, 819) << 33;
    QTest::newRow("StringGrid1 at 300 %") << "StringGrid1" << 300 << QRect(2424, 48, 867, 1011) << 33;
    QTest::newRow("Button2 at 300 %") << "Button2" << 300 << QRect(312, 144, 225, 75) << 39;
    QTest::newRow("Panel3 at 300 %") << "Panel3" << 300 << QRect(48, 408, 579, 219) << 33;
    QTest::newRow("Label18 at 300 %") << "Label18" << 300 << QRect(24, 36, 507, 39) << 33;
    QTest::newRow("Label17 at 300 %") << "Label17" << 300 << QRect(456, 96, 99, 75) << 33;
    QTest::newRow("TrackBar1 at 300 %") << "TrackBar1" << 300 << QRect(9, 96, 450, 99) << 33;
    QTest::newRow("Button3 at 300 %") << "Button3" << 300 << QRect(48, 192, 225, 147) << 39;
    QTest::newRow("Button5 at 300 %") << "Button5" << 300 << QRect(306, 264, 225, 75) << 39;
    QTest::newRow("Label1 at 300 %") << "Label1" << 300 << QRect(984, 864, 1179, 99) << 48;
    QTest::newRow("Label3 at 300 %") << "Label3" << 300 << QRect(24, 48, 813, 60) << 48;
    QTest::newRow("Label4 at 300 %") << "Label4" << 300 << QRect(24, 120, 879, 60) << 48;
    QTest::newRow("Label5 at 300 %") << "Label5" << 300 << QRect(24, 192, 1260, 60) << 48;
    QTest::newRow("Label6 at 300 %") << "Label6" << 300 << QRect(24, 264, 1272, 60) << 48;
    QTest::newRow("Label7 at 300 %") << "Label7" << 300 << QRect(24, 336, 1239, 60) << 48;
    QTest::newRow("Label8 at 300 %") << "Label8" << 300 << QRect(24, 408, 1248, 60) << 48;
    QTest::newRow("Label9 at 300 %") << "Label9" << 300 << QRect(24, 480, 1392, 60) << 48;
    QTest::newRow("Label10 at 300 %") << "Label10" << 300 << QRect(24, 552, 1248, 60) << 48;
    QTest::newRow("Label11 at 300 %") << "Label11" << 300 << QRect(24, 624, 1233, 60) << 48;
    QTest::newRow("Label12 at 300 %") << "Label12" << 300 << QRect(24, 696, 1284, 60) << 48;
}

void TestZoom::theLayoutAtLargeZooms()
{
    QFETCH(QString, name);
    QFETCH(int, percent);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(percent);
    // findChild looks only below the form, so the form's own row needs this case. A name that no
    // control carries gives null, and the check on the next line ends the row there.
    QWidget *control = name == QStringLiteral("Form1") ? &form : form.findChild<QWidget *>(name);
    QVERIFY(control);
    if (control == &form) {
        // Only the size is compared for the window, because its position on the screen is not part
        // of the stored layout; the 0, 0 in its rows is a filler.
        QCOMPARE(form.size(), geometry.size());
    } else if (control == form.Label18) {
        // Sized to its caption in the zoomed font.
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QCOMPARE(control->font().pixelSize(), fontPixels);
}

void TestZoom::backToTheStoredLayoutAfterAnyPath()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    const std::map<QWidget *, Shown> stored = ShownLayout(form);
    const QSize storedSize = form.size();

    // The path goes up, down and across several steps, and passes 100 twice. It would expose a
    // zoom worked out from the bounds last shown instead of the stored ones. Edit1 is 121 wide: at
    // 125 % that is 151, and going on from 151 to 175 % would give 211, where 121 scaled directly
    // gives 212. Such errors add up, and 100 % would no longer bring back the stored layout.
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
    // The click runs the whole program before it returns, which fills the list box; without it
    // there would be no item 3 to measure below.
    form.Button3->click();
    // A plain Windows style gives the unscaled scroll bar extent and handle length. Asking the
    // form's own style for them would make the test compare the zoomed style with itself.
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
        // ItemHeight reads in stored units and stays 13, while the height of the item on the
        // screen, checked just above, grows with the zoom, to 39 at 300 %.
        QCOMPARE(form.ListBox1->ItemHeight(), 13);
    }
}

void TestZoom::scrollBarsLookAsTheClassicStyleDrawsThem_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    // The heights and values put the handle at the top, part way down and at the end, and vary the
    // length of the groove, so that a seam or a pattern shifted where one band meets the next
    // would show up in at least one picture.
    QTest::newRow("the grid's, at the top") << 337 << 0;
    QTest::newRow("the grid's, part way") << 337 << 140;
    QTest::newRow("odd height, at the end") << 201 << 300;
    QTest::newRow("shorter than one band") << 60 << 10;
}

// The groove is painted in bands, to keep the fill on the window's own thread; the picture is the
// classic style's, without a seam between the bands.
void TestZoom::scrollBarsLookAsTheClassicStyleDrawsThem()
{
    QFETCH(int, height);
    QFETCH(int, value);
    // The fixture is not used by name but must be built first: a scroll bar without a style of its
    // own draws with the application's.
    FormFixture fixture; // the application's style
    // Both pictures come from the same size, range, page step and value, so only the style can
    // make them differ. setStyle does not take ownership: the style has to outlive the bar, which
    // it does because the bar is gone when the lambda returns.
    const auto picture = [&](QStyle *style) {
        QScrollBar bar(Qt::Vertical);
        if (style)
            bar.setStyle(style);
        bar.resize(16, height);
        bar.setRange(0, 300);
        bar.setPageStep(12);
        bar.setValue(value);
        return bar.grab().toImage();
    };
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage ours = picture(nullptr);
    // Guards against an empty comparison: if the application's style were this very object, the
    // next line would compare a picture with its equal and prove nothing.
    QVERIFY(QApplication::style() != classic.get());
    QCOMPARE(ours, picture(classic.get()));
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
            // The width is measured in the font the label has at this zoom, since glyph widths do
            // not grow exactly in proportion to the pixel size. A caption that fits at 100 % could
            // therefore run over at another step.
            const int textWidth = QFontMetrics(label->font()).horizontalAdvance(visible);
            QVERIFY2(textWidth <= label->width(), qPrintable(QStringLiteral("line %1 at %2 %").arg(line).arg(percent)));
        }
    }
}

void TestZoom::listingInOneFont_data()
{
    QTest::addColumn<bool>("teaching");
    QTest::addColumn<int>("percent"); // 0: full screen
    for (bool teaching : {false, true}) {
        const char *view = teaching ? "teaching view" : "classic view";
        QTest::addRow("%s, 100 %%", view) << teaching << 100;
        QTest::addRow("%s, 150 %%", view) << teaching << 150;
        QTest::addRow("%s, full screen", view) << teaching << 0;
    }
}

// Every listing line is drawn in the same font, 16 px at 100 %, so that the indentation lines up:
// a caption wider than its line (the trailing blanks, a long line in the teaching view) is cut at
// the edge, never drawn smaller.
void TestZoom::listingInOneFont()
{
    QFETCH(bool, teaching);
    QFETCH(int, percent);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(teaching);
    if (percent == 0) {
        // Full screen takes its size from the window system, which may apply it later, so the
        // geometry is polled instead of read once. This row also needs a screen large enough to
        // bring the zoom above 150.
        QVERIFY(ShowActive(&form));
        form.SetFullScreen(true);
        QTRY_COMPARE(form.geometry(), form.screen()->geometry());
        QVERIFY(form.Zoom() > 150);
    } else {
        form.SetZoom(percent);
        QCOMPARE(form.Zoom(), percent);
    }
    // Derived from the zoom the form reports, because in full screen the row does not know it
    // beforehand. At 150 % the expected size is 24 px.
    const int expected = Zoom::Scale(16, form.Zoom());
    QStringList drawn;
    bool same = true;
    for (int line = 1; line <= 10; ++line) {
        const TLabel *label = form.ListingLine(Listing::Line(line));
        const int pixels = label->CaptionFont().pixelSize();
        drawn << QString::number(pixels);
        // All ten lines are gone through before the verdict, so that a failure lists every size
        // and shows which lines differ.
        same = same && pixels == expected;
    }
    QVERIFY2(same, qPrintable(QStringLiteral("%1 px expected, drawn: %2").arg(expected).arg(drawn.join(u' '))));
}

// A listing line keeps its picture cached; after a zoom it is drawn again in the larger font, not
// stretched.
void TestZoom::labelsAreDrawnAnewAtTheNewSize()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.Panel2->SetVisible(true);
    TLabel *line = form.ListingLine(Listing::OuterLoop);
    // The background is given a color so that the corner of the label can be checked after the
    // zoom: it must be filled right up to the new edge.
    line->SetColor(clRed);
    const int inkAt100 = InkWidth(line);
    QVERIFY(inkAt100 > 100);

    form.SetZoom(200);
    const QImage at200 = line->grab().toImage();
    // grab() returns device pixels, hence the factor for screens with a pixel ratio above 1. 271
    // is the line's stored width and 40 twice its stored height.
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

    // Six presses reach 300 from 100; the last two check that further presses stay there.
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
    // A hidden widget cannot take the focus, and the last row needs the focus on the grid.
    form.StringGrid1->SetVisible(true);
    QVERIFY(ShowActive(&form));
    const std::map<QString, QWidget *> controls = {{"Edit1", form.Edit1},
                                                   {"TrackBar1", form.TrackBar1},
                                                   {"Button3", form.Button3},
                                                   {"StringGrid1", form.StringGrid1}};
    QWidget *target = controls.at(focus);
    target->setFocus();
    // Kept from before the first key, because an edit field or a slider that also acted on the
    // keys would change its text or position.
    const QString edited = form.Edit1->Text();
    const int speed = form.TrackBar1->Position();
    // 1110 x 376 at each step, written out.
    const std::map<int, QSize> windowSizes
        = {{100, {1110, 376}}, {125, {1388, 470}}, {150, {1665, 564}}, {175, {1943, 658}},
           {200, {2220, 752}}, {250, {2775, 940}}, {300, {3330, 1128}}};

    // Checked after each key and not just at the end, so that a skipped step cannot be made good
    // by a later one.
    for (int k = 0; k < keys.size(); ++k) {
        Press(target, keys[k]);
        QCOMPARE(form.Zoom(), zooms[k]);
        QCOMPARE(form.size(), windowSizes.at(zooms[k]));
    }
    // The keys do nothing else to the control that has the focus.
    QCOMPARE(form.Edit1->Text(), edited);
    QCOMPARE(form.TrackBar1->Position(), speed);
    QVERIFY(form.Button3->Enabled());
    // An empty list shows that no key set off a run, which matters most for the row that has its
    // focus on Button3.
    QCOMPARE(form.ListBox1->Count(), 0);
}

void TestZoom::onZoomTellsOfKeysOnly()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QList<int> told;
    // The handler reads the zoom while it is being told, so the new value must already be in place
    // by then. The SetZoom(150) below is not told, Ctrl++ is told as 175 and Ctrl+0 as 100. The
    // last two keys find the form at 100 already and stay silent.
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
    // The two lists grow together: states holds the bare text to compare with, steps the same text
    // with its latest moment. A at 10, A at 11 and B at 12 leave the steps A@11 and B@12. Only
    // neighbours are merged, so a state that returns later gets an entry of its own.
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
        // The run without zoom has its own block, so its form and clock are gone before the second
        // run builds new ones. It uses the same slider position, as the moments could not be
        // compared otherwise.
        FormFixture fixture;
        TForm1 &form = fixture.form();
        form.TrackBar1->SetPosition(250);
        fixture.clock.OnSleep
            = [&] { Record(unzoomed, unzoomedStates, WindowText::Shown(form).LastRowText(), fixture.clock.Slept()); };
        form.Button3->click();
    }

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(250);
    QStringList zoomed;
    QStringList zoomedStates;
    QList<int> zoomAfterKey;
    fixture.clock.OnSleep
        = [&] { Record(zoomed, zoomedStates, WindowText::Shown(form).LastRowText(), fixture.clock.Slept()); };
    // In the middle of steps of 125 ms: a key handled at a step's very end would end it 1 ms later.
    for (std::uint64_t moment : {3062, 9062, 20062})
        fixture.clock.At(moment, [&] {
            // The callbacks run inside the click on Button3 further down and refer to locals of
            // this function, so everything they use has to be declared before that click and live
            // until it returns. The moments lie 62 ms into a step: 3062 is 24 x 125 + 62, and
            // 20062 is 160 x 125 + 62.
            PostAction([&] {
                Press(form.Edit1, "Ctrl++");
                zoomAfterKey << form.Zoom();
            });
        });
    fixture.clock.At(30062, [&] {
        PostAction([&] {
            Press(form.Edit1, "Ctrl+-");
            zoomAfterKey << form.Zoom();
        });
    });
    form.Button3->click();

    QCOMPARE(zoomAfterKey, (QList<int>{125, 150, 175, 150}));
    // The counts come first because a missing or extra step is then reported plainly. The lists
    // after them hold the moments too, so a step that lasted a single millisecond longer fails.
    QCOMPARE(zoomed.size(), unzoomed.size());
    QCOMPARE(zoomed, unzoomed);
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(form.StringGrid1->geometry(), QRect(1212, 24, 434, 506)); // 808, 16, 289, 337 at 150 %
}

void TestZoom::zoomWhilePausedKeepsThePause()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QString held;
    bool stillHeld = true;
    // The first click on Button2 pauses the run and the one at 9000 resumes it. The row is read
    // 200 ms after the first, to leave time for the click to be handled, and the two zoom keys
    // fall well inside the pause.
    fixture.clock.At(3000, [&] { PostClick(form.Button2); });
    fixture.clock.At(3200, [&] { held = WindowText::Shown(form).LastRowText(); });
    fixture.clock.At(4000, [&] {
        PostAction([&] {
            Press(form.Edit1, "Ctrl++");
            Press(form.Edit1, "Ctrl++");
        });
    });
    fixture.clock.At(9000, [&] { PostClick(form.Button2); });
    fixture.clock.OnSleep = [&] {
        // Looks at every sleep between those moments, not just once after the keys, so a run that
        // moved on briefly would be caught. Once false, stillHeld stays false.
        const std::uint64_t now = fixture.clock.Slept();
        if (now > 3200 && now <= 9000)
            stillHeld &= WindowText::Shown(form).LastRowText() == held && form.Timer1->Enabled()
                && form.Button2->Caption() == QStringLiteral("PLAY");
    };
    form.Button3->click();

    // If the callback at 3200 had not run or had found no row, held would be empty, and the
    // comparison with it would say little.
    QVERIFY(!held.isEmpty());
    QVERIFY(stillHeld);
    QCOMPARE(form.Zoom(), 150);
    // The resumed run still goes to its end: 14 items, as in the run zoomed without a pause, and a
    // mask with bit 10 alone set.
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(RedLines(form), 1u << 10);
}

// Creates the QApplication that widgets need before any test runs. The include after it brings in
// the meta-object code for TestZoom, which is required because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
