#include "GridCsv.h"

#include "Csv.h"
#include "DialogZoom.h"
#include "SafeFile.h"
#include "StringGrid.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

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

void WriteGridCsv(const TStringGrid &grid, CsvWriter &csv)
{
    for (int row = 0; row < grid.ShownRowCount(); ++row) {
        for (int column = 0; column < grid.ColCount(); ++column)
            csv.Field(grid.ShownCells(column, row).toStdString());
        csv.EndRecord();
    }
}

void SaveGridCsv(const TStringGrid &grid, const QString &fileName)
{
    SafeFile file(fileName);
    if (!file.Open())
        throw NotSaved(file);
    SafeFileOutput output(file);
    CsvWriter csv(output);
    WriteGridCsv(grid, csv);
    csv.Flush();
    if (!file.Commit())
        throw NotSaved(file);
}

void SaveGridCsvAs(QWidget &window, const TStringGrid &grid)
{
    QFileDialog dialog(&window, QCoreApplication::translate("GridCsv", "Uložiť priebeh výpočtu ako CSV"),
                       QCoreApplication::translate("GridCsv", "priebeh.csv"), QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveGridCsv(grid, dialog.selectedFiles().first());
}
