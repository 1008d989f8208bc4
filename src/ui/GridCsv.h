#pragma once

#include "Csv.h"
#include "ListedColumn.h"

#include <QString>

#include <functional>
#include <optional>

class Exception;
class QWidget;
class SafeFile;
class TListBox;
class TStringGrid;

// The Excel form's column "listed" of the grid and the list as shown; runEnded: the step shown is
// the run's last line.
ListedColumn ListedColumnOf(const TStringGrid &grid, const TListBox &list, bool runEnded);

// The grid as it is shown (an earlier step, while one is shown), every row from the header on, one
// CSV record a row; with listed, each record ends with that column (the Excel form).
void WriteGridCsv(const TStringGrid &grid, CsvWriter &csv, const ListedColumn *listed = nullptr);

// The error of a save that failed, naming the file (a long name shortened in its middle) and the
// system's reason; every save of the window says it the same way.
Exception NotSaved(const QString &fileName, const QString &reason);
// The same for a file that could not be written, with what refused it.
Exception NotSaved(const SafeFile &file);

// Writes a CSV file in the form given as every file of the program is written (SafeFile): write
// fills it. Raises Exception naming the file and the reason when the save fails.
void SaveCsv(const QString &fileName, CsvForm form, const std::function<void(CsvWriter &csv)> &write);

// Writes the grid's CSV in the form given (the Excel form needs listed) as every file of the program is written
// (SafeFile): only over a regular file or nothing, into a temporary file that takes the name once complete, so a save
// that fails leaves whatever was there before. Raises Exception with a message that names the file and the reason.
void SaveGridCsv(const TStringGrid &grid, const QString &fileName, CsvForm form = CsvForm::Rfc4180,
                 const ListedColumn *listed = nullptr);

// A file asked for with the save dialog, and the CSV form whose filter was chosen.
struct CsvFileChoice {
    QString fileName;
    CsvForm form;
};
// The save dialog of every CSV file, at the window's zoom, in the folder used last (SaveFolder,
// which remembers the folder chosen): the RFC 4180 form or the Excel one. Nothing when cancelled.
std::optional<CsvFileChoice> AskCsvFile(QWidget &window, const QString &title, const QString &suggestedName);

// Asks for a file with the save dialog, at the window's zoom, in the folder used last
// (SaveFolder), and saves the grid there in the form
// whose filter was chosen, the RFC 4180 one or the Excel one; a cancelled dialog writes nothing.
void SaveGridCsvAs(QWidget &window, const TStringGrid &grid, const ListedColumn &listed);
