#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <sys/types.h>

// The one way the program writes a file (the grid's CSV, the window's picture, the settings):
// only a regular file, or nothing, may stand at the name. A symbolic link is followed to the
// regular file it leads to, if the writer accepts that file; a link to nothing is refused rather
// than creating a file somewhere else. The contents go to a temporary file beside the file they
// are for, every write and the flush to the disk are checked, and the temporary file takes the
// name only once it is complete: a write that fails (a full disk) leaves the older file whole,
// with nothing beside it. A failure keeps the system's reason.
class SafeFile
{
public:
    // Why a file is not written.
    enum class Failure {
        None,
        NotRegular,      // a device, a pipe, a folder, ... at the name (or where its links lead)
        LinkToNothing,   // a symbolic link whose target does not exist
        LinkNotAccepted, // a symbolic link to a regular file the writer does not recognise as its own
        System,          // the system refused; SystemError() says why
    };

    // What stands at a name, links followed, and where a write to that name goes.
    struct Target {
        Failure failure = Failure::None;
        int error = 0;             // the system's error number, for Failure::System
        QString path;              // the name, or the regular file its links lead to
        bool exists = false;       // a regular file is there, to be replaced
        bool throughLink = false;  // the name is a symbolic link
        mode_t permissions = 0666; // of the file replaced, kept by its successor
    };
    // Never opens anything, so never waits on a pipe or a device.
    static Target Inspect(const QString &fileName);

    // Whether the regular file that a symbolic link leads to (given by its path) may be replaced.
    using LinkTargetCheck = std::function<bool(const QString &targetPath)>;

    // Any regular file a link leads to is replaced unless acceptLinkTarget says otherwise.
    explicit SafeFile(QString fileName, LinkTargetCheck acceptLinkTarget = {});
    // A file not committed leaves nothing behind.
    ~SafeFile();
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // Checks the name and creates the temporary file. Each step returns false once anything has
    // failed, and Why() then says what.
    bool Open();
    // All of it, or false.
    bool Write(const char *data, std::size_t size);
    bool Write(const QByteArray &data) { return Write(data.constData(), std::size_t(data.size())); }
    // Flushes the contents to the disk, checks the name again, and gives the file its name.
    bool Commit();

    const QString &FileName() const { return fileName_; }
    Failure Why() const { return failure_; }
    int SystemError() const { return error_; }
    // The system's text for SystemError().
    QString SystemReason() const;

private:
    bool Fail(Failure failure, int error = 0);
    bool FailWithErrno();
    bool CheckTarget(const Target &target);
    void Discard();

    QString fileName_;
    LinkTargetCheck acceptLinkTarget_;
    Target target_;
    QByteArray temporaryName_;
    int descriptor_ = -1;
    Failure failure_ = Failure::None;
    int error_ = 0;
};
