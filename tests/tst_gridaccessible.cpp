#include "Application.h"
#include "Clock.h"
#include "Form.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QIdentityProxyModel>
#include <QTest>

// An application on a virtual clock with one bare form to hold the grid under test.
struct GridFixture {
    VirtualClock clock{5000};
    ClockOverride clockOverride{clock};
    TApplication application;
    TForm form;
};

// The grid's model as its view and a screen reader see it, counting every question they ask.
class CountingModel final : public QIdentityProxyModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        ++asked;
        return QIdentityProxyModel::rowCount(parent);
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        ++asked;
        return QIdentityProxyModel::columnCount(parent);
    }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        ++asked;
        return QIdentityProxyModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++asked;
        return QIdentityProxyModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        ++asked;
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    mutable long asked = 0;
};

// A grid of `columns` columns, its fixed row "c0,c1,..", and `rows` rows below it of "r.c".
static void Fill(TStringGrid &grid, int columns, int rows)
{
    grid.SetColCount(columns);
    grid.SetRowCount(rows + 1);
    grid.SetFixedRows(1);
    for (int column = 0; column < columns; ++column) {
        grid.SetCells(column, 0, QStringLiteral("c%1").arg(column));
        for (int row = 1; row <= rows; ++row)
            grid.SetCells(column, row, QStringLiteral("%1.%2").arg(row).arg(column));
    }
}

// Every cell's text through the grid's accessible interface, child by child, joined row by row.
static QStringList ChildTexts(QAccessibleInterface *reader)
{
    const int columns = reader->tableInterface()->columnCount();
    QStringList rows;
    QStringList cells;
    for (int k = 0; k < reader->childCount(); ++k) {
        cells << reader->child(k)->text(QAccessible::Name);
        if (cells.size() == columns) {
            rows << cells.join(u',');
            cells.clear();
        }
    }
    return rows;
}

class TestGridAccessible : public QObject
{
    Q_OBJECT

private slots:
    void aScreenReaderReadsTheGridAsShown_data();
    void aScreenReaderReadsTheGridAsShown();
    void aReadCellFollowsItsPlace();
    void rowsAddedAfterAReadCostWhatTheyCostUnread();
};

void TestGridAccessible::aScreenReaderReadsTheGridAsShown_data()
{
    QTest::addColumn<bool>("fixedRow");
    QTest::addColumn<bool>("view");
    QTest::addColumn<QStringList>("heard"); // the header first, if the grid has a fixed row
    QTest::newRow("the live grid") << true << false << QStringList{"c0,c1,c2", "1.0,1.1,1.2", "2.0,2.1,2.2", "3.0,3.1,3.2"};
    QTest::newRow("an earlier state shown") << true << true << QStringList{"c0,c1,c2", "1.0,1.1,1.2", "x,,y"};
    QTest::newRow("no fixed row") << false << false
                                  << QStringList{"c0,c1,c2", "1.0,1.1,1.2", "2.0,2.1,2.2", "3.0,3.1,3.2"};
}

// A screen reader reads a table: its rows and columns, the fixed row as the column headers, each
// cell's text as the grid shows it (an earlier state too), the same cells child by child as by row
// and column, and each cell knows its place.
void TestGridAccessible::aScreenReaderReadsTheGridAsShown()
{
    QFETCH(bool, fixedRow);
    QFETCH(bool, view);
    QFETCH(QStringList, heard);
    GridFixture fixture;
    TStringGrid grid(&fixture.form);
    grid.SetBounds(0, 0, 250, 150);
    grid.setAccessibleName(QStringLiteral("Priebeh"));
    Fill(grid, 3, 3);
    if (!fixedRow)
        grid.SetFixedRows(0);
    if (view)
        grid.ShowView(3, 2, {{QStringLiteral("x"), QString(), QStringLiteral("y")}});
    fixture.form.show();

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Table);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Priebeh"));
    QAccessibleTableInterface *table = reader->tableInterface();
    QVERIFY(table);
    const int headerRows = fixedRow ? 1 : 0;
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->rowCount(), int(heard.size()) - headerRows);
    QCOMPARE(reader->childCount(), 3 * int(heard.size()));
    QCOMPARE(ChildTexts(reader), heard);

    for (int column = 0; column < 3; ++column) {
        const QList<QAccessibleInterface *> headers = table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
        if (fixedRow) {
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("c%1").arg(column));
            QCOMPARE(table->columnDescription(column), QStringLiteral("c%1").arg(column));
            QCOMPARE(reader->indexOfChild(headers.first()), column);
        } else {
            QVERIFY(headers.isEmpty());
        }
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList texts = heard[row + headerRows].split(u',');
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), texts[column]);
            QCOMPARE(cell->parent(), reader);
            QCOMPARE(reader->indexOfChild(cell), (row + headerRows) * 3 + column);
            QCOMPARE(reader->child((row + headerRows) * 3 + column), cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QVERIFY(cell->rect().isValid());
            QCOMPARE(reader->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
    }
    QVERIFY(!reader->child(reader->childCount()));
    QVERIFY(!table->cellAt(table->rowCount(), 0));
}

