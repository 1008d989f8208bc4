#include "support/Driver.h"
#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"

#include "Announcer.h"
#include "CommandTable.h"
#include "GridFollower.h"
#include "FramePacer.h"
#include "Narrator.h"
#include "StartUp.h"
#include "StoredLayout.h"
#include "TeachingLayout.h"
#include "TeachingMarks.h"
#include "TeachingPalette.h"
#include "VariablesPanel.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// What the window shows of the teaching view, in one line.
static QString TeachingOf(TForm1 &form)
{
    const VariablesPanel &panel = *form.Variables();
    if (!panel.Visible())
        return QStringLiteral("off, status '%1'").arg(form.Label1->Caption());
    QStringList values;
    for (Variable v : {Variable::I, Variable::N, Variable::Cifra, Variable::Poccif, Variable::Pocdel})
        values << panel.ValueText(v) + (panel.Marked(v) ? QStringLiteral("*") : QString());
    return QStringLiteral("on, [%1], '%2', status '%3'")
        .arg(values.join(u' '), panel.Counter(), form.Label1->Caption());
}

// The same, worked out from the replay of the step shown, not from the window.
static QString ExpectedOf(TForm1 &form, const QString &counter, const QString &status)
{
    const std::int64_t step = form.Run().ShownStep();
    const StepValues values = form.Run().History().At(step).values;
    QStringList shown;
    const auto text = [](const std::optional<std::int32_t> &v) { return v ? QString::number(*v) : QString(); };
    const std::pair<Variable, std::optional<std::int32_t>> all[] = {{Variable::I, values.after.i},
                                                                    {Variable::N, values.after.n},
                                                                    {Variable::Cifra, values.after.cifra},
                                                                    {Variable::Poccif, values.after.poccif},
                                                                    {Variable::Pocdel, values.after.pocdel}};
    for (const auto &[variable, value] : all)
        shown << text(value) + (values.Changed(variable) ? QStringLiteral("*") : QString());
    return QStringLiteral("on, [%1], '%2', status '%3'")
        .arg(shown.join(u' '), counter, status.arg(Narrator::Text(values)));
}

static bool ListingAtStoredPlaces(TForm1 &form)
{
    for (int line = 1; line <= Listing::kLines; ++line) {
        const TLabel *label = form.ListingLine(Listing::Line(line));
        if (label->Left() != StoredLayout::kListingLeft || label->Width() != StoredLayout::kListing[line - 1].width)
            return false;
    }
    const StoredLayout::Control &status = *StoredLayout::Find("Label1");
    return form.Label1->Width() == status.width && form.Label1->Height() == status.height;
}

class TestTeachingView : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault();
    void switchInEveryState_data();
    void switchInEveryState();
    void rememberedUnlessAnOptionIsGiven();
    void gridKeepsTheRowOfTheStepInView();
    void gridTitlesAreNeverMarked_data();
    void gridTitlesAreNeverMarked();
    void narratorFitsTheStatusLine_data();
    void narratorFitsTheStatusLine();
    void conversionErrorInSlovak();
    void menuListsEveryCommand();
    void marksInTheMargin();
    void marksAndNumbersKeepApartAtEveryZoom_data();
    void marksAndNumbersKeepApartAtEveryZoom();
    void lineNumbersInTheTeachingViewOnly_data();
    void lineNumbersInTheTeachingViewOnly();
    void arrowStandsByTheRedLineWhenTheRunStops_data();
    void arrowStandsByTheRedLineWhenTheRunStops();
    void screenReadersHearNameAndValue();
    void holdSaysWhyItHolds_data();
    void holdSaysWhyItHolds();
    void screenReaderHearsTheHoldsTheEndAndTheRereadKey();
};

void TestTeachingView::offByDefault()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(!form.TeachingView());
    QVERIFY(!form.Variables()->Visible());
    QVERIFY(!form.Panel2->Visible());
    QVERIFY(ListingAtStoredPlaces(form));
    QVERIFY(!form.CommandAction(CommandTable::Command::TeachingView)->isChecked());
}

