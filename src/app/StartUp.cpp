#include "StartUp.h"

#include "Refusal.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than "[General]\nzoom=300\n"; a larger file is not ours.
constexpr qint64 kLargestFile = 4096;

const char *const kNotRegular = QT_TRANSLATE_NOOP("ZoomMemory", "not a regular file");

// What stands at the name, symbolic links followed: nothing, a regular file, or something else.
enum class Kind { None, Regular, Other };

Kind KindAt(const QByteArray &path, QString &reason)
{
    struct stat status {
    };
    if (::stat(path.constData(), &status) == 0) {
        if (S_ISREG(status.st_mode))
            return Kind::Regular;
        reason = QCoreApplication::translate("ZoomMemory", kNotRegular);
        return Kind::Other;
    }
    if (errno != ENOENT) {
        reason = Refusal::SystemReason(errno);
        return Kind::Other;
    }
    if (::lstat(path.constData(), &status) == 0) {
        reason = QCoreApplication::translate("ZoomMemory", "a symbolic link to nothing");
        return Kind::Other;
    }
    return Kind::None;
}

// The value of key in the [General] section (or before any section) of an INI text.
std::optional<QByteArray> GeneralValue(const QByteArray &text, const QByteArray &key)
{
    bool general = true;
    std::optional<QByteArray> value;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (general && equals > 0 && line.left(equals).trimmed() == key)
            value = line.mid(equals + 1).trimmed();
    }
    return value;
}

} // namespace

ZoomMemory::ZoomMemory()
    : fileName_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/%1/%1.conf").arg(QLatin1String(kProgramName)))
{
}

ZoomMemory::ZoomMemory(const QString &fileName) : fileName_(fileName)
{
}

std::optional<QByteArray> ZoomMemory::Read() const
{
    if (ignored_)
        return std::nullopt;
    const QByteArray path = QFile::encodeName(fileName_);
    QString reason;
    switch (KindAt(path, reason)) {
    case Kind::None:
        return std::nullopt;
    case Kind::Other:
        Ignore(reason);
        return std::nullopt;
    case Kind::Regular:
        break;
    }
    // Non-blocking, and checked again once open: what was a file a moment ago may not be one now.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT)
            Ignore(Refusal::SystemReason(errno));
        return std::nullopt;
    }
    QByteArray text;
    struct stat status {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = QCoreApplication::translate("ZoomMemory", kNotRegular);
    } else {
        char block[1024];
        for (;;) {
            const ssize_t got = ::read(descriptor, block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                reason = Refusal::SystemReason(errno);
                break;
            }
            if (got == 0)
                break;
            text.append(block, got);
            if (text.size() > kLargestFile) {
                reason = QCoreApplication::translate("ZoomMemory", "larger than a settings file of this program");
                break;
            }
        }
    }
    ::close(descriptor);
    if (!reason.isEmpty()) {
        Ignore(reason);
        return std::nullopt;
    }
    return text;
}

std::optional<int> ZoomMemory::Load() const
{
    const std::optional<QByteArray> text = Read();
    const std::optional<QByteArray> value = text ? GeneralValue(*text, "zoom") : std::nullopt;
    bool isNumber = false;
    const int percent = value ? value->toInt(&isNumber) : 0;
    if (!isNumber || !Zoom::IsStep(percent))
        return std::nullopt;
    return percent;
}

std::optional<bool> ZoomMemory::LoadTeachingView() const
{
    const std::optional<QByteArray> text = Read();
    const std::optional<QByteArray> value = text ? GeneralValue(*text, "teachingView") : std::nullopt;
    if (value == "true" || value == "false")
        return *value == "true";
    return std::nullopt;
}

void ZoomMemory::Save(int percent)
{
    Write(percent, LoadTeachingView());
}

void ZoomMemory::SaveTeachingView(bool on)
{
    Write(Load(), on);
}

void ZoomMemory::Write(std::optional<int> percent, std::optional<bool> teachingView)
{
    if (ignored_)
        return;
    const QByteArray path = QFile::encodeName(fileName_);
    QString reason;
    if (KindAt(path, reason) == Kind::Other) {
        Ignore(reason);
        return;
    }
    const QFileInfo info(fileName_);
    if (!QDir().mkpath(info.absolutePath())) {
        Ignore(QCoreApplication::translate("ZoomMemory", "its folder cannot be made"));
        return;
    }
    // Written under a temporary name beside it, which takes the name once complete: no lock, and a
    // reader never sees half a file.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly)) {
        Ignore(file.errorString());
        return;
    }
    QByteArray text = QByteArrayLiteral("[General]\n");
    if (percent)
        text += "zoom=" + QByteArray::number(*percent) + '\n';
    if (teachingView)
        text += QByteArrayLiteral("teachingView=") + (*teachingView ? "true" : "false") + '\n';
    file.write(text);
    if (KindAt(path, reason) == Kind::Other) {
        file.cancelWriting();
        Ignore(reason);
        return;
    }
    if (!file.commit())
        Ignore(file.errorString());
}

void ZoomMemory::Ignore(const QString &reason) const
{
    ignored_ = true;
    Refusal::Write(stderr,
                   QCoreApplication::translate("ZoomMemory", "%1: %2; the settings are ignored")
                       .arg(Refusal::Value(QDir::toNativeSeparators(fileName_)), reason));
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void HoldClosedStandardStreams()
{
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", O_RDONLY | O_NOCTTY);
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
}

void PrepareWindow(TForm1 &form, const CommandLine &options, ZoomMemory &memory)
{
    if (options.number)
        form.Edit1->SetText(*options.number);
    if (options.speed)
        form.TrackBar1->SetPosition(*options.speed);
    if (const std::optional<int> zoom = options.zoom ? options.zoom : memory.Load())
        form.SetZoom(*zoom);
    if (options.fullScreen)
        form.SetFullScreen(true);
    form.OnZoom = [&form, &memory](TObject *) { memory.Save(form.Zoom()); };
    if (const std::optional<bool> teaching = options.teachingView ? options.teachingView : memory.LoadTeachingView())
        form.SetTeachingView(*teaching);
    form.OnTeachingView = [&form, &memory](TObject *) { memory.SaveTeachingView(form.TeachingView()); };
    form.SetQuestions(options.questions);
    if (options.run) {
        TButton *run = form.Button3;
        QMetaObject::invokeMethod(
            run, [run] { run->click(); }, Qt::QueuedConnection);
    }
}
