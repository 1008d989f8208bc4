#include "SafeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at a free temporary name before the system's reason is given up on.
constexpr int kTemporaryNameTries = 100;

QByteArray RandomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '\0');
    for (char &letter : suffix)
        letter = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return suffix;
}

// The temporary file's name, in the target's folder: the target's name with a suffix, or, for a
// name too long to take one, a short name of its own.
QByteArray TemporaryName(const QByteArray &path)
{
    const QByteArray suffix = RandomSuffix();
    const qsizetype folderEnd = path.lastIndexOf('/') + 1;
    if (path.size() - folderEnd + 1 + suffix.size() <= NAME_MAX)
        return path + '.' + suffix;
    return path.left(folderEnd) + ".cifry-" + suffix;
}

} // namespace

SafeFile::Target SafeFile::Inspect(const QString &fileName)
{
    Target target;
    const QByteArray name = QFile::encodeName(fileName);
    struct stat status {
    };
    if (::lstat(name.constData(), &status) != 0) {
        if (errno == ENOENT) {
            target.path = fileName;
        } else {
            target.failure = Failure::System;
            target.error = errno;
        }
        return target;
    }
    if (S_ISLNK(status.st_mode)) {
        target.throughLink = true;
        if (::stat(name.constData(), &status) != 0) {
            target.error = errno;
            target.failure = target.error == ENOENT ? Failure::LinkToNothing : Failure::System;
            return target;
        }
    }
    if (!S_ISREG(status.st_mode)) {
        target.failure = Failure::NotRegular;
        return target;
    }
    target.exists = true;
    target.permissions = status.st_mode & 07777;
    if (!target.throughLink) {
        target.path = fileName;
        return target;
    }
    // The file itself is replaced, in its own folder, and the link keeps leading to it.
    char resolved[PATH_MAX];
    if (!::realpath(name.constData(), resolved)) {
        target.failure = Failure::System;
        target.error = errno;
        return target;
    }
    target.path = QFile::decodeName(resolved);
    return target;
}

SafeFile::SafeFile(QString fileName, LinkTargetCheck acceptLinkTarget)
    : fileName_(std::move(fileName)), acceptLinkTarget_(std::move(acceptLinkTarget))
{
}

SafeFile::~SafeFile()
{
    Discard();
}

bool SafeFile::Open()
{
    if (failure_ != Failure::None)
        return false;
    target_ = Inspect(fileName_);
    if (!CheckTarget(target_))
        return false;
    const QByteArray path = QFile::encodeName(target_.path);
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        const QByteArray name = TemporaryName(path);
        // A new file of its own: never one that is there already, nor what a link there leads to.
        descriptor_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            temporaryName_ = name;
            break;
        }
        if (errno != EEXIST)
            return FailWithErrno();
    }
    if (descriptor_ < 0)
        return Fail(Failure::System, EEXIST);
    // The file replaced keeps who may read it; a new one has the umask's default, as any other.
    if (target_.exists && ::fchmod(descriptor_, target_.permissions) != 0)
        return FailWithErrno();
    return true;
}

bool SafeFile::Write(const char *data, std::size_t size)
{
    if (failure_ != Failure::None || descriptor_ < 0)
        return false;
    // A short write is followed by another, so a disk that fills up half-way gives its reason.
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return FailWithErrno();
        if (written == 0)
            return Fail(Failure::System, EIO);
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

bool SafeFile::Commit()
{
    if (failure_ != Failure::None || descriptor_ < 0)
        return false;
    // On the disk before it takes the name, so a crash cannot leave an empty file in the old one's place.
    if (::fsync(descriptor_) != 0)
        return FailWithErrno();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0)
        return FailWithErrno();
    // What stands at the name may have changed while the contents were written.
    const Target now = Inspect(fileName_);
    if (!CheckTarget(now))
        return false;
    if (now.path != target_.path)
        return Fail(Failure::System, EBUSY);
    if (::rename(temporaryName_.constData(), QFile::encodeName(target_.path).constData()) != 0)
        return FailWithErrno();
    temporaryName_.clear();
    return true;
}

QString SafeFile::SystemReason() const
{
    return QString::fromLocal8Bit(std::strerror(error_));
}

bool SafeFile::CheckTarget(const Target &target)
{
    if (target.failure != Failure::None)
        return Fail(target.failure, target.error);
    if (target.throughLink && acceptLinkTarget_ && !acceptLinkTarget_(target.path))
        return Fail(Failure::LinkNotAccepted);
    return true;
}

bool SafeFile::Fail(Failure failure, int error)
{
    failure_ = failure;
    error_ = error;
    Discard();
    return false;
}

bool SafeFile::FailWithErrno()
{
    return Fail(Failure::System, errno);
}

void SafeFile::Discard()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporaryName_.isEmpty()) {
        ::unlink(temporaryName_.constData());
        temporaryName_.clear();
    }
}
