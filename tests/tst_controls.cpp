/*
 * Checks form controls one behaviour at a time: a test sets a control up through its setters, acts
 * on it by setter, key, mouse, clipboard or clock, and compares the outcome with literal values.
 * The tests build a fresh ControlFixture, so no control state passes from one to the next. Timer
 * tests move the fixture's virtual clock and then process messages, which is when a due tick is
 * delivered. Grid, list and label tests also look from the outside, through the Qt model, the
 * accessibility interface or a grabbed image. Functions ending in _data supply the rows for the
 * test of the same name.
 */
#include "Application.h"
#include "Clock.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListBox.h"
#include "Panel.h"
#include "StringGrid.h"
#include "SysUtils.h"
#include "Timer.h"
#include "TrackBar.h"
#include "support/HeapCount.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTest>
#include <QValidator>

// An application on a virtual clock with one bare form to hold the control under test.
struct ControlFixture {
    // The member order matters: clockOverride refers to clock, so clock must be built first and
    // destroyed last. The tests declare their controls after the fixture, so a control on the
    // stack is gone before the form that is its parent.
    VirtualClock clock{5000};
    ClockOverride clockOverride{clock};
    TApplication application;
    TForm form;
};

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void trackBar_data();
    void trackBar();
    void trackBarUserActionAtTheEndStillFires_data();
    void trackBarUserActionAtTheEndStillFires();

    void timerTicksByTheClock();
    void enablingAnEnabledTimerDoesNotRestartIt();
    void timerDoesNotNestInsideItsOwnHandler();

    void gridRowsAndFixedRows();
    void gridCellsBeyondTheRowCountShowWhenTheRowComes();
    void gridDroppedRowsComeBackBlank();
    void gridKeepsAnyText();
    void gridRejectsBadIndexes();
    void gridShowsTheFixedRowAsHeader();
    void gridShowsAnEarlierStateAsAView();

    void labelColourAndAutoSize();
    void listBox();
    void listBoxShowsItsFirstItemsAsAView();
    void listBoxViewToAScreenReader_data();
    void listBoxViewToAScreenReader();
    void panelMouseDownAndPaint();

    void editPasteStaysOnOneLine_data();
    void editPasteStaysOnOneLine();
    void editKeepsAnyLength();
    void editLooksAtALongTextWithoutCopyingIt();
};

// Each row starts from the stored slider (range 500 to 3000 at 500) and applies one setting.
void TestControls::trackBar_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("changes");

    // The old position 500 still lies inside 0 to 3000, so nothing moves and no change is
    // reported.
    QTest::newRow("lower minimum keeps the position") << "min" << 0 << 0 << 3000 << 500 << 0;
    QTest::newRow("minimum above the maximum is ignored") << "min" << 4000 << 500 << 3000 << 500 << 0;
    // The new minimum 1000 passes the position 500 and pushes it up to 1000, which counts as one
    // change.
    QTest::newRow("minimum above the position moves it") << "min" << 1000 << 1000 << 3000 << 1000 << 1;
    QTest::newRow("maximum below the minimum is ignored") << "max" << 100 << 500 << 3000 << 500 << 0;
    // Equality is accepted, unlike a maximum below the minimum: the range shrinks to the single
    // value 500.
    QTest::newRow("maximum equal to the minimum") << "max" << 500 << 500 << 500 << 500 << 0;
    QTest::newRow("position inside the range") << "position" << 1500 << 500 << 3000 << 1500 << 1;
    QTest::newRow("the same position fires nothing") << "position" << 500 << 500 << 3000 << 500 << 0;
    // -7 is clamped to 500, which is already the position, so the clamped value and not the
    // requested one decides whether OnChange fires.
    QTest::newRow("position below is clamped") << "position" << -7 << 500 << 3000 << 500 << 0;
    QTest::newRow("position above is clamped") << "position" << 99999 << 500 << 3000 << 3000 << 1;
}