void TestTeachingView::switchInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("idle, before any run") << "idle";
    QTest::newRow("running") << "running";
    QTest::newRow("paused") << "paused";
    QTest::newRow("an earlier step shown") << "history";
    QTest::newRow("held at a breakpoint") << "breakpoint";
    QTest::newRow("stopping") << "stopping";
    QTest::newRow("after the run") << "after";
}

// F6 turns the view on and off in every state; on, it shows the values and the sentence of the
// step on screen, and the run goes on as before.
void TestTeachingView::switchInEveryState()
{
    QFETCH(QString, state);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(200);
    Driver driver(fixture);
    QString on;
    QString expected;
    QString off;
    QString classicStatus;
    const auto press = [&](const QString &counter, const QString &status) {
        classicStatus = form.Label1->Caption();
        QTest::keyClick(&form, Qt::Key_F6);
        on = TeachingOf(form);
        expected = ExpectedOf(form, counter, status);
        QVERIFY(form.Panel2->Visible());
        QVERIFY(!ListingAtStoredPlaces(form));
        QVERIFY(form.CommandAction(CommandTable::Command::TeachingView)->isChecked());
        QTest::keyClick(&form, Qt::Key_F6);
        off = TeachingOf(form);
        QVERIFY(ListingAtStoredPlaces(form));
        QVERIFY(!form.CommandAction(CommandTable::Command::TeachingView)->isChecked());
    };
    const std::int64_t total = 282;
    if (state == "idle") {
        QTest::keyClick(&form, Qt::Key_F6);
        QCOMPARE(TeachingOf(form), QStringLiteral("on, [    ], '', status ''"));
        QVERIFY(form.Panel2->Visible()); // the listing before the first run
        QVERIFY(!form.StringGrid1->Visible());
        QTest::keyClick(&form, Qt::Key_F6);
        QVERIFY(!form.Panel2->Visible());
        QCOMPARE(TeachingOf(form), QStringLiteral("off, status ''"));
        return;
    }
    if (state == "running") {
        driver.When([&] { return form.Run().LiveStep() == 40 && form.Run().Total(); },
                    [&] { press(QStringLiteral("Krok 40 z %1").arg(total), QStringLiteral("%1")); });
    } else if (state == "paused") {
        driver.When([&] { return form.Run().LiveStep() == 40; }, [&] { PostClick(form.Button2); })
            .When([&] { return form.Timer1->Enabled() && form.Run().Total(); },
                  [&] {
                      press(QStringLiteral("Krok %1 z %2 – pozastavené").arg(form.Run().LiveStep()).arg(total),
                            QStringLiteral("%1"));
                  });
    } else if (state == "history") {
        driver.When([&] { return form.Run().LiveStep() == 40; }, [&] { PostClick(form.Button2); })
            .When([&] { return form.Timer1->Enabled() && form.Run().Total(); },
                  [&] {
                      for (int k = 0; k < 5; ++k)
                          QTest::keyClick(&form, Qt::Key_F8, Qt::ShiftModifier);
                  })
            .When([] { return true; },
                  [&] {
                      press(QStringLiteral("Krok %1 z %2 (späť)").arg(form.Run().ShownStep()).arg(total),
                            QStringLiteral("%1 (späť)"));
                  });
    } else if (state == "breakpoint") {
        driver.When([&] { return form.Run().LiveStep() == 100; }, [&] { form.ToggleBreakpoint(Listing::Result); })
            .When([&] { return form.Timer1->Enabled() && form.Run().Total(); },
                  [&] {
                      press(QStringLiteral("Krok %1 z %2 – pozastavené").arg(form.Run().LiveStep()).arg(total),
                            QStringLiteral("Bod prerušenia, riadok 9 – %1"));
                      form.ToggleBreakpoint(Listing::Result);
                  });
    } else if (state == "stopping") {
        driver.When([&] { return form.Run().LiveStep() == 42; },
                    [&] {
                        form.Button5->click();
                        classicStatus = form.Label1->Caption();
                        QTest::keyClick(&form, Qt::Key_F6);
                        on = TeachingOf(form);
                        // The values stay those of the last step; the status tells of the stop to come.
                        const QString stopping = QStringLiteral(", status '%1'").arg(Narrator::Stopping());
                        expected = on.endsWith(stopping) ? on : QStringLiteral("... ") + stopping;
                        QTest::keyClick(&form, Qt::Key_F6);
                        off = TeachingOf(form);
                    });
    } else if (state == "after") {
        form.TrackBar1->SetPosition(0);
    }
    if (state == "paused" || state == "history" || state == "breakpoint") {
        driver.When([] { return true; },
                    [&] {
                        form.TrackBar1->SetPosition(0);
                        PostClick(form.Button2);
                    });
    }
    form.Button3->click();
    if (state == "after")
        press(QStringLiteral("Krok %1 z %1").arg(total), QStringLiteral("%1"));

    QVERIFY(driver.Done());
    QVERIFY(!on.isEmpty());
    QCOMPARE(on, expected);
    QCOMPARE(off, QStringLiteral("off, status '%1'").arg(classicStatus));
    if (state == "stopping") {
        QCOMPARE(form.Label1->Caption(), QStringLiteral("Program bol predčasne ukončený..."));
    } else {
        // The run went its whole way, whatever the view.
        QCOMPARE(form.ListBox1->Count(), 14);
        QCOMPARE(form.Run().LiveStep(), total);
    }
}

