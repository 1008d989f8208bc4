/*
 * Checks the contrast arithmetic against known figures, then uses it to hold the teaching view's
 * colours to minimum ratios. The early tests cover the ratio itself and the simulation of two
 * kinds of colour blindness; the colour table relies on both, so when several tests fail, start
 * with the early ones. Colours from the classic palette arrive as QColor and are converted to Rgb
 * first. The final test works the other way round and passes when plain red is not good enough.
 */
#include "Contrast.h"
#include "Graphics.h"
#include "TeachingPalette.h"

#include <QTest>

using Contrast::Rgb;
using Contrast::Vision;

// Both types are used as table columns below, which keep their values by meta-type.
Q_DECLARE_METATYPE(Contrast::Rgb)
Q_DECLARE_METATYPE(Contrast::Vision)

static Rgb FromQColor(const QColor &colour)
{
    // QColor returns ints from 0 to 255, and the braces refuse an implicit narrowing, hence the
    // casts. Alpha is dropped.
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void greysLookTheSame();
    void simulation_data();
    void simulation();
    void teachingColours_data();
    void teachingColours();
    void pureRedFailsSomeViewer();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<Rgb>("a");
    QTest::addColumn<Rgb>("b");
    QTest::addColumn<double>("ratio");
    // Figures WCAG's own documents give.
    QTest::newRow("black on white") << Rgb{0, 0, 0} << Rgb{255, 255, 255} << 21.0;
    QTest::newRow("the same colour") << Rgb{120, 30, 200} << Rgb{120, 30, 200} << 1.0;
    QTest::newRow("#767676 on white, the lightest grey that passes") << Rgb{118, 118, 118} << Rgb{255, 255, 255}
                                                                    << 4.54;
    QTest::newRow("#777777 on white, just fails") << Rgb{119, 119, 119} << Rgb{255, 255, 255} << 4.48;
    QTest::newRow("white on pure red") << Rgb{255, 255, 255} << Rgb{255, 0, 0} << 4.0;
    QTest::newRow("order does not matter") << Rgb{255, 0, 0} << Rgb{0, 0, 0} << 5.25;
    QTest::newRow("pure blue on black") << Rgb{0, 0, 255} << Rgb{0, 0, 0} << 2.44;
}

void TestContrast::ratio()
{
    QFETCH(Rgb, a);
    QFETCH(Rgb, b);
    QFETCH(double, ratio);
    // The table's figures are rounded to two decimals, and the tolerance covers that: white on red
    // comes to about 3.998 where the row says 4.0.
    QVERIFY2(qAbs(Contrast::Ratio(a, b) - ratio) < 0.01, qPrintable(QString::number(Contrast::Ratio(a, b))));
    QVERIFY(qAbs(Contrast::Ratio(b, a) - Contrast::Ratio(a, b)) < 1e-12);
}

// Both matrices keep white white (each row sums to one), so no grey changes.
void TestContrast::greysLookTheSame()
{
    // Steps of 5 reach both ends, 0 and 255.
    for (int level = 0; level <= 255; level += 5) {
        const Rgb grey{std::uint8_t(level), std::uint8_t(level), std::uint8_t(level)};
        for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia}) {
            const Rgb seen = Contrast::Simulate(grey, vision);
            // A difference of one level is allowed for rounding on the way to linear light and
            // back. The channels are promoted to int before the subtraction, so a darker result
            // gives a negative number and does not wrap.
            QVERIFY2(qAbs(seen.r - level) <= 1 && qAbs(seen.g - level) <= 1 && qAbs(seen.b - level) <= 1,
                     qPrintable(QStringLiteral("grey %1 seen as %2 %3 %4").arg(level).arg(seen.r).arg(seen.g).arg(seen.b)));
        }
    }
}

void TestContrast::simulation_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<Rgb>("seen");
    // The matrices' first column (red's part in each output) on linear (1, 0, 0), clamped and
    // encoded as sRGB: 0.152286 -> 109, 0.114503 -> 95 for protanopia; 0.367322 -> 163,
    // 0.280085 -> 144 for deuteranopia. Red turns dark olive without red cones, as teachers saw.
    QTest::newRow("red, protanopia") << Vision::Protanopia << Rgb{255, 0, 0} << Rgb{109, 95, 0};
    QTest::newRow("red, deuteranopia") << Vision::Deuteranopia << Rgb{255, 0, 0} << Rgb{163, 144, 0};
    QTest::newRow("normal vision changes nothing") << Vision::Normal << Rgb{255, 0, 0} << Rgb{255, 0, 0};
}

