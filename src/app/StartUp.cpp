#include "StartUp.h"

#include "Application.h"
#include "Refusal.h"
#include "SafeFile.h"
#include "SaveFolder.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kNotRegular = QT_TRANSLATE_NOOP("ZoomMemory", "not a regular file");

// Why the settings file cannot be read or written, in the words of the settings' own line.
QString ReasonFor(SafeFile::Failure failure, int error)
{
    switch (failure) {
    case SafeFile::Failure::NotRegular:
        return QCoreApplication::translate("ZoomMemory", kNotRegular);
    case SafeFile::Failure::LinkToNothing:
        return QCoreApplication::translate("ZoomMemory", "a symbolic link to nothing");
    case SafeFile::Failure::LinkNotAccepted:
        return QCoreApplication::translate("ZoomMemory",
                                           "a symbolic link to a file that is not this program's settings");
    case SafeFile::Failure::None:
    case SafeFile::Failure::System:
        break;
    }
    return Refusal::SystemReason(error);
}

// The value of key in the [General] section (or before any section) of an INI text; the last one
// when there are several.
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

// Recognisably a settings file of this program: nothing but the lines of an INI file, and a value
// of its own in [General]. A link is followed only to such a file, so that a link left at the name
// never has the settings overwrite a file of something else.
bool IsSettingsText(const QByteArray &text)
{
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const bool iniLine = line.isEmpty() || line.startsWith(';') || line.startsWith('#')
            || (line.startsWith('[') && line.endsWith(']')) || line.indexOf('=') > 0;
        if (!iniLine)
            return false;
    }
    return GeneralValue(text, "zoom") || GeneralValue(text, "teachingView") || GeneralValue(text, "saveFolder");
}

// The contents of the regular file at path, read without waiting: nothing, and the reason, when it
// cannot be read or is larger than a settings file; nothing, with no reason, when it is gone.
std::optional<QByteArray> ReadSettingsText(const QString &path, QString &reason)
{
    // Non-blocking, and checked again once open: what was a file a moment ago may not be one now.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT)
            reason = Refusal::SystemReason(errno);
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
            if (text.size() > ZoomMemory::kLargestFile) {
                reason = QCoreApplication::translate("ZoomMemory", "larger than a settings file of this program");
                break;
            }
        }
    }
    ::close(descriptor);
    if (!reason.isEmpty())
        return std::nullopt;
    return text;
}

