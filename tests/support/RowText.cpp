/*
 * Joins a row's cells with commas: 1, blank, 3 gives "1,,3".
 */
#include "RowText.h"

#include <QStringList>

QString RowText(const TraceRecorder::Row &row)
{
    QStringList cells;
    for (const auto &cell : row)
        cells << (cell ? QString::number(*cell) : QString());
    return cells.join(u',');
}