// F6's choice is kept for the next start; an option at start wins and is not kept.
void TestTeachingView::rememberedUnlessAnOptionIsGiven()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    {
        FormFixture fixture;
        ZoomMemory memory(file);
        PrepareWindow(fixture.form(), CommandLine(), memory);
        QVERIFY(!fixture.form().TeachingView());
        QVERIFY(ShowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key_F6);
        QCOMPARE(memory.LoadTeachingView(), std::optional<bool>(true));
        fixture.form().SetZoom(200);
        QTest::keyClick(&fixture.form(), Qt::Key_Plus, Qt::ControlModifier); // the zoom keeps the view's key
        QCOMPARE(memory.LoadTeachingView(), std::optional<bool>(true));
        QCOMPARE(memory.Load(), std::optional<int>(250));
    }
    {
        FormFixture fixture;
        ZoomMemory memory(file);
        PrepareWindow(fixture.form(), CommandLine(), memory);
        QVERIFY(fixture.form().TeachingView());
        QCOMPARE(fixture.form().Zoom(), 250);
    }
    {
        FormFixture fixture;
        ZoomMemory memory(file);
        CommandLine classic;
        classic.teachingView = false;
        PrepareWindow(fixture.form(), classic, memory);
        QVERIFY(!fixture.form().TeachingView());
        QCOMPARE(memory.LoadTeachingView(), std::optional<bool>(true));
    }
}

// The grid keeps the row of the step shown marked and in view, after steps and steps back; a
// user's scroll away stays until the user scrolls back or a new run starts.
void TestTeachingView::gridKeepsTheRowOfTheStepInView()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(true);
    form.TrackBar1->SetPosition(200);
    TStringGrid &grid = *form.StringGrid1;
    const auto marked
        = [&] { return grid.MarkedRow() == grid.ShownRowCount() - 1 && grid.RowInView(grid.MarkedRow()); };
    Driver driver(fixture);
    QStringList seen;
    // 15 is listed at step 162 of 282: its rows are far below the grid's first view.
    driver.When([&] { return form.Run().LiveStep() == 150; }, [&] { form.ToggleBreakpoint(Listing::Result); });
    driver.When([&] { return form.Timer1->Enabled() && form.Run().LiveStep() == 162; },
                [&] {
                    seen << QStringLiteral("held: row %1 %2").arg(grid.MarkedRow()).arg(marked());
                    for (int k = 0; k < 20; ++k)
                        QTest::keyClick(&form, Qt::Key_F8, Qt::ShiftModifier);
                    seen << QStringLiteral("back: row %1 %2").arg(grid.MarkedRow()).arg(marked());
                    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
                    seen << QStringLiteral("scrolled away: %1 %2").arg(form.Follower().Following()).arg(marked());
                    for (int k = 0; k < 20; ++k)
                        QTest::keyClick(&form, Qt::Key_F8);
                    seen << QStringLiteral("forward: top %1 %2").arg(grid.verticalScrollBar()->value()).arg(marked());
                    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                    seen << QStringLiteral("scrolled back: %1 %2").arg(form.Follower().Following()).arg(marked());
                    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
                    PostClick(form.Button2);
                });
    driver.When([&] { return form.Timer1->Enabled() && form.Run().LiveStep() > 162; },
                [&] {
                    seen << QStringLiteral("next hold, still away: %1").arg(marked());
                    form.ToggleBreakpoint(Listing::Result);
                    form.TrackBar1->SetPosition(0);
                    PostClick(form.Button2);
                });
    form.Button3->click();
    QVERIFY(driver.Done());
    // A new run follows again.
    form.Button3->click();
    seen << QStringLiteral("new run: %1 %2").arg(form.Follower().Following()).arg(marked());
    QCOMPARE(seen,
             QStringList({QStringLiteral("held: row 21 1"), QStringLiteral("back: row 18 1"),
                          QStringLiteral("scrolled away: 0 0"), QStringLiteral("forward: top 0 0"),
                          QStringLiteral("scrolled back: 1 1"), QStringLiteral("next hold, still away: 0"),
                          QStringLiteral("new run: 1 1")}));
}

