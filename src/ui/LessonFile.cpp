/*
 * Reads and writes lesson files and asks for their names. Reading goes in two stages: the bytes
 * are fetched under a size limit, then ReadLesson parses them, and a failure of either stage is
 * returned in LessonFileReading for LessonNotOpened to put into words. Writing goes through
 * SafeFile and reports failure by throwing instead. The dialogs only return a path and remember
 * its folder; opening or saving is left to the caller.
 */
#include "LessonFile.h"

#include "DialogZoom.h"
#include "GridCsv.h"
#include "SafeFile.h"
#include "SaveFolder.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translation tools cannot see a text passed in a variable, so it has to be marked with
// QT_TRANSLATE_NOOP where it is defined, as kFilter is.
QString Tr(const char *text)
{
    return QCoreApplication::translate("LessonFile", text);
}

const char *const kFilter = QT_TRANSLATE_NOOP("LessonFile", "Lekcia (*.cifry)");

// What a key takes, for the message on a wrong value.
QString ValueTaken(const std::string &key)
{
    if (key == "number")
        return QCoreApplication::translate("LessonFile", "celé číslo");
    if (key == "speed")
        return QCoreApplication::translate("LessonFile", "číslo od 0 do 3000");
    if (key == "breakpoints")
        return QCoreApplication::translate("LessonFile", "čísla riadkov 1 až 10 oddelené čiarkami, napríklad 7,9");
    if (key == "teaching-view" || key == "questions" || key == "exercise")
        return QCoreApplication::translate("LessonFile", "true alebo false");
    if (key == "level")
        return QCoreApplication::translate("LessonFile", "1 alebo 2");
    if (key == "language")
        return QCoreApplication::translate("LessonFile", "sk, cs alebo en");
    // Any key not named above ends here, so a new key needs its own branch or its message would
    // ask for 1.
    return QStringLiteral("1"); // version
}

QString FormatReason(const LessonError &error)
{
    const QString key = QString::fromStdString(error.key);
    switch (error.what) {
    case LessonError::What::TooLarge:
        return QCoreApplication::translate("LessonFile", "je väčší ako %1 KB, lekcia to nie je")
            .arg(Lesson::kLargestText / 1024);
    case LessonError::What::NoVersion:
        if (error.line == 0)
            return QCoreApplication::translate("LessonFile", "chýba v nej riadok „version = 1“");
        return QCoreApplication::translate("LessonFile", "riadok %1: prvý musí byť riadok „version = 1“")
            .arg(error.line);
    case LessonError::What::UnknownVersion:
        return QCoreApplication::translate("LessonFile", "riadok %1: tento program číta len verziu 1").arg(error.line);
    case LessonError::What::NotKeyValue:
        return QCoreApplication::translate("LessonFile", "riadok %1 nie je v tvare „kľúč = hodnota“").arg(error.line);
    case LessonError::What::Repeated:
        return QCoreApplication::translate("LessonFile", "riadok %1: %2 je zadané druhý raz").arg(error.line).arg(key);
    case LessonError::What::BadValue:
        break;
    }
    return QCoreApplication::translate("LessonFile", "riadok %1: %2 musí byť %3")
        .arg(error.line)
        .arg(key, ValueTaken(error.key));
}

} // namespace

LessonFileReading ReadLessonFile(const QString &fileName)
{
    LessonFileReading reading;
    // Non-blocking, and checked once open: a pipe or a device at the name is refused, not waited on.
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        reading.failure = LessonFileReading::Failure::System;
        // errno is copied at once, here and after a failed read, because a later call such as
        // close may change it.
        reading.error = errno;
        return reading;
    }
    std::string text;
    struct stat status {
    };
    // The check is made on the open descriptor and not on the name, so what is checked is what
    // gets read, even if the name comes to lead elsewhere. A failing fstat is reported as not
    // regular too.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reading.failure = LessonFileReading::Failure::NotRegular;
    } else {
        // One byte more than a lesson may have is enough to refuse a larger file.
        char block[4096];
        // At exactly kLargestText bytes the loop reads once more: 0 means the file ends there and
        // is within the limit, anything else takes the text over it and ends the loop. At most one
        // block beyond the limit is held in memory, however large the file is.
        while (text.size() <= Lesson::kLargestText) {
            const ssize_t got = ::read(descriptor, block, sizeof block);
            // A signal interrupted the read before any data came; nothing is lost by trying again.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                reading.failure = LessonFileReading::Failure::System;
                reading.error = errno;
                break;
            }
            if (got == 0)
                break;
            text.append(block, std::size_t(got));
        }
    }
    ::close(descriptor);
    // Returning only after the close keeps the descriptor from leaking when a read failed. Text
    // gathered before the failure is dropped, not parsed.
    if (reading.failure != LessonFileReading::Failure::None)
        return reading;
    LessonReading read = ReadLesson(text);
    reading.lesson = read.lesson;
    if (!read.lesson) {
        reading.failure = LessonFileReading::Failure::Format;
        reading.format = read.error;
    }
    return reading;
}

QString LessonNotOpened(const QString &fileName, const LessonFileReading &reading)
{
    QString reason;
    switch (reading.failure) {
    case LessonFileReading::Failure::System:
        reason = QString::fromLocal8Bit(std::strerror(reading.error));
        break;
    case LessonFileReading::Failure::NotRegular:
        // Looked up in the GridCsv context, so opening and saving share one translation of this
        // reason.
        reason = QCoreApplication::translate("GridCsv", "nie je obyčajný súbor");
        break;
    case LessonFileReading::Failure::Format:
        reason = FormatReason(reading.format);
        break;
    case LessonFileReading::Failure::None:
        break;
    }
    return QCoreApplication::translate("LessonFile", "Lekciu %1 sa nepodarilo otvoriť: %2")
        .arg(PathForMessage(QDir::toNativeSeparators(fileName)), reason);
}

void WriteLessonFile(const Lesson &lesson, const QString &fileName)
{
    const std::string text = LessonText(lesson);
    SafeFile file(fileName);
    // Each step runs only if the one before it succeeded, so a failed write is never committed.
    // NotSaved then takes the reason from the file itself.
    if (!file.Open() || !file.Write(text.data(), text.size()) || !file.Commit())
        throw NotSaved(file);
}

std::optional<QString> AskLessonToOpen(QWidget &window)
{
    QFileDialog dialog(&window, QCoreApplication::translate("LessonFile", "Otvoriť lekciu"), SaveFolder::Current(),
                       Tr(kFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that exists can be picked, so the first of the selected files is the
    // whole choice.
    dialog.setFileMode(QFileDialog::ExistingFile);
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveFolder::Chosen(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}

std::optional<QString> AskLessonToSave(QWidget &window)
{
    QFileDialog dialog(&window, QCoreApplication::translate("LessonFile", "Uložiť lekciu"),
                       SaveFolder::PathOf(QCoreApplication::translate("LessonFile", "lekcia.cifry")), Tr(kFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the name typed has no suffix: "hodina" becomes "hodina.cifry", which the filter
    // shows when a lesson is opened.
    dialog.setDefaultSuffix(QStringLiteral("cifry"));
    DialogZoom::Apply(dialog, &window);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    SaveFolder::Chosen(dialog.selectedFiles().first());
    return dialog.selectedFiles().first();
}
