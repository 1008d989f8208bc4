#include "GridCsv.h"

#include "Csv.h"
#include "StringGrid.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

class SaveFileOutput final : public ByteOutput
{
public:
    explicit SaveFileOutput(QSaveFile &file) : file_(file) {}

    // A short write is followed by another, so the system's reason for it comes out.
    void Write(const char *data, std::size_t size) override
    {
        while (size > 0) {
            const qint64 written = file_.write(data, qint64(size));
            if (written <= 0)
                throw WriteError();
            data += written;
            size -= std::size_t(written);
        }
    }

    // Stands for a failed write; the file's error string says why.
    struct WriteError {
    };

private:
    QSaveFile &file_;
};

} // namespace

Exception NotSaved(const QString &fileName, const QString &reason)
{
    return Exception(QCoreApplication::translate("GridCsv", "Súbor %1 sa nepodarilo uložiť: %2")
                         .arg(QDir::toNativeSeparators(fileName), reason));
}

// Only a regular file is ever replaced (a symbolic link is followed to one): a device, a pipe or a
// folder at the name is refused before anything is written, and again before the name is taken.
void CheckRegularOrAbsent(const QString &fileName)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw NotSaved(fileName, QCoreApplication::translate("GridCsv", "nie je obyčajný súbor"));
    } else if (errno != ENOENT) {
        throw NotSaved(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    }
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
    CheckRegularOrAbsent(fileName);
    QSaveFile file(fileName);
    // Unbuffered, so every write reports its own failure: Qt 6.4 commits a file whose buffered
    // data could be written only in part.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw NotSaved(fileName, file.errorString());
    SaveFileOutput output(file);
    try {
        CsvWriter csv(output);
        WriteGridCsv(grid, csv);
        csv.Flush();
    } catch (const SaveFileOutput::WriteError &) {
        throw NotSaved(fileName, file.errorString());
    }
    CheckRegularOrAbsent(fileName);
    if (!file.commit())
        throw NotSaved(fileName, file.errorString());
}
