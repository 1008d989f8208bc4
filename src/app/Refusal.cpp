#include "Refusal.h"

#include "CommandLine.h"
#include "SysUtils.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <locale.h>
#include <utility>

namespace Refusal {

namespace {

// The errors the program's lines can tell: writing to standard output, reading and replacing the
// settings file. The English texts are the C library's.
const std::pair<int, const char *> kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EBADF, QT_TRANSLATE_NOOP("SystemReason", "Bad file descriptor")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Input/output error")},
    {EPIPE, QT_TRANSLATE_NOOP("SystemReason", "Broken pipe")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemReason", "Resource temporarily unavailable")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "File name too long")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Is a directory")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemReason", "Too many open files")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemReason", "Cannot allocate memory")},
};

const char *const kOtherReason = QT_TRANSLATE_NOOP("SystemReason", "system error %1");

// The C library's text in English: the C locale's, which LANGUAGE does not change.
QString EnglishReason(int error)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromUtf8(english ? strerror_l(error, english) : std::strerror(error));
}

} // namespace

QString SystemReason(int error)
{
    for (const auto &[code, text] : kReasons) {
        if (code == error)
            return QCoreApplication::translate("SystemReason", text);
    }
    // Only a catalogue of the line's language translates the texts: without one, the line is English.
    const QString other = QCoreApplication::translate("SystemReason", kOtherReason);
    if (other == QLatin1String(kOtherReason))
        return EnglishReason(error);
    return other.arg(error);
}

QString Value(const QString &value)
{
    return QuotedForMessage(value);
}

QString Line(const QString &message)
{
    return QString::fromLatin1(kProgramName) + QStringLiteral(": ") + message;
}

void Write(std::FILE *stream, const QString &message)
{
    std::fprintf(stream, "%s\n", Line(message).toLocal8Bit().constData());
}

} // namespace Refusal
