#include "StartUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Shown(std::optional<int> zoom)
{
    return zoom ? QString::number(*zoom) : QStringLiteral("none");
}

QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// What a start and one zoom key do with the settings: the zoom read at the start, 200 % saved, and
// the zoom a later start reads. It is carried out in a child process, which an alarm ends if the
// settings make it wait; standard error is kept. The save may be made under a limit on file size,
// as a disk that fills up.
struct Outcome {
    bool finished = false; // by itself, within the alarm's time
    QString read;          // at the start
    QString readLater;     // by a later start, after the save
    QByteArray errors;     // of the start and the save
};

Outcome StartAndZoom(const QString &fileName, const QTemporaryDir &scratch, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    const QByteArray reportName = QFile::encodeName(scratch.filePath(QStringLiteral("report")));
    const QByteArray errorsName = QFile::encodeName(scratch.filePath(QStringLiteral("errors")));
    const pid_t child = fork();
    if (child == 0) {
        alarm(30); // any wait is the fault; the alarm only ends it
        const int errors = open(errorsName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(errors, STDERR_FILENO);
        ZoomMemory memory(fileName);
        const QString read = Shown(memory.Load());
        // Under the limit, standard error goes through a pipe, which the limit does not bound.
        IgnoreFileSizeSignal();
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_NONBLOCK) != 0)
            _exit(4);
        dup2(pipeEnds[1], STDERR_FILENO);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = std::min(fileSizeLimit, saved.rlim_max);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(5);
        memory.Save(200);
        if (setrlimit(RLIMIT_FSIZE, &saved) != 0)
            _exit(6);
        dup2(errors, STDERR_FILENO);
        close(pipeEnds[1]);
        char said[4096];
        const ssize_t saidSize = ::read(pipeEnds[0], said, sizeof said);
        if (saidSize > 0 && write(errors, said, size_t(saidSize)) != saidSize)
            _exit(7);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        const QByteArray report = (read + u' ' + Shown(ZoomMemory(fileName).Load())).toUtf8();
        const int out = open(reportName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        _exit(write(out, report.constData(), size_t(report.size())) == report.size() ? 0 : 3);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return outcome;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const QList<QByteArray> report = Contents(QFile::decodeName(reportName)).split(' ');
    outcome.read = QString::fromUtf8(report.value(0));
    outcome.readLater = QString::fromUtf8(report.value(1));
    outcome.errors = Contents(QFile::decodeName(errorsName));
    return outcome;
}

// A character device of the test's own that behaves as /dev/zero (never the system's node).
bool MakeZeroDevice(const QString &fileName)
{
    return mknod(QFile::encodeName(fileName).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
}

QString Kind(const QString &fileName)
{
    struct stat status{};
    if (lstat(QFile::encodeName(fileName).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device %1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    return QStringLiteral("other");
}

void Link(const QString &target, const QString &name)
{
    QVERIFY(symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0);
}

void WriteFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

const QByteArray kStored150 = "[General]\nzoom=150\n";
// A small file of something else, such as a link at the name could lead to.
const QByteArray kForeign = "#!/bin/sh\nexec true\n";

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void neverWaitsNorWritesAnythingButItsOwnFile_data();
    void neverWaitsNorWritesAnythingButItsOwnFile();
    void aFullDiskLeavesTheOlderFile_data();
    void aFullDiskLeavesTheOlderFile();
};

void TestSettingsFile::neverWaitsNorWritesAnythingButItsOwnFile_data()
{
    QTest::addColumn<QString>("placed"); // what stands at cifry.conf and beside it
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("readLater");
    QTest::addColumn<bool>("ignored"); // told in one line on standard error
    QTest::addColumn<QString>("kindAfter");
    QTest::addColumn<QStringList>("folderAfter");

    const QStringList conf{QStringLiteral("cifry.conf")};
    QTest::newRow("a regular file") << "file" << "150" << "200" << false << "file" << conf;
    QTest::newRow("nothing yet") << "nothing" << "none" << "200" << false << "file" << conf;
    // Locks are neither taken nor waited for, whatever was left behind.
    const QStringList withLock{QStringLiteral("cifry.conf"), QStringLiteral("cifry.conf.lock")};
    QTest::newRow("a stale lock folder") << "lock folder" << "150" << "200" << false << "file" << withLock;
    QTest::newRow("a dangling lock link") << "lock link" << "150" << "200" << false << "file" << withLock;
    QTest::newRow("a lock of another host") << "lock of another host" << "150" << "200" << false << "file"
                                            << withLock;
    QTest::newRow("a link to a regular file") << "link to a file" << "150" << "200" << false << "link" << conf;
    // Nothing else is read or replaced.
    QTest::newRow("a FIFO") << "fifo" << "none" << "none" << true << "fifo" << conf;
    QTest::newRow("a folder") << "folder" << "none" << "none" << true << "folder" << conf;
    QTest::newRow("a device of its own") << "device" << "none" << "none" << true << "device 1:5" << conf;
    QTest::newRow("a link to a device of its own") << "link to a device" << "none" << "none" << true << "link" << conf;
    QTest::newRow("a link to nothing") << "link to nothing" << "none" << "none" << true << "link" << conf;
    // A link is followed only to a file that is recognisably this program's settings.
    QTest::newRow("a link to a file of something else") << "link to a foreign file" << "none" << "none" << true
                                                         << "link" << conf;
    QTest::newRow("a link to an empty file") << "link to an empty file" << "none" << "none" << true << "link" << conf;
    QTest::newRow("a link to a file with a zoom in another section")
        << "link to another section" << "none" << "none" << true << "link" << conf;
}

void TestSettingsFile::neverWaitsNorWritesAnythingButItsOwnFile()
{
    QFETCH(QString, placed);
    QFETCH(QString, read);
    QFETCH(QString, readLater);
    QFETCH(bool, ignored);
    QFETCH(QString, kindAfter);
    QFETCH(QStringList, folderAfter);

    QTemporaryDir scratch;
    QTemporaryDir elsewhere; // where links point
    const QString folder = scratch.filePath(QStringLiteral("cifry"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/cifry.conf");
    const QString lock = file + QStringLiteral(".lock");
    const QString device = elsewhere.filePath(QStringLiteral("zero"));
    const QString target = elsewhere.filePath(QStringLiteral("cifry.conf"));

    if (placed == "file" || placed.startsWith("lock"))
        WriteFile(file, kStored150);
    if (placed == "lock folder")
        QVERIFY(QDir().mkdir(lock));
    if (placed == "lock link")
        Link(elsewhere.filePath(QStringLiteral("gone")), lock);
    if (placed == "lock of another host")
        WriteFile(lock, "1\ncifry\nanother-host\n");
    const std::map<QString, QByteArray> linkedFiles{
        {QStringLiteral("link to a file"), kStored150},
        {QStringLiteral("link to a foreign file"), kForeign},
        {QStringLiteral("link to an empty file"), QByteArray()},
        {QStringLiteral("link to another section"), "[Other]\nzoom=150\n"},
    };
    const auto linked = linkedFiles.find(placed);
    if (linked != linkedFiles.end()) {
        WriteFile(target, linked->second);
        Link(target, file);
    }
    if (placed == "fifo")
        QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    if (placed == "folder")
        QVERIFY(QDir().mkdir(file));
    if (placed == "device" && !MakeZeroDevice(file))
        QSKIP("no device node can be made here");
    if (placed == "link to a device") {
        if (!MakeZeroDevice(device))
            QSKIP("no device node can be made here");
        Link(device, file);
    }
    if (placed == "link to nothing")
        Link(target, file);

    const Outcome outcome = StartAndZoom(file, scratch);
    QVERIFY2(outcome.finished, "the settings made the start or the zoom key wait");
    QCOMPARE(outcome.read, read);
    QCOMPARE(outcome.readLater, readLater);
    if (ignored) {
        QCOMPARE(outcome.errors.count('\n'), 1);
        QVERIFY2(outcome.errors.startsWith("cifry: " + QFile::encodeName(file) + ": "), outcome.errors.constData());
        QVERIFY2(outcome.errors.endsWith("; the settings are ignored\n"), outcome.errors.constData());
    } else {
        QCOMPARE(outcome.errors, QByteArray());
    }
    QCOMPARE(Kind(file), kindAfter);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             folderAfter);
    if (placed == "link to a file")
        QCOMPARE(Contents(target), QByteArray("[General]\nzoom=200\n"));
    else if (linked != linkedFiles.end())
        QCOMPARE(Contents(target), linked->second);
    if (linked != linkedFiles.end())
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cifry.conf")});
    if (placed == "link to a device") {
        QCOMPARE(Kind(device), QStringLiteral("device 1:5"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("zero")});
    }
    if (placed == "link to nothing")
        QCOMPARE(Kind(target), QStringLiteral("nothing"));
}

void TestSettingsFile::aFullDiskLeavesTheOlderFile_data()
{
    QTest::addColumn<bool>("throughLink"); // the settings are a link to a file of their own elsewhere
    QTest::addColumn<rlim_t>("limit");     // bytes a file may hold
    QTest::newRow("no room at all") << false << rlim_t(0);
    QTest::newRow("room for half the file") << false << rlim_t(12);
    QTest::newRow("through a link, room for half the file") << true << rlim_t(12);
}

// A disk that fills up while the settings are written (here: a limit on file size) leaves both
// values stored before as they were, and one line says why; a later start reads them.
void TestSettingsFile::aFullDiskLeavesTheOlderFile()
{
    QFETCH(bool, throughLink);
    QFETCH(rlim_t, limit);
    QTemporaryDir scratch;
    QTemporaryDir elsewhere;
    const QString folder = scratch.filePath(QStringLiteral("cifry"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/cifry.conf");
    const QString stored = throughLink ? elsewhere.filePath(QStringLiteral("cifry.conf")) : file;
    const QByteArray before = "[General]\nzoom=150\nteachingView=true\n";
    QVERIFY(QByteArray("[General]\nzoom=200\nteachingView=true\n").size() > qsizetype(limit));
    WriteFile(stored, before);
    if (throughLink)
        Link(stored, file);

    const Outcome outcome = StartAndZoom(file, scratch, limit);
    QVERIFY2(outcome.finished, "the start or the zoom key failed or waited");
    QCOMPARE(outcome.read, QStringLiteral("150"));
    QCOMPARE(outcome.readLater, QStringLiteral("150"));
    QCOMPARE(Contents(stored), before);
    QCOMPARE(outcome.errors, "cifry: " + QFile::encodeName(file) + ": " + std::strerror(EFBIG)
                                 + "; the settings are ignored\n");
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("cifry.conf")});
    QCOMPARE(Kind(file), throughLink ? QStringLiteral("link") : QStringLiteral("file"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             throughLink ? QStringList{QStringLiteral("cifry.conf")} : QStringList());
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