void TestControls::trackBar()
{
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, changes);

    ControlFixture fixture;
    TTrackBar bar(&fixture.form);
    // The maximum goes first because SetMin ignores a minimum above the current maximum.
    bar.SetMax(3000);
    bar.SetMin(500);
    bar.SetPosition(500);
    int fired = 0;
    // Attached after the setup, so that changes made while preparing the range are not counted.
    bar.OnChange = [&](TObject *sender) {
        // A failing QCOMPARE returns from the lambda alone; the test function runs on, but is
        // already marked as failed.
        QCOMPARE(sender, &bar);
        ++fired;
    };

    // A setting other than "min" or "max" ends up in SetPosition, so a misspelt row name would
    // silently test the position.
    if (setting == "min")
        bar.SetMin(value);
    else if (setting == "max")
        bar.SetMax(value);
    else
        bar.SetPosition(value);

    QCOMPARE(bar.Min(), min);
    QCOMPARE(bar.Max(), max);
    QCOMPARE(bar.Position(), position);
    QCOMPARE(fired, changes);
}

void TestControls::trackBarUserActionAtTheEndStillFires_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");

    QTest::newRow("right arrow moves one") << 1500 << int(Qt::Key_Right) << 1501;
    // Page Down goes towards the minimum: 1500 - 1 = 1499.
    QTest::newRow("page down moves one page of 1") << 1500 << int(Qt::Key_PageDown) << 1499;
    // The position cannot leave 3000, yet the test still expects one OnChange. This differs from
    // SetPosition, where setting the same position fires nothing.
    QTest::newRow("right arrow at the maximum") << 3000 << int(Qt::Key_Right) << 3000;
    QTest::newRow("home at the minimum") << 0 << int(Qt::Key_Home) << 0;
    // A jump from 10 to 3000 is one action and so one OnChange, not one for each step passed.
    QTest::newRow("end moves to the maximum") << 10 << int(Qt::Key_End) << 3000;
}

// A user's scroll action fires OnChange once, whether or not the position moved.
void TestControls::trackBarUserActionAtTheEndStillFires()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, position);

    ControlFixture fixture;
    TTrackBar bar(&fixture.form);
    bar.SetMax(3000);
    bar.SetMin(0);
    // The Page Down row depends on this page size.
    bar.SetPageSize(1);
    bar.SetPosition(start);
    int fired = 0;
    bar.OnChange = [&](TObject *) { ++fired; };

    // keyClick sends a press and a release, so the count of 1 below also shows that the release
    // adds no second OnChange.
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.Position(), position);
    QCOMPARE(fired, 1);
}

void TestControls::timerTicksByTheClock()
{
    ControlFixture fixture;
    TTimer timer(&fixture.form);
    timer.SetInterval(100);
    int ticks = 0;
    timer.OnTimer = [&](TObject *sender) {
        QCOMPARE(sender, &timer);
        ++ticks;
    };

    // One millisecond short of the interval. The next millisecond brings the total to exactly 100,
    // and the tick is due at that moment, not after it.
    fixture.clock.Sleep(99);
    Application->ProcessMessages();
    QCOMPARE(ticks, 0);
    fixture.clock.Sleep(1);
    Application->ProcessMessages();
    QCOMPARE(ticks, 1);
    // No time has passed since the last round, so the tick already delivered must not come again.
    Application->ProcessMessages();
    QCOMPARE(ticks, 1);
    fixture.clock.Sleep(100);
    Application->ProcessMessages();
    QCOMPARE(ticks, 2);

    // Five intervals pass while the timer is disabled, and the count must stay at 2.
    timer.SetEnabled(false);
    fixture.clock.Sleep(500);
    Application->ProcessMessages();
    QCOMPARE(ticks, 2);
}

