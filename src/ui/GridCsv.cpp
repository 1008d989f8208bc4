/*
 * Turns the grid as shown into CSV records and saves them to a file, with the dialog that asks for
 * its name and form. SaveGridCsvAs asks, SaveGridCsv picks the columns for the form, and SaveCsv
 * opens the file, lets a callback write the records and commits. Bytes pass from CsvWriter through
 * SafeFileOutput to SafeFile. A failure at any of these file steps becomes an Exception made by
 * NotSaved, and the commit is then not reached.
 */
#include "GridCsv.h"

#include "Csv.h"
#include "DialogZoom.h"
#include "DigitTrace.h"
#include "ListBox.h"
#include "SafeFile.h"
#include "SaveFolder.h"
#include "StringGrid.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

const char *const kRfc4180Filter = QT_TRANSLATE_NOOP("GridCsv", "CSV (*.csv)");
const char *const kExcelFilter = QT_TRANSLATE_NOOP("GridCsv", "CSV pre Excel (*.csv)");

// The number a row names in its first field; none on a number's further rows and the header.
std::optional<std::int32_t> NumberOfRow(const TStringGrid &grid, int row)
{
    bool ok = false;
    // An empty cell and a title that is not a number both fail to convert, which is how such rows
    // are told apart from a row that starts a number.
    const int i = grid.ShownCells(DigitTrace::ColumnI, row).toInt(&ok);
    return ok ? std::optional<std::int32_t>(i) : std::nullopt;
}

QString ListedText(ListedColumn::Cell cell)
{
    switch (cell) {
    case ListedColumn::Cell::Yes:
        return QCoreApplication::translate("GridCsv", "áno");
    case ListedColumn::Cell::No:
        return QCoreApplication::translate("GridCsv", "nie");
    case ListedColumn::Cell::Empty:
        break;
    }
    return QString();
}

// Lets CsvWriter write into a SafeFile. A refused write is thrown rather than returned, which ends
// the whole save at once. The file is only referred to and must outlive this object.
class SafeFileOutput final : public ByteOutput
{
public:
    explicit SafeFileOutput(SafeFile &file) : file_(file) {}

    void Write(const char *data, std::size_t size) override
    {
        if (!file_.Write(data, size))
            throw NotSaved(file_);
    }

private:
    SafeFile &file_;
};

} // namespace

Exception NotSaved(const QString &fileName, const QString &reason)
{
    return Exception(QCoreApplication::translate("GridCsv", "Súbor %1 sa nepodarilo uložiť: %2")
                         .arg(PathForMessage(QDir::toNativeSeparators(fileName)), reason));
}

Exception NotSaved(const SafeFile &file)
{
    QString reason;
    switch (file.Why()) {
    case SafeFile::Failure::NotRegular:
    case SafeFile::Failure::LinkNotAccepted: // the saves accept any regular file a link leads to
        reason = QCoreApplication::translate("GridCsv", "nie je obyčajný súbor");
        break;
    case SafeFile::Failure::LinkToNothing:
        reason = QCoreApplication::translate("GridCsv", "je to symbolický odkaz, ktorý nikam nevedie");
        break;
    case SafeFile::Failure::None:
    case SafeFile::Failure::System:
        reason = file.SystemReason();
        break;
    }
    return NotSaved(file.FileName(), reason);
}

// Rows are searched from the bottom up because the last ones may be further rows of a number. With
// first fields "title, 153, empty, 154, empty", row 4 is passed over and row 3 gives 154. Row 0,
// the header, is never tried, and a grid without numbers leaves 0.
ListedColumn ListedColumnOf(const TStringGrid &grid, const TListBox &list, bool runEnded)
{
    std::vector<std::int32_t> listed;
    listed.reserve(std::size_t(list.ShownCount()));
    for (int k = 0; k < list.ShownCount(); ++k)
        listed.push_back(list.Item(k).toInt());
    std::int32_t lastNumber = 0;
    for (int row = grid.ShownRowCount() - 1; row > 0; --row) {
        if (const std::optional<std::int32_t> i = NumberOfRow(grid, row)) {
            lastNumber = *i;
            break;
        }
    }
    return ListedColumn(std::move(listed), lastNumber, runEnded);
}

void WriteGridCsv(const TStringGrid &grid, CsvWriter &csv, const ListedColumn *listed)
{
    for (int row = 0; row < grid.ShownRowCount(); ++row) {
        for (int column = 0; column < grid.ColCount(); ++column)
            csv.Field(grid.ShownCells(column, row).toStdString());
        if (listed) {
            QString cell;
            if (row == 0)
                cell = QCoreApplication::translate("GridCsv", "v zozname");
            else if (const std::optional<std::int32_t> i = NumberOfRow(grid, row))
                cell = ListedText(listed->For(*i));
            // Written even when the cell is empty, as on a number's further rows, so that every
            // record has the same number of fields: ColCount() and one more.
            csv.Field(cell.toStdString());
        }
        csv.EndRecord();
    }
}

void SaveCsv(const QString &fileName, CsvForm form, const std::function<void(CsvWriter &csv)> &write)
{
    SafeFile file(fileName);
    if (!file.Open())
        throw NotSaved(file);
    SafeFileOutput output(file);
    CsvWriter csv(output, form);
    write(csv);
    // The writer may still hold bytes, so they must reach the file before Commit gives it its
    // name. An exception from the callback or from this flush skips the commit.
    csv.Flush();
    if (!file.Commit())
        throw NotSaved(file);
}

void SaveGridCsv(const TStringGrid &grid, const QString &fileName, CsvForm form, const ListedColumn *listed)
{
    // The column is left out when the form's rules have no place for it, even if the caller passed
    // one; this lets SaveGridCsvAs pass it for both forms.
    SaveCsv(fileName, form,
            [&](CsvWriter &csv) { WriteGridCsv(grid, csv, RulesOf(form).listedColumn ? listed : nullptr); });
}

std::optional<CsvFileChoice> AskCsvFile(QWidget &window, const QString &title, const QString &suggestedName)
{
    const QString rfc4180 = QCoreApplication::translate("GridCsv", kRfc4180Filter);
    const QString excel = QCoreApplication::translate("GridCsv", kExcelFilter);
    QFileDialog dialog(&window, title, SaveFolder::PathOf(suggestedName));
    dialog.setNameFilters({rfc4180, excel});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveFolder::Chosen(dialog.selectedFiles().first());
    // Both filters stand for *.csv, so the form is told by the filter's text and not by the file
    // name. The two translated texts must therefore differ in every language.
    return CsvFileChoice{dialog.selectedFiles().first(),
                         dialog.selectedNameFilter() == excel ? CsvForm::Excel : CsvForm::Rfc4180};
}

void SaveGridCsvAs(QWidget &window, const TStringGrid &grid, const ListedColumn &listed)
{
    const std::optional<CsvFileChoice> chosen
        = AskCsvFile(window, QCoreApplication::translate("GridCsv", "Uložiť priebeh výpočtu ako CSV"),
                     QCoreApplication::translate("GridCsv", "priebeh.csv"));
    if (chosen)
        SaveGridCsv(grid, chosen->fileName, chosen->form, &listed);
}
