#pragma once

#include <QString>

class CsvWriter;
class Exception;
class QWidget;
class SafeFile;
class TStringGrid;

// The grid as it is shown (an earlier step, while one is shown), every row from the header on, one
// CSV record a row.
void WriteGridCsv(const TStringGrid &grid, CsvWriter &csv);

// The error of a save that failed, naming the file (a long name shortened in its middle) and the
// system's reason; every save of the window says it the same way.
Exception NotSaved(const QString &fileName, const QString &reason);
// The same for a file that could not be written, with what refused it.
Exception NotSaved(const SafeFile &file);

// Writes the grid's CSV as every file of the program is written (SafeFile): only over a regular file
// or nothing, into a temporary file that takes the name once complete, so a save that fails leaves
// whatever was there before. Raises Exception with a message that names the file and the reason.
void SaveGridCsv(const TStringGrid &grid, const QString &fileName);

// Asks for a file with the save dialog, at the window's zoom, and saves the grid there; a cancelled
// dialog writes nothing.
void SaveGridCsvAs(QWidget &window, const TStringGrid &grid);