void TestControls::enablingAnEnabledTimerDoesNotRestartIt()
{
    ControlFixture fixture;
    TTimer timer(&fixture.form);
    // Disabled first, so that the interval measured below starts at the SetEnabled(true) that
    // follows and not at construction.
    timer.SetEnabled(false);
    timer.SetInterval(100);
    int ticks = 0;
    timer.OnTimer = [&](TObject *) { ++ticks; };

    timer.SetEnabled(true);
    fixture.clock.Sleep(60);
    // 60 + 40 ms make one full interval from the first enabling. If this call restarted the timer,
    // the tick would be due at 160 ms and the count below would be 0.
    timer.SetEnabled(true);
    fixture.clock.Sleep(40);
    Application->ProcessMessages();
    QCOMPARE(ticks, 1);

    // Enabling a disabled timer starts a whole interval.
    timer.SetEnabled(false);
    // These 60 ms pass while the timer is disabled and must not count. If they did, 60 + 60 = 120
    // ms would bring a second tick.
    fixture.clock.Sleep(60);
    timer.SetEnabled(true);
    fixture.clock.Sleep(60);
    Application->ProcessMessages();
    QCOMPARE(ticks, 1);
}

void TestControls::timerDoesNotNestInsideItsOwnHandler()
{
    ControlFixture fixture;
    TTimer timer(&fixture.form);
    timer.SetInterval(100);
    int ticks = 0;
    int deepest = 0;
    timer.OnTimer = [&](TObject *) {
        ++ticks;
        // Process messages for ten intervals, as a wait inside the handler does.
        for (int ms = 0; ms < 1000; ++ms) {
            // Sampled on each turn of the wait; a handler started from within this one would be
            // seen here as a greater depth.
            deepest = std::max(deepest, Application->DispatchDepth());
            Application->ProcessMessages();
            Sleep(1);
        }
    };
    fixture.clock.Sleep(100);
    Application->ProcessMessages();
    // Intervals that run out during the handler neither start it again inside itself nor are made
    // up before the outer ProcessMessages returns.
    QCOMPARE(ticks, 1);
    QCOMPARE(deepest, 1);
}

void TestControls::gridRowsAndFixedRows()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);

    // Dropping to one row while one is fixed would leave no scrolling row, so the grid lowers
    // FixedRows to 0 by itself. Asking for that same state directly, as below, throws instead.
    grid.SetRowCount(1);
    QCOMPARE(grid.RowCount(), 1);
    QCOMPARE(grid.FixedRows(), 0); // always fewer fixed rows than rows
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetFixedRows(1));

    grid.SetRowCount(3);
    grid.SetFixedRows(1);
    // The fixed row is shown as the header and is not a model row: 3 - 1 = 2.
    QCOMPARE(grid.model()->rowCount(), 2);
    QCOMPARE(grid.model()->columnCount(), 4);
    QCOMPARE(grid.columnWidth(0), 64);
    QCOMPARE(grid.rowHeight(0), 24);
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestControls::gridCellsBeyondTheRowCountShowWhenTheRowComes()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    grid.SetRowCount(1);
    // Arguments are column, then row. Row 1 does not exist yet with a row count of 1, but the text
    // is stored and can be read back at once.
    grid.SetCells(2, 1, QStringLiteral(" "));
    QCOMPARE(grid.Cells(2, 1), QStringLiteral(" "));
    grid.SetRowCount(2);
    // The model takes row before column, the reverse of Cells. No row is fixed here, so model row
    // 1 is grid row 1.
    QCOMPARE(grid.model()->index(1, 2).data().toString(), QStringLiteral(" "));
}

void TestControls::gridDroppedRowsComeBackBlank()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    grid.SetRowCount(5000);
    // The texts run diagonally through the four columns: row 2 is written in column 2 and row 4999
    // in column 3 (4999 % 4), which are the cells checked after the rows come back.
    for (int row = 0; row < 5000; ++row)
        grid.SetCells(row % 4, row, IntToStr(row));
    grid.SetRowCount(2);
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("1"));
    // Growing again must not bring old texts back. Blank cells here and kept cells for rows
    // written ahead of time are two separate rules, and a change to the store has to keep both.
    grid.SetRowCount(5000);
    QCOMPARE(grid.Cells(2, 2), QString());
    QCOMPARE(grid.Cells(3, 4999), QString());
}