void TestTeachingView::gridTitlesAreNeverMarked_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("a text that is no number") << QStringLiteral("abc");
    QTest::newRow("nothing to do") << QStringLiteral("0");
    QTest::newRow("a run") << QStringLiteral("3");
}

// The grid's titles are painted as in the classic view whatever the run left: above the rows in the
// fixed row, or, when a run made no row (a number-field error, nothing to do), as the only row.
// Before a mend they took the amber of the step's row after the error.
void TestTeachingView::gridTitlesAreNeverMarked()
{
    QFETCH(QString, number);
    const QColor amber = TeachingPalette::ToQColor(TeachingPalette::kChangedBackground);
    QImage pictures[2];
    for (bool teaching : {false, true}) {
        FormFixture fixture;
        TForm1 &form = fixture.form();
        form.SetTeachingView(teaching);
        QVERIFY(ShowActive(&form));
        form.TrackBar1->SetPosition(0);
        ModalAnswerer answerer;
        // A run first, so that the grid has marked a row of its own in the teaching view.
        form.Edit1->SetText(QStringLiteral("12"));
        form.Button3->click();
        form.Edit1->SetText(number);
        form.Button3->click();
        QCOMPARE(answerer.Boxes().size(), std::size_t(number == QLatin1String("abc") ? 1 : 0));
        Settle(); // the scroll bar goes with the rows at the next layout
        TStringGrid &grid = *form.StringGrid1;
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("i"));
        // The titles: the fixed row, drawn by the header, or the first row of the cells.
        const int rowHeight = grid.verticalHeader()->defaultSectionSize();
        QImage titles = grid.FixedRows() > 0
            ? grid.horizontalHeader()->grab().toImage()
            : grid.viewport()->grab(QRect(0, 0, grid.viewport()->width(), rowHeight)).toImage();
        QVERIFY(!titles.isNull());
        int amberPixels = 0;
        for (int y = 0; y < titles.height(); ++y) {
            for (int x = 0; x < titles.width(); ++x)
                amberPixels += titles.pixelColor(x, y) == amber ? 1 : 0;
        }
        QVERIFY2(amberPixels == 0, qPrintable(QStringLiteral("%1 amber pixels").arg(amberPixels)));
        pictures[teaching] = titles.convertToFormat(QImage::Format_RGB32);
    }
    QCOMPARE(pictures[true], pictures[false]);
}

void TestTeachingView::narratorFitsTheStatusLine_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : {100, 150, 200, 300})
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(zoom))) << zoom;
}

// The longest sentences, with ten-digit values and at a breakpoint, fit the status line.
void TestTeachingView::narratorFitsTheStatusLine()
{
    QFETCH(int, zoom);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(true);
    form.SetZoom(zoom);
    StepValues longest;
    longest.before = {2147483646, 0, 2, 10, 6};
    longest.after = {2147483647, 0, 2, 10, 6};
    longest.line = Listing::OuterLoop;
    longest.outcome = Outcome::NextNotListed;
    StepValues end = longest;
    end.line = Listing::OuterEnd;
    end.outcome = Outcome::FinishedNotListed;
    StepValues divides;
    divides.after = {2147483647, 214748364, 7, 1, 1};
    divides.line = Listing::CountDivisor;
    divides.outcome = Outcome::NotDivides;
    const QStringList texts = {Narrator::Text(longest), Narrator::Text(end),
                               Narrator::AtBreakpoint(Listing::CountDivisor, Narrator::Text(divides)),
                               Narrator::Text(longest) + QStringLiteral(" (späť)"), Narrator::Stopping()};
    const QFontMetrics metrics(form.Label1->font());
    for (const QString &text : texts) {
        QVERIFY(!text.contains(u'%'));
        const QRect needed = metrics.boundingRect(QRect(0, 0, form.Label1->width(), 10000), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= form.Label1->height() && needed.width() <= form.Label1->width(),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                .arg(text)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(form.Label1->width())
                                .arg(form.Label1->height())));
    }
}