// A cell read once is the same interface for as long as the grid lives: a row that goes leaves it
// invalid, and a row that comes back at its place is read afresh there.
void TestGridAccessible::aReadCellFollowsItsPlace()
{
    GridFixture fixture;
    TStringGrid grid(&fixture.form);
    Fill(grid, 2, 3);
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
    QAccessibleInterface *cell = table->cellAt(2, 1);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3.1"));

    grid.SetRowCount(3);
    QVERIFY(!cell->isValid());
    QVERIFY(cell->state().invalid);
    QCOMPARE(cell->text(QAccessible::Name), QString());
    QCOMPARE(table->rowCount(), 2);

    grid.SetRowCount(4);
    QVERIFY(cell->isValid());
    QCOMPARE(table->cellAt(2, 1), cell);
    QCOMPARE(cell->text(QAccessible::Name), QString()); // a dropped row comes back blank
    grid.SetCells(1, 3, QStringLiteral("7"));
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("7"));
}

// A grid read through its interface once and a grid never read cost the same to add rows to: their
// models are asked the same questions. (Qt's own table interface moves every cell it has made for a
// reader at each row added, and asks the model about each one.) Offscreen no screen reader is about,
// so the view tells the interface nothing; the test tells it what the view does with one about.
void TestGridAccessible::rowsAddedAfterAReadCostWhatTheyCostUnread()
{
    GridFixture fixture;
    CountingModel readModel;
    CountingModel unreadModel;
    TStringGrid read(&fixture.form);
    TStringGrid unread(&fixture.form);
    for (auto [grid, model] : {std::pair{&read, &readModel}, std::pair{&unread, &unreadModel}}) {
        grid->SetBounds(0, 0, 300, 200);
        Fill(*grid, 4, 200);
        model->setSourceModel(grid->model());
        grid->setModel(model);
    }
    fixture.form.show();
    QCoreApplication::processEvents();

    // Read as a screen reader walking the window's tree reads it: every child.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&read);
    QVERIFY(reader->childCount() >= 201 * 4);
    for (int k = 0; k < reader->childCount(); ++k)
        QVERIFY(reader->child(k)->isValid());

    const auto addRows = [](TStringGrid &grid, CountingModel &model) {
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
        model.asked = 0;
        for (int row = 201; row < 211; ++row) {
            grid.SetRowCount(row + 1);
            QAccessibleTableModelChangeEvent inserted(&grid, QAccessibleTableModelChangeEvent::RowsInserted);
            inserted.setFirstRow(row - 1);
            inserted.setLastRow(row - 1);
            table->modelChange(&inserted);
            for (int column = 0; column < 4; ++column) {
                grid.SetCells(column, row, QStringLiteral("%1.%2").arg(row).arg(column));
                QAccessibleTableModelChangeEvent changed(&grid, QAccessibleTableModelChangeEvent::DataChanged);
                changed.setFirstRow(row - 1);
                changed.setLastRow(row - 1);
                changed.setFirstColumn(column);
                changed.setLastColumn(column);
                table->modelChange(&changed);
            }
        }
        QCoreApplication::processEvents();
        return model.asked;
    };
    const long askedUnread = addRows(unread, unreadModel);
    const long askedRead = addRows(read, readModel);
    QCOMPARE(askedRead, askedUnread);

    // And the reader reads the grid as it is now.
    const QStringList texts = ChildTexts(reader);
    QCOMPARE(texts.size(), 211);
    QCOMPARE(texts[1], QStringLiteral("1.0,1.1,1.2,1.3"));
    QCOMPARE(texts[210], QStringLiteral("210.0,210.1,210.2,210.3"));
    for (TStringGrid *grid : {&read, &unread})
        grid->setModel(nullptr);
}

QTEST_MAIN(TestGridAccessible)
#include "tst_gridaccessible.moc"
