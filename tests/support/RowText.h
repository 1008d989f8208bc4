#pragma once

#include "TraceRecorder.h"

#include <QString>

// A recorded grid row as the grid shows it: its cells joined by commas, a blank cell empty.
QString RowText(const TraceRecorder::Row &row);