void TestContrast::simulation()
{
    QFETCH(Vision, vision);
    QFETCH(Rgb, colour);
    QFETCH(Rgb, seen);
    const Rgb got = Contrast::Simulate(colour, vision);
    // Has to match exactly, with no tolerance as for the greys, so a change in rounding inside
    // Simulate shows up here.
    QVERIFY2(got == seen, qPrintable(QStringLiteral("%1 %2 %3").arg(got.r).arg(got.g).arg(got.b)));
}

// Each row is a pair of colours that meet on the screen, with the least ratio they need. A new
// pairing is only checked once it has a row here.
void TestContrast::teachingColours_data()
{
    QTest::addColumn<Rgb>("front");
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<double>("least");
    using namespace TeachingPalette;
    const Rgb panel = FromQColor(ToQColor(clBtnFace));
    // Text needs 4.5:1; shapes that carry meaning (WCAG's non-text contrast) 3:1.
    QTest::newRow("current line: text on its bar") << kCurrentText << kCurrentBar << 4.5;
    QTest::newRow("current line: its bar on the panel") << kCurrentBar << panel << 3.0;
    QTest::newRow("the arrow on the panel") << kArrow << panel << 3.0;
    QTest::newRow("a breakpoint dot on the panel") << kBreakpoint << panel << 3.0;
    // A lower limit than for shapes on the panel: the rows above already hold the dot and the
    // arrow to 3:1 against it, and this one concerns only the two side by side.
    QTest::newRow("a breakpoint dot beside the arrow") << kBreakpoint << kArrow << 2.0;
    QTest::newRow("a line number on the panel") << kLineNumber << panel << 4.5;
    // kValueText stands on three backgrounds in this table, so changing it affects three rows.
    QTest::newRow("a value on the panel") << kValueText << panel << 4.5;
    QTest::newRow("a changed value on its background") << kValueText << kChangedBackground << 4.5;
    // Lighter or darker, not only another hue.
    QTest::newRow("a changed value's background against the panel") << kChangedBackground << panel << 1.5;
    QTest::newRow("a cell the program wrote in the exercise") << kValueText << kGivenCell << 4.5;
}

// The teaching view's colours, for every viewer.
void TestContrast::teachingColours()
{
    QFETCH(Rgb, front);
    QFETCH(Rgb, back);
    QFETCH(double, least);
    // The limit has to be met in each of the three visions separately; a good ratio in one does
    // not make up for a poor one in another.
    for (Vision vision : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia}) {
        const double ratio = Contrast::RatioSeenWith(vision, front, back);
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("vision %1: %2:1").arg(int(vision)).arg(ratio)));
    }
}

// Why the teaching view darkens the bar: on the classic pure red, neither black nor white text
// reaches 4.5:1 for every viewer.
void TestContrast::pureRedFailsSomeViewer()
{
    const Rgb red = FromQColor(ToQColor(clRed));
    for (Rgb text : {Rgb{0, 0, 0}, Rgb{255, 255, 255}}) {
        // 21 is the highest ratio there can be, so the first lower result replaces it.
        double worst = 21;
        for (Vision vision : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia})
            worst = std::min(worst, Contrast::RatioSeenWith(vision, text, red));
        // The worst viewer decides. Black on red reaches 5.25 with normal vision and fails only in
        // the simulation, while white on red is at 4.0 even with normal vision.
        QVERIFY2(worst < 4.5, qPrintable(QString::number(worst)));
    }
    // Without red cones the red is seen as about 109, 95, 0, with a luminance near 0.114; against
    // black that gives 0.164 / 0.05, about 3.3.
    QVERIFY(qAbs(Contrast::RatioSeenWith(Vision::Protanopia, Rgb{0, 0, 0}, red) - 3.3) < 0.05);
}

// Creates a GUI application when Qt GUI is linked, unlike the guiless main of the command-line
// tests, so a run without a display needs a platform plugin such as offscreen.
QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
