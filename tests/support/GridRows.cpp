/*
 * Flattens a grid into one string a row, by one loop that both readings share, each passing its
 * own row count and cell getter.
 */
#include "GridRows.h"

#include <functional>

namespace {

QStringList Rows(int rowCount, int columnCount, const std::function<QString(int column, int row)> &cell)
{
    QStringList rows;
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount; ++column)
            cells << cell(column, row);
        // Cells are joined without quoting, so a comma inside a cell reads like a separator.
        rows << cells.join(u',');
    }
    return rows;
}

} // namespace

QStringList GridRows(const TStringGrid &grid)
{
    return Rows(grid.RowCount(), grid.ColCount(), [&](int column, int row) { return grid.Cells(column, row); });
}

QStringList ShownGridRows(const TStringGrid &grid)
{
    return Rows(grid.ShownRowCount(), grid.ColCount(),
                [&](int column, int row) { return grid.ShownCells(column, row); });
}