void TestTeachingView::conversionErrorInSlovak()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(true);
    ModalAnswerer answerer;
    form.Edit1->SetText(QStringLiteral("dvadsať"));
    form.Button3->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(),
             ModalAnswerer::ErrorBox(
                 QStringLiteral("„dvadsať“ nie je celé číslo. Zadaj celé číslo od -2147483648 do 2147483647.")));
    QVERIFY(form.Button3->Enabled());

    // Blanks around the number are allowed in the teaching view.
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("  3  "));
    form.Button3->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(form.ListBox1->Count(), 3);

    // The classic window keeps its own error.
    form.SetTeachingView(false);
    form.Button3->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(2));
    QCOMPARE(answerer.Boxes().back(), ModalAnswerer::ErrorBox(QStringLiteral("'  3  ' is not a valid integer value.")));
}

// The context menu lists every command with its key; the switch is checkable and shows its state.
void TestTeachingView::menuListsEveryCommand()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    for (bool on : {false, true}) {
        form.SetTeachingView(on);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(600, 100), form.mapToGlobal(QPoint(600, 100)));
        QApplication::sendEvent(form.Panel2, &click);
        QMenu *menu = form.findChild<QMenu *>(QStringLiteral("CommandMenu"));
        QVERIFY(menu && menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), qsizetype(CommandTable::kRows.size()));
        for (std::size_t k = 0; k < CommandTable::kRows.size(); ++k) {
            const CommandTable::Row &row = CommandTable::kRows[k];
            QCOMPARE(actions[qsizetype(k)]->shortcut(), CommandTable::Keys(row).first());
            QCOMPARE(actions[qsizetype(k)]->isCheckable(), row.checkable);
            // A short name in the menu; what the command does is its tooltip.
            QCOMPARE(actions[qsizetype(k)]->text(), QString::fromUtf8(row.title));
            QVERIFY(actions[qsizetype(k)]->toolTip().startsWith(QString::fromUtf8(row.label)));
        }
        // The whole sentence of every command made the menu as wide as a classroom screen, and cut
        // off the keys at its edge.
        QVERIFY2(menu->width() <= form.width() / 2, qPrintable(QString::number(menu->width())));
        QAction *teaching = form.CommandAction(CommandTable::Command::TeachingView);
        QCOMPARE(teaching->isChecked(), on);
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The Menu key opens it too; choosing the switch there turns the view off.
    QTest::keyClick(&form, Qt::Key_Menu);
    QMenu *menu = form.findChild<QMenu *>(QStringLiteral("CommandMenu"));
    QVERIFY(menu && menu->isVisible());
    form.CommandAction(CommandTable::Command::TeachingView)->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!form.TeachingView());
}

// Where the margin beside a listing line holds pixels of the colour: the size of their bounds,
// empty if none.
static QSize MarginExtent(TForm1 &form, Listing::Line line, QRgb colour)
{
    const QImage panel = form.Panel2->grab().toImage();
    const QRect bar = form.ListingLine(line)->geometry();
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = bar.top() - 2; y <= bar.bottom() + 2; ++y) {
        for (int x = 0; x < bar.left(); ++x) {
            if (panel.pixel(x, y) == colour) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QSize() : QSize(right - left + 1, bottom - top + 1);
}

// The lines the margin's arrow is drawn beside, as "4 7".
static QString ArrowLines(TForm1 &form)
{
    const QRgb arrow = TeachingPalette::ToQColor(TeachingPalette::kArrow).rgb();
    QStringList lines;
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (!MarginExtent(form, Listing::Line(line), arrow).isEmpty())
            lines << QString::number(line);
    }
    return lines.join(u' ');
}