// Any text comes back as written, and writing one cell never touches its neighbours in the store
// (the cell before it, and the first cell of the next row, which follows it in memory).
void TestControls::gridKeepsAnyText()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    grid.SetRowCount(4);
    const QString before = QStringLiteral("2");
    const QString after = QStringLiteral("3");
    // With four columns, cell (3, 2) is number 2 * 4 + 3 = 11 in row order; these two neighbours
    // are numbers 10 and 12.
    grid.SetCells(2, 2, before);
    grid.SetCells(0, 3, after);
    // The lengths run from 0 to 11 characters, with one text outside ASCII. They go into the same
    // cell in turn, so each also has to replace a longer or shorter one completely.
    const QStringList texts = {QString(), QStringLiteral("7"), QStringLiteral("1234567"), QStringLiteral("12345678"),
                               QStringLiteral("-2147483648"), QStringLiteral("poccif"), QStringLiteral("číslo")};
    for (const QString &text : texts) {
        grid.SetCells(3, 2, text);
        QCOMPARE(grid.Cells(3, 2), text);
        QCOMPARE(grid.Cells(2, 2), before);
        QCOMPARE(grid.Cells(0, 3), after);
    }
    // Ends with a short text over a longer one, of which nothing may remain.
    grid.SetCells(3, 2, QStringLiteral("číslo"));
    grid.SetCells(3, 2, QStringLiteral("1"));
    QCOMPARE(grid.Cells(3, 2), QStringLiteral("1"));
}

void TestControls::gridRejectsBadIndexes()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    // Valid columns are 0 to 3, so 4 is the first one outside.
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetCells(4, 0, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetCells(-1, 0, QStringLiteral("x")));
    // A negative row throws, while a row past the end is accepted and kept for later.
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetCells(0, -1, QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetRowCount(0));
}

void TestControls::gridShowsTheFixedRowAsHeader()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetFixedRows(1);
    grid.SetCells(1, 0, QStringLiteral("cifra"));
    grid.SetCells(1, 1, QStringLiteral("4"));
    // Column 1 of grid row 0 becomes the header text, and grid row 1 moves up to be model row 0.
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("cifra"));
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("4"));
    QVERIFY(!grid.horizontalHeader()->isHidden());

    // With one row left, the fixed count falls to 0. Row 0 then turns from header into model row 0
    // and keeps its text, and the empty header is hidden.
    grid.SetRowCount(1);
    QVERIFY(grid.horizontalHeader()->isHidden());
    QCOMPARE(grid.model()->index(0, 1).data().toString(), QStringLiteral("cifra"));
}

// What the grid shows, row by row, through its Qt model: the header, then the scrolling rows.
static QStringList ModelRows(const TStringGrid &grid)
{
    QStringList rows;
    QStringList header;
    for (int column = 0; column < grid.ColCount(); ++column)
        header << grid.model()->headerData(column, Qt::Horizontal).toString();
    rows << header.join(u',');
    // The number of rows comes from the model and not from RowCount(), because a view can show
    // fewer rows than the grid holds.
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.ColCount(); ++column)
            cells << grid.model()->index(row, column).data().toString();
        rows << cells.join(u',');
    }
    return rows;
}