// A variable of the environment that names an absolute path; empty otherwise.
QString AbsolutePathIn(const char *variable)
{
    const QString path = QFile::decodeName(qgetenv(variable));
    return QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace

std::optional<QString> ZoomMemory::DefaultFileName()
{
    const QString file = QStringLiteral("/%1/%1.conf").arg(QLatin1String(kProgramName));
    // The freedesktop rule: a relative XDG_CONFIG_HOME is not used, and without an absolute home
    // there is no folder of the user's at all (not the file system's root, nor the current folder).
    if (const QString configHome = AbsolutePathIn("XDG_CONFIG_HOME"); !configHome.isEmpty())
        return QDir::cleanPath(configHome + file);
    if (const QString home = AbsolutePathIn("HOME"); !home.isEmpty())
        return QDir::cleanPath(home + QStringLiteral("/.config") + file);
    return std::nullopt;
}

ZoomMemory::ZoomMemory() : fileName_(DefaultFileName().value_or(QString()))
{
}

ZoomMemory::ZoomMemory(const QString &fileName) : fileName_(fileName)
{
}

std::optional<QByteArray> ZoomMemory::Read() const
{
    if (ignored_ || !HasFile())
        return std::nullopt;
    const SafeFile::Target target = SafeFile::Inspect(fileName_);
    if (target.failure != SafeFile::Failure::None) {
        Ignore(ReasonFor(target.failure, target.error));
        return std::nullopt;
    }
    if (!target.exists)
        return std::nullopt;
    QString reason;
    const std::optional<QByteArray> text = ReadSettingsText(target.path, reason);
    if (!reason.isEmpty()) {
        Ignore(reason);
        return std::nullopt;
    }
    if (text && target.throughLink && !IsSettingsText(*text)) {
        Ignore(ReasonFor(SafeFile::Failure::LinkNotAccepted, 0));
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

// A path may hold any character but NUL, a line break and ';' included: it is stored
// percent-encoded, so it is one plain INI value.
std::optional<QString> ZoomMemory::LoadSaveFolder() const
{
    const std::optional<QByteArray> text = Read();
    const std::optional<QByteArray> value = text ? GeneralValue(*text, "saveFolder") : std::nullopt;
    if (!value || value->isEmpty())
        return std::nullopt;
    return QFile::decodeName(QByteArray::fromPercentEncoding(*value));
}

ZoomMemory::Values ZoomMemory::LoadAll() const
{
    return {Load(), LoadTeachingView(), LoadSaveFolder()};
}

void ZoomMemory::Save(int percent)
{
    Values values = LoadAll();
    values.percent = percent;
    Write(values);
}

void ZoomMemory::SaveTeachingView(bool on)
{
    Values values = LoadAll();
    values.teachingView = on;
    Write(values);
}

void ZoomMemory::SaveSaveFolder(const QString &folder)
{
    Values values = LoadAll();
    values.saveFolder = folder;
    Write(values);
}

void ZoomMemory::Write(const Values &values)
{
    if (ignored_ || !HasFile())
        return;
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        Ignore(QCoreApplication::translate("ZoomMemory", "its folder cannot be made"));
        return;
    }
    QByteArray text = QByteArrayLiteral("[General]\n");
    if (values.percent)
        text += "zoom=" + QByteArray::number(*values.percent) + '\n';
    if (values.teachingView)
        text += QByteArrayLiteral("teachingView=") + (*values.teachingView ? "true" : "false") + '\n';
    if (values.saveFolder) {
        const QByteArray folder = QFile::encodeName(*values.saveFolder).toPercentEncoding("/");
        // A folder too long for the file's size, which no reader would take, is not remembered.
        if (folder.size() <= kLargestFile / 2)
            text += "saveFolder=" + folder + '\n';
    }
    // As every file of the program is written: a full disk leaves the older file whole.
    SafeFile file(fileName_, [](const QString &target) {
        QString reason;
        const std::optional<QByteArray> stored = ReadSettingsText(target, reason);
        return stored && IsSettingsText(*stored);
    });
    if (!file.Open() || !file.Write(text) || !file.Commit())
        Ignore(ReasonFor(file.Why(), file.SystemError()));
}

bool ZoomMemory::HasFile() const
{
    if (!fileName_.isEmpty())
        return true;
    ignored_ = true;
    Refusal::Write(
        stderr,
        QCoreApplication::translate(
            "ZoomMemory", "neither XDG_CONFIG_HOME nor HOME is an absolute path; the settings are not stored"));
    return false;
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

void PrepareWindow(TForm1 &form, const CommandLine &options, ZoomMemory &memory,
                   const std::optional<LessonFileReading> &lesson)
{
    const Lesson *given = lesson && lesson->lesson ? &*lesson->lesson : nullptr;
    if (given)
        form.ApplyLesson(*given);
    if (lesson && !given) {
        const QString message = LessonNotOpened(*options.lessonFile, *lesson);
        QMetaObject::invokeMethod(
            &form, [message] { Application->ShowException(message); }, Qt::QueuedConnection);
    }
    if (options.number)
        form.Edit1->SetText(*options.number);
    if (options.speed)
        form.TrackBar1->SetPosition(*options.speed);
    if (const std::optional<int> zoom = options.zoom ? options.zoom : memory.Load())
        form.SetZoom(*zoom);
    if (options.fullScreen)
        form.SetFullScreen(true);
    form.OnZoom = [&form, &memory](TObject *) { memory.Save(form.Zoom()); };
    if (options.teachingView)
        form.SetTeachingView(*options.teachingView);
    else if (!given || !given->teachingView) {
        if (const std::optional<bool> remembered = memory.LoadTeachingView())
            form.SetTeachingView(*remembered);
    }
    form.OnTeachingView = [&form, &memory](TObject *) { memory.SaveTeachingView(form.TeachingView()); };
    SaveFolder::Restore(memory.LoadSaveFolder().value_or(QString()));
    SaveFolder::OnRemember = [&memory](const QString &folder) { memory.SaveSaveFolder(folder); };
    QObject::connect(&form, &QObject::destroyed, [] { SaveFolder::OnRemember = nullptr; });
    if (options.questions || !given || (!given->questions && !given->exercise))
        form.SetQuestions(options.questions);
    if (options.exercise)
        form.SetExercise(true);
    if (options.level)
        form.SetLevel(*options.level);
    if (options.breakpoints)
        form.SetBreakpoints(*options.breakpoints);
    if (options.run) {
        TButton *run = form.Button3;
        QMetaObject::invokeMethod(
            run, [run] { run->click(); }, Qt::QueuedConnection);
    }
}