// The arrow and a breakpoint's dot in the margin: a dot of at least 10 px at 100 %, in the
// breakpoint's colour; the arrow in its own; the classic dot is smaller.
void TestTeachingView::marksInTheMargin()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(true);
    form.ToggleBreakpoint(Listing::Result);
    form.ShowListing(Listing::LineSet{Listing::CountDivisor});
    const QRgb dot = TeachingPalette::ToQColor(TeachingPalette::kBreakpoint).rgb();
    const QRgb arrow = TeachingPalette::ToQColor(TeachingPalette::kArrow).rgb();
    const QSize dotSize = MarginExtent(form, Listing::Result, dot);
    QVERIFY2(dotSize.width() >= 10 && dotSize.height() >= 10,
             qPrintable(QStringLiteral("%1x%2").arg(dotSize.width()).arg(dotSize.height())));
    QVERIFY(MarginExtent(form, Listing::CountDivisor, arrow).width() >= 8);
    QVERIFY(MarginExtent(form, Listing::CountDivisor, dot).isEmpty()); // no dot there
    QVERIFY(MarginExtent(form, Listing::Result, arrow).isEmpty());     // no arrow there
}

void TestTeachingView::marksAndNumbersKeepApartAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom : Zoom::Steps)
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(zoom))) << zoom;
}

// At every zoom the dot, the arrow and the number lie apart, left of the line's text, "10" in the
// listing's font fits the number's place, and each line's code its bar.
void TestTeachingView::marksAndNumbersKeepApartAtEveryZoom()
{
    QFETCH(int, zoom);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(true);
    form.SetZoom(zoom);
    for (int line = 1; line <= Listing::kLines; ++line) {
        const TLabel *label = form.ListingLine(Listing::Line(line));
        const QRect bar = label->geometry();
        const TeachingMarks::Places places = TeachingMarks::PlacesBeside(bar, zoom);
        QVERIFY(places.dot.left() >= 0);
        QVERIFY(places.dot.right() < places.arrow.left());
        QVERIFY(places.arrow.right() < places.number.left());
        QVERIFY(places.number.right() <= bar.left());
        QCOMPARE(places.number.top(), bar.top());
        QCOMPARE(places.number.height(), bar.height());
        const QFontMetricsF metrics(label->CaptionFont());
        QVERIFY2(metrics.horizontalAdvance(QStringLiteral("10")) <= places.number.width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(metrics.horizontalAdvance(QStringLiteral("10")))
                                .arg(places.number.width())));
        QVERIFY(metrics.height() <= places.number.height());
        // The wider margin still leaves the line's code whole, with its indentation.
        QString code = label->Caption();
        while (code.endsWith(u' '))
            code.chop(1);
        QVERIFY2(metrics.horizontalAdvance(code) <= bar.width(), qPrintable(QStringLiteral("line %1").arg(line)));
    }
}

void TestTeachingView::lineNumbersInTheTeachingViewOnly_data()
{
    QTest::addColumn<bool>("teaching");
    QTest::newRow("teaching view") << true;
    QTest::newRow("classic view") << false;
}