// A view shows an earlier state (fewer rows, some rows' texts replaced) over the cells, which stay
// as they are; the model tells the table every change, checked by Qt's own model tester; ending
// the view, or any change to the grid, shows the cells again.
void TestControls::gridShowsAnEarlierStateAsAView()
{
    ControlFixture fixture;
    TStringGrid grid(&fixture.form);
    // Attached before the grid gets its size, so the tester also follows the row and column
    // changes of the setup. It is declared after the grid and so is destroyed before the model it
    // watches.
    QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColCount(2);
    grid.SetRowCount(6);
    grid.SetFixedRows(1);
    for (int row = 0; row < 6; ++row) {
        grid.SetCells(0, row, QStringLiteral("a%1").arg(row));
        grid.SetCells(1, row, QStringLiteral("b%1").arg(row));
    }
    const QStringList live = ModelRows(grid);

    // Shows 4 rows in total, with the given texts replacing those from row 3 on: rows 0 to 2 come
    // from the cells, row 3 is "x,y", and rows 4 and 5 are not shown.
    grid.ShowView(4, 3, {{QStringLiteral("x"), QStringLiteral("y")}});
    QVERIFY(grid.ShowsView());
    QCOMPARE(ModelRows(grid), (QStringList{"a0,b0", "a1,b1", "a2,b2", "x,y"}));
    QCOMPARE(grid.ShownRowCount(), 4);
    QCOMPARE(grid.ShownCells(1, 3), QStringLiteral("y"));
    // RowCount and Cells keep answering for the stored grid, and ShownRowCount and ShownCells for
    // the view.
    QCOMPARE(grid.RowCount(), 6);
    QCOMPARE(grid.Cells(0, 3), QStringLiteral("a3"));
    QCOMPARE(grid.verticalHeader()->count(), 3);

    // A later row replaced, rows given in part, a row not given at all; then fewer rows again.
    grid.ShowView(5, 2, {{QStringLiteral("p")}, {}});
    QCOMPARE(ModelRows(grid), (QStringList{"a0,b0", "a1,b1", "p,", ",", ","}));
    grid.ShowView(2, 1, {{QString(), QStringLiteral("q")}});
    QCOMPARE(ModelRows(grid), (QStringList{"a0,b0", ",q"}));
    QCOMPARE(grid.verticalHeader()->count(), 1);

    grid.ShowLive();
    QVERIFY(!grid.ShowsView());
    QCOMPARE(ModelRows(grid), live);
    QCOMPARE(grid.verticalHeader()->count(), 5);

    // The cell written next lies in row 5, outside this view of 3 rows, and still ends it.
    grid.ShowView(3, 2, {});
    grid.SetCells(0, 5, QStringLiteral("z"));
    QVERIFY(!grid.ShowsView());
    QCOMPARE(ModelRows(grid).last(), QStringLiteral("z,b5"));
    grid.ShowView(3, 2, {});
    grid.SetRowCount(7);
    QVERIFY(!grid.ShowsView());
    QCOMPARE(grid.model()->rowCount(), 6);

    // The fixed row is never part of a view.
    QVERIFY_THROWS_EXCEPTION(Exception, grid.ShowView(1, 1, {}));
    QVERIFY_THROWS_EXCEPTION(Exception, grid.ShowView(3, 0, {}));
}

void TestControls::labelColourAndAutoSize()
{
    ControlFixture fixture;
    TLabel label(&fixture.form);
    // At 10 by 20 pixels, the pixel (9, 19) checked below is the bottom right corner.
    label.SetBounds(0, 0, 10, 20);
    label.SetCaption(QStringLiteral("x"));
    label.SetColor(clRed);
    QCOMPARE(label.Color(), clRed);
    // The colour fills the whole rectangle, under and beside the text.
    QImage look = label.grab().toImage();
    QCOMPARE(look.pixelColor(9, 19), QColor(255, 0, 0));
    QCOMPARE(look.pixelColor(0, 0), QColor(255, 0, 0));
    label.SetColor(clBtnFace);
    look = label.grab().toImage();
    QCOMPARE(look.pixelColor(9, 19), ToQColor(clBtnFace));
    // Keeps the comparison above meaningful: if both colours were the same, it would pass without
    // a repaint.
    QVERIFY(ToQColor(clBtnFace) != QColor(255, 0, 0));

    label.SetCaption(QStringLiteral("a longer caption"));
    // A longer caption alone leaves the width as set. Turning AutoSize on fits the label at once,
    // without another caption change.
    QCOMPARE(label.Width(), 10);
    label.SetAutoSize(true);
    QVERIFY(label.Width() > 10);
}

void TestControls::listBox()
{
    ControlFixture fixture;
    TListBox list(&fixture.form);
    list.SetItemHeight(13);
    list.Add(QStringLiteral("1"));
    list.Add(QStringLiteral("22"));
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Item(1), QStringLiteral("22"));
    QCOMPARE(list.sizeHintForRow(0), 13);
    list.Clear();
    QCOMPARE(list.Count(), 0);
}

