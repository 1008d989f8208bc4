#pragma once

#include <QString>

class CsvWriter;
class Exception;
class TStringGrid;

// The grid as it is shown (an earlier step, while one is shown), every row from the header on, one
// CSV record a row.
void WriteGridCsv(const TStringGrid &grid, CsvWriter &csv);

// The error of a save that failed, naming the file and the system's reason; every save of the
// window says it the same way.
Exception NotSaved(const QString &fileName, const QString &reason);
// Only a regular file is ever replaced (a symbolic link is followed to one): raises NotSaved for
// a device, a pipe or a folder at the name.
void CheckRegularOrAbsent(const QString &fileName);

// Writes the grid's CSV into a temporary file beside fileName, which takes the name only once it
// is complete: a save that fails leaves whatever was there before. Only a regular file is written
// or replaced: anything else at the name (a device, a pipe, a folder) is refused. Raises Exception
// with a message that names the file and the system's reason.
void SaveGridCsv(const TStringGrid &grid, const QString &fileName);
