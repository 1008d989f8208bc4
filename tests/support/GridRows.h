#pragma once

#include "StringGrid.h"

#include <QStringList>

// The grid's rows as the tests read them: each its cells joined by commas, the header as row 0.
QStringList GridRows(const TStringGrid &grid);
// The same as the grid shows them, an earlier step's while one is shown.
QStringList ShownGridRows(const TStringGrid &grid);