// A view shows only the first items; the items stay, and adding one shows them all again.
void TestControls::listBoxShowsItsFirstItemsAsAView()
{
    ControlFixture fixture;
    TListBox list(&fixture.form);
    for (int k = 0; k < 5; ++k)
        list.Add(QString::number(k));
    // Gives one character for each item, '+' shown and '-' hidden, so the first 2 of 5 read
    // "++---".
    const auto hidden = [&] {
        QString rows;
        for (int row = 0; row < list.Count(); ++row)
            rows += list.isRowHidden(row) ? u'-' : u'+';
        return rows;
    };
    list.ShowFirst(2);
    QCOMPARE(hidden(), QStringLiteral("++---"));
    QCOMPARE(list.ShownCount(), 2);
    QCOMPARE(list.Count(), 5);
    QCOMPARE(list.Item(4), QStringLiteral("4"));
    // Widening a view has to show rows 2 and 3 again, not just hide the rows past the new end.
    list.ShowFirst(4);
    QCOMPARE(hidden(), QStringLiteral("++++-"));
    list.ShowFirst(0);
    QCOMPARE(hidden(), QStringLiteral("-----"));
    list.ShowAll();
    QCOMPARE(hidden(), QStringLiteral("+++++"));
    QCOMPARE(list.ShownCount(), 5);

    list.ShowFirst(1);
    // The view showed one item of five; after the addition all six are visible, the old hidden
    // ones included.
    list.Add(QStringLiteral("5"));
    QCOMPARE(hidden(), QStringLiteral("++++++"));
    // A request for more items than exist is cut to the count: 9 becomes 6.
    list.ShowFirst(9);
    QCOMPARE(list.ShownCount(), 6);
}

void TestControls::listBoxViewToAScreenReader_data()
{
    QTest::addColumn<int>("shown"); // -1: every item
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("every item") << -1 << QStringList{"10", "11", "12", "13", "14"};
    QTest::newRow("the first two") << 2 << QStringList{"10", "11"};
    QTest::newRow("none") << 0 << QStringList();
    // Must sound the same as the first row, although it goes through ShowFirst and not ShowAll.
    QTest::newRow("all five as a view") << 5 << QStringList{"10", "11", "12", "13", "14"};
}

// A screen reader hears the items shown, as a list of list items, and nothing of those hidden.
void TestControls::listBoxViewToAScreenReader()
{
    QFETCH(int, shown);
    QFETCH(QStringList, heard);
    ControlFixture fixture;
    TListBox list(&fixture.form);
    list.SetBounds(0, 0, 60, 200);
    fixture.form.show();
    for (int k = 10; k < 15; ++k)
        list.Add(QString::number(k));
    list.ShowFirst(1); // a view before, so the one tested replaces it
    if (shown < 0)
        list.ShowAll();
    else
        list.ShowFirst(shown);

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::List);
    QStringList texts;
    for (int k = 0; k < reader->childCount(); ++k) {
        QAccessibleInterface *item = reader->child(k);
        QVERIFY(item && item->isValid());
        QCOMPARE(item->role(), QAccessible::ListItem);
        // Indexes must agree in both directions, counted among the items shown.
        QCOMPARE(reader->indexOfChild(item), k);
        QCOMPARE(item->parent(), reader);
        texts << item->text(QAccessible::Name);
    }
    QCOMPARE(texts, heard);
    // The index just past the end must give no child. With two items shown that is child 2, where
    // the hidden "12" would turn up if the filter leaked.
    QVERIFY(!reader->child(int(heard.size())));
}

