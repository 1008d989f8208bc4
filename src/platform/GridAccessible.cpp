/*
 * Presents a string grid to assistive technology as one table whose children are its cells, header
 * row included. Qt asks the factory for a grid's interface; the table makes a cell object when a
 * position is first asked for and keeps its id for later calls. Cells hold a position and read the
 * grid afresh. Grid rows start with the fixed rows, table and model rows below them, so
 * FixedRows() is added or subtracted wherever one becomes the other.
 */
#include "GridAccessible.h"

#include "StringGrid.h"

#include <QHeaderView>
#include <QPointer>

namespace {

// Row in the upper half, column in the lower: row 2, column 3 gives 0x200000003. The unsigned
// 32-bit casts keep a sign from spreading across the halves.
std::uint64_t CellKey(int row, int column)
{
    return std::uint64_t(std::uint32_t(row)) << 32 | std::uint32_t(column);
}

// One cell of the grid, at a row and a column of the grid as shown: a column header in the fixed
// row, a table cell below it. Everything is read from the grid each time, so the cell always tells
// what is shown there now, and a row that goes and comes back is read afresh.
class GridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    GridCellAccessible(TStringGrid *grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    int GridRow() const { return row_; }
    int GridColumn() const { return column_; }
    bool InGrid(const TStringGrid *grid) const { return grid_ == grid; }

    // The pointer turns null when the grid is destroyed, so it is tested first; the position is
    // then compared with the counts of the moment.
    bool isValid() const override { return grid_ && row_ < Grid()->ShownRowCount() && column_ < Grid()->ColCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? Grid()->CellSaid(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const TStringGrid *grid = Grid();
        if (IsHeader()) {
            const QHeaderView *header = grid->horizontalHeader();
            // The section position already allows for horizontal scrolling, so it is mapped
            // through the header's viewport, not the grid's.
            const QRect shown(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                              header->height());
            return QRect(header->viewport()->mapToGlobal(shown.topLeft()), shown.size());
        }
        const QRect shown = grid->visualRect(ModelIndex());
        return QRect(grid->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override { return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const TStringGrid *grid = Grid();
        // A body cell counts as in view as soon as any part of it lies in the viewport.
        const bool inView = IsHeader() ? grid->horizontalHeader()->isVisible()
                                       : grid->viewport()->rect().intersects(grid->visualRect(ModelIndex()));
        if (!inView) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // A column header is no cell of the table's body, as in Qt's own tables.
        if (type == QAccessible::TableCellInterface && !IsHeader())
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        const auto *table = dynamic_cast<const GridAccessible *>(parent());
        if (!table || !isValid() || Grid()->FixedRows() == 0)
            return {};
        return {table->Cell(0, column_)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return grid_ ? row_ - Grid()->FixedRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    const TStringGrid *Grid() const { return static_cast<const TStringGrid *>(grid_.data()); }
    bool IsHeader() const { return grid_ && row_ < Grid()->FixedRows(); }
    // For body cells alone: a fixed row would give a negative model row, so callers rule out
    // headers first.
    QModelIndex ModelIndex() const { return Grid()->model()->index(row_ - Grid()->FixedRows(), column_); }

    QPointer<QTableView> grid_;
    int row_;
    int column_;
};

QAccessibleInterface *GridFactory(const QString &className, QObject *object)
{
    // Qt tries an object's class name, then those of its base classes. Answering at QTableView and
    // checking the real type leaves other tables to Qt's own interface.
    if (className != QLatin1String("QTableView"))
        return nullptr;
    auto *grid = dynamic_cast<TStringGrid *>(object);
    return grid ? new GridAccessible(grid) : nullptr;
}

} // namespace

GridAccessible::GridAccessible(TStringGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
{
}

GridAccessible::~GridAccessible()
{
    // Registered interfaces stay in Qt's cache, and these cells have no QObject whose end would
    // remove them, so the table deletes them by id.
    for (const auto &[key, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

void GridAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TStringGrid *GridAccessible::Grid() const
{
    return static_cast<TStringGrid *>(widget());
}

void *GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *GridAccessible::Cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= Grid()->ShownRowCount() || column >= Grid()->ColCount())
        return nullptr;
    // A new position gets a zero entry here, which is no valid id, and the reference stores the
    // real one. The range check above keeps positions outside the grid out of the map.
    QAccessible::Id &id = cells_[CellKey(row, column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new GridCellAccessible(Grid(), row, column));
    return QAccessible::accessibleInterface(id);
}

int GridAccessible::childCount() const
{
    return Grid()->ShownRowCount() * Grid()->ColCount();
}

QAccessibleInterface *GridAccessible::child(int index) const
{
    // Passing this check means there is at least one column, so the division below cannot be by
    // zero. Cells count row by row: with 4 columns, index 9 is row 2, column 1.
    if (index < 0 || index >= childCount())
        return nullptr;
    return Cell(index / Grid()->ColCount(), index % Grid()->ColCount());
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The reverse of child(): with 4 columns, row 2, column 1 gives 9. A cell of another grid, or
    // one no longer shown, has no index.
    const auto *cell = dynamic_cast<const GridCellAccessible *>(child);
    if (!cell || !cell->InGrid(Grid()) || !cell->isValid())
        return -1;
    return cell->GridRow() * Grid()->ColCount() + cell->GridColumn();
}

QAccessibleInterface *GridAccessible::childAt(int x, int y) const
{
    const TStringGrid *grid = Grid();
    const QHeaderView *header = grid->horizontalHeader();
    if (grid->FixedRows() > 0 && header->isVisible()) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(QPoint(x, y));
        if (header->viewport()->rect().contains(inHeader)) {
            // This is -1 beyond the last section, where the header has no cell to return.
            const int column = header->logicalIndexAt(inHeader);
            return column >= 0 ? Cell(0, column) : nullptr;
        }
    }
    const QModelIndex index = grid->indexAt(grid->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? Cell(index.row() + grid->FixedRows(), index.column()) : nullptr;
}

QAccessibleInterface *GridAccessible::focusChild() const
{
    const TStringGrid *grid = Grid();
    const QModelIndex current = grid->currentIndex();
    if (!grid->hasFocus() || !current.isValid())
        return nullptr;
    return Cell(current.row() + grid->FixedRows(), current.column());
}

int GridAccessible::rowCount() const
{
    // Body rows only, while childCount() includes the fixed ones: 5 shown rows with 1 fixed give
    // 4.
    return Grid()->ShownRowCount() - Grid()->FixedRows();
}

int GridAccessible::columnCount() const
{
    return Grid()->ColCount();
}

QAccessibleInterface *GridAccessible::cellAt(int row, int column) const
{
    // Negative rows are refused before the shift; otherwise, with one fixed row, -1 would become
    // row 0, the header.
    return row >= 0 ? Cell(row + Grid()->FixedRows(), column) : nullptr;
}

QString GridAccessible::columnDescription(int column) const
{
    if (Grid()->FixedRows() == 0 || column < 0 || column >= Grid()->ColCount())
        return QString();
    return Grid()->Cells(column, 0);
}

QString GridAccessible::rowDescription(int) const
{
    return QString();
}