// The teaching view writes each line's number beside it, in the margin where the number's place
// is, and nothing else there; the classic view leaves the margin empty.
void TestTeachingView::lineNumbersInTheTeachingViewOnly()
{
    QFETCH(bool, teaching);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(teaching);
    form.ShowListing(Listing::LineSet{}); // no red line, so no arrow
    form.Panel2->SetVisible(true);
    const QImage panel = form.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(panel.size(), form.Panel2->size());
    const QRgb background = form.Panel2->palette().color(QPalette::Window).rgb();
    const int inside = form.Panel2->contentsRect().left(); // right of the panel's frame
    for (int line = 1; line <= Listing::kLines; ++line) {
        const TLabel *label = form.ListingLine(Listing::Line(line));
        const QRect bar = label->geometry();
        const QRect number = TeachingMarks::PlacesBeside(bar, form.Zoom()).number.toAlignedRect();
        // The number as its font writes it there, alone on the panel.
        QImage expected(panel.size(), QImage::Format_RGB32);
        expected.fill(background);
        if (teaching) {
            QPainter painter(&expected);
            painter.setFont(label->CaptionFont());
            painter.setPen(TeachingPalette::ToQColor(TeachingPalette::kLineNumber));
            painter.drawText(QRectF(number), Qt::AlignRight | Qt::AlignTop, QString::number(line));
        }
        int ink = 0;
        int differing = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            for (int x = inside; x < bar.left(); ++x) {
                ink += expected.pixel(x, y) != background;
                differing += panel.pixel(x, y) != expected.pixel(x, y);
            }
        }
        QCOMPARE(ink > 0, teaching);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("line %1: %2 pixels differ").arg(line).arg(differing)));
    }
    if (!teaching)
        return;
    // On the line's baseline: the margin's 1 spans the rows the 1 of line 1's "i:=1" spans.
    const TLabel *first = form.ListingLine(Listing::Line(1));
    const QRect bar = first->geometry();
    const QFontMetrics metrics(first->CaptionFont());
    const int codeOne = bar.left() + metrics.horizontalAdvance(first->Caption().left(first->Caption().indexOf(u'1')));
    const auto rows = [&](int left, int right) {
        QList<int> inked;
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            for (int x = left; x < right; ++x) {
                if (panel.pixel(x, y) != background) {
                    inked << y;
                    break;
                }
            }
        }
        return inked;
    };
    const QList<int> codeRows = rows(codeOne, codeOne + metrics.horizontalAdvance(u'1'));
    QVERIFY(!codeRows.isEmpty());
    QCOMPARE(rows(inside, bar.left()), codeRows);
}

// At full speed the arrow follows the red line at the screen's pace, not at every step; wherever
// the run stands still it is beside the red line, also after the run (the last line stays red).
void TestTeachingView::arrowStandsByTheRedLineWhenTheRunStops_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("full speed") << 0;
    QTest::newRow("slider at 5") << 5;
}

void TestTeachingView::arrowStandsByTheRedLineWhenTheRunStops()
{
    QFETCH(int, speed);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(true);
    form.TrackBar1->SetPosition(speed);
    form.ToggleBreakpoint(Listing::Result);
    const auto redLines = [&] {
        QStringList lines;
        for (int line = 1; line <= Listing::kLines; ++line) {
            if (form.ListingLine(Listing::Line(line))->Color() == clRed)
                lines << QString::number(line);
        }
        return lines.join(u' ');
    };
    // Whatever stands still is painted at once: no paint is held back for a frame.
    const auto *pacer = dynamic_cast<const FramePacer *>(form.findChild<QObject *>(QStringLiteral("FramePacer")));
    QVERIFY(pacer);
    const auto painted = [&] { return pacer->Holding() ? QStringLiteral(", held back") : QString(); };
    Driver driver(fixture);
    QStringList seen;
    const auto held = [&] { return form.Timer1->Enabled() && form.Run().LiveStep() > 0; };
    driver.When(held, [&] {
        seen << QStringLiteral("held: red %1, arrow %2%3").arg(redLines(), ArrowLines(form), painted());
        QTest::keyClick(&form, Qt::Key_F8, Qt::ShiftModifier);
        seen << QStringLiteral("back: red %1, arrow %2%3").arg(redLines(), ArrowLines(form), painted());
        form.ToggleBreakpoint(Listing::Result);
        PostClick(form.Button2);
    });
    form.Button3->setFocus();
    form.Edit1->SetText(QStringLiteral("30"));
    form.Button3->click();
    QVERIFY(driver.Done());
    seen << QStringLiteral("after: red '%1', arrow '%2'%3").arg(redLines(), ArrowLines(form), painted());
    QCOMPARE(seen,
             QStringList({QStringLiteral("held: red 9, arrow 9"), QStringLiteral("back: red 8, arrow 8"),
                          QStringLiteral("after: red '10', arrow '10'")}));
}