// A press of the left button on the panel, or on a label of it, reaches OnMouseDown in the
// panel's pixels; OnPaint draws on the panel, under its controls.
void TestControls::panelMouseDownAndPaint()
{
    ControlFixture fixture;
    fixture.form.resize(200, 100);
    TPanel panel(&fixture.form);
    panel.SetBounds(10, 10, 150, 60);
    TLabel label(&panel);
    label.SetBounds(20, 30, 80, 20);
    label.SetCaption(QStringLiteral("line"));
    QList<QPoint> pressed;
    panel.OnMouseDown = [&](TObject *sender, int x, int y) {
        QCOMPARE(sender, &panel);
        pressed << QPoint(x, y);
    };
    // The square covers pixels 2 to 5 in both directions, so (3, 3) is inside it and (8, 8)
    // outside. The label starts at (20, 30) and covers neither.
    panel.OnPaint = [](TObject *, QPainter &canvas) { canvas.fillRect(QRect(2, 2, 4, 4), Qt::black); };
    fixture.form.show();

    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    // The label sits at (20, 30) in the panel, so its point (3, 4) has to arrive as (23, 34), with
    // the panel as sender.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    // Adds no entry to the list compared below, because only the left button counts.
    QTest::mousePress(&panel, Qt::RightButton, Qt::NoModifier, QPoint(7, 7));
    QCOMPARE(pressed, (QList<QPoint>{QPoint(5, 6), QPoint(23, 34)}));

    const QImage look = panel.grab().toImage();
    QCOMPARE(look.pixelColor(3, 3), QColor(Qt::black));
    QVERIFY(look.pixelColor(8, 8) != QColor(Qt::black));
}

void TestControls::editPasteStaysOnOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "24" << "24";
    QTest::newRow("a copied line: its break dropped") << "24\n" << "24";
    QTest::newRow("Windows line end dropped") << "24\r\n" << "24";
    QTest::newRow("break before dropped") << "\n24" << "24";
    QTest::newRow("break inside becomes a blank") << "2\n4" << "2 4";
    // Four characters, two Windows line ends, fold into a single blank; a blank for each break
    // would give two.
    QTest::newRow("a run of breaks becomes one blank") << "2\r\n\r\n4" << "2 4";
    QTest::newRow("Unicode line separator") << QStringLiteral("2\u20284") << "2 4";
    // Only the break at the end goes. The blanks around the 2 stay, so the folding must not be
    // done by trimming white space.
    QTest::newRow("blanks of its own stay") << " 2 \n" << " 2 ";
}

// Pasted text cannot split the single-line field: its line breaks are folded, and the rest of the
// text is kept as pasted.
void TestControls::editPasteStaysOnOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    ControlFixture fixture;
    TEdit edit(&fixture.form);
    edit.SetText(QStringLiteral("1"));
    // The paste has to replace the "1"; without the selection it would be joined to the pasted
    // text.
    edit.selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    edit.paste();
    QCOMPARE(edit.Text(), kept);
    // Folding can shorten the text, here from 6 characters to 3 at most, and the cursor must not
    // be left behind the new end.
    QVERIFY(edit.cursorPosition() <= edit.Text().size());
}

// No length limit of its own: Qt's default would cut a paste at 32767 characters.
void TestControls::editKeepsAnyLength()
{
    ControlFixture fixture;
    TEdit edit(&fixture.form);
    // 99,998 zeros and "24" make 100,000 characters; the different ending shows that the tail
    // arrived too.
    const QString pasted = QString(99'998, u'0') + QStringLiteral("24");
    QGuiApplication::clipboard()->setText(pasted);
    edit.paste();
    QCOMPARE(edit.Text(), pasted);
}

// The field's check for line breaks runs at every change; on a text of 10 M characters without
// any, it neither copies the text nor allocates at all.
void TestControls::editLooksAtALongTextWithoutCopyingIt()
{
    ControlFixture fixture;
    TEdit edit(&fixture.form);
    QString text(10'000'000, u'7');
    edit.SetText(text);
    QString given = edit.Text(); // shared with the field, as the field passes it
    int position = 5;
    {
        // Counts within this block alone, so the comparisons after it cannot disturb the result.
        // The validator gets given by reference, and writing to the shared string would force a
        // copy and show up here.
        const HeapCount heap;
        QCOMPARE(edit.validator()->validate(given, position), QValidator::Acceptable);
        QCOMPARE(heap.Allocations(), std::size_t(0));
    }
    QCOMPARE(given, text);
    QCOMPARE(position, 5);
}

// Creates the Qt application object that widgets and the clipboard need. The moc include must
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