// A screen reader reads each variable as "name, value".
void TestTeachingView::screenReadersHearNameAndValue()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(true);
    form.TrackBar1->SetPosition(0);
    form.Button3->click();
    QStringList said;
    for (const char *name : {"i", "n", "cifra", "poccif", "pocdel"})
        said << form.Variables()
                    ->findChild<QWidget *>(QStringLiteral("Value_%1").arg(QLatin1String(name)))
                    ->accessibleName();
    QCOMPARE(said, QStringList({"i, 24", "n, 0", "cifra, 2", "poccif, 2", "pocdel, 2"}));
    QCOMPARE(form.Variables()->accessibleName(), QStringLiteral("Premenné"));
    QCOMPARE(form.Label1->Caption(), QStringLiteral("i = 24 bolo posledné: program skončil"));
}

// At full speed a screen reader hears each hold (F8, Shift+F8), the state again at F4 while held at
// an earlier step and after the run, and of the run let go only its end.
void TestTeachingView::screenReaderHearsTheHoldsTheEndAndTheRereadKey()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(true);
    form.TrackBar1->SetPosition(0);
    // A notification, which a screen reader speaks when it is shown, whatever has the focus.
    QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(form.Announcements());
    QVERIFY(announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QVERIFY(!form.Announcements()->focusPolicy());
    QStringList heard;
    form.Announcements()->OnSay = [&heard](const QString &said) { heard << said; };
    Driver driver(fixture);
    driver.When([&] { return HeldAt(form, 1); }, [&] { form.RunCommand(CommandTable::Command::Step); })
        .When([&] { return HeldAt(form, 2); }, [&] { form.RunCommand(CommandTable::Command::StepBack); })
        .When([&] { return form.Run().ShowsEarlierStep(); }, [&] { form.RunCommand(CommandTable::Command::Reread); })
        .When([&] { return heard.size() == 4; }, [&] { PostClick(form.Button2); });
    form.RunCommand(CommandTable::Command::Step);
    QVERIFY(driver.Done());
    form.RunCommand(CommandTable::Command::Reread);
    const QString first = QStringLiteral("i = 1: prvý prechod cyklu for");
    const QString last = QStringLiteral("i = 24 bolo posledné: program skončil");
    QCOMPARE(heard, (QStringList{first, QStringLiteral("poccif = 0, pocdel = 0, n = i = 1"), first + " (späť)",
                                 "Krok 1 z 282 (späť). Riadok 1: for i:=1 to strtoint(edit1.text) do begin. i = 1. "
                                     + first,
                                 last,
                                 "Krok 282 z 282. Riadok 10: end;. i = 24, n = 0, cifra = 2, poccif = 2, pocdel = 2. "
                                     + last}));
}

QTEST_MAIN(TestTeachingView)
#include "tst_teachingview.moc"

void TestTeachingView::holdSaysWhyItHolds_data()
{
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("atBreakpoint");
    // With questions on a breakpoint asks before its step and never holds after it: a PAUSE that
    // comes while its line is red is a pause, not a breakpoint's hold.
    QTest::newRow("questions on: PAUSE on a breakpoint's line is a pause") << true << false;
    QTest::newRow("questions off: the breakpoint holds and says so") << false << true;
}

void TestTeachingView::holdSaysWhyItHolds()
{
    QFETCH(bool, questions);
    QFETCH(bool, atBreakpoint);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(true);
    form.SetQuestions(questions);
    form.ToggleBreakpoint(Listing::OuterLoop);
    form.TrackBar1->SetPosition(1000);
    Driver driver(fixture);
    QString status;
    const auto lineOneRed = [&form] { return form.Run().LiveLines().Has(Listing::OuterLoop); };
    if (questions) {
        // The first step's question answered right, PAUSE while its line is red (and its verdict open).
        driver.When([&] { return form.Run().Asking(); }, [&] { form.AnswerQuestion(QStringLiteral("1")); })
            .When([&] { return lineOneRed() && form.Run().IsRunning() && !form.Run().Asking(); },
                  [&] { PostClick(form.Button2); });
    }
    driver.When([&] { return form.Timer1->Enabled() && lineOneRed(); },
                [&] {
                    status = form.Label1->Caption();
                    form.SetQuestions(false);
                    form.ToggleBreakpoint(Listing::OuterLoop);
                    form.TrackBar1->SetPosition(0);
                    PostClick(form.Button2);
                });
    form.Button3->click();
    QVERIFY(driver.Done());
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.contains(QStringLiteral("Bod prerušenia, riadok 1")), atBreakpoint);
}
