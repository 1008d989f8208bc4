#include "CommandLine.h"
#include "StartUp.h"
#include "TextModes.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

CommandLine Options(const QString &arguments)
{
    return ParseCommandLine(QStringList{QStringLiteral("cifry")} + arguments.split(u' ', Qt::SkipEmptyParts));
}

// Standard error, kept in a file of its own.
class Errors
{
public:
    Errors() : file_(std::tmpfile()) {}
    ~Errors() { std::fclose(file_); }
    std::FILE *File() const { return file_; }
    QByteArray Text() const
    {
        std::fflush(file_);
        std::rewind(file_);
        QByteArray text;
        char block[256];
        while (const std::size_t got = std::fread(block, 1, sizeof block, file_))
            text.append(block, qsizetype(got));
        return text;
    }

private:
    std::FILE *file_;
};

// What was written into the file, read by its name.
QByteArray Contents(const QTemporaryFile &file)
{
    QFile written(file.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("(cannot be read)");
}

QByteArray SystemReason(int error)
{
    return QByteArray(std::strerror(error));
}

// While this lives, a signal is ignored as the program (or the shell that started it) may ignore it.
class SignalIgnored
{
public:
    explicit SignalIgnored(int signal) : signal_(signal), saved_(std::signal(signal, SIG_IGN)) {}
    ~SignalIgnored() { std::signal(signal_, saved_); }

private:
    int signal_;
    void (*saved_)(int);
};

// Files may grow to at most this many bytes while this lives, as under `ulimit -f`.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

} // namespace

class TestTextModes : public QObject
{
    Q_OBJECT

private slots:
    void exactSmallOutput_data();
    void exactSmallOutput();
    void helpAndVersion_data();
    void helpAndVersion();
    void anOutputThatCannotBeWritten_data();
    void anOutputThatCannotBeWritten();
    void aClosedPipeEndsTheRun();
    void aFileSizeLimitIsAWriteError_data();
    void aFileSizeLimitIsAWriteError();
};

void TestTextModes::exactSmallOutput_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("--trace 0: the header alone") << "--trace 0" << QByteArray("i,cifra,poccif,pocdel\r\n");
    // The listing takes a number's last digit first; 10's 0 divides nothing.
    QTest::newRow("--trace 12") << "--trace 12"
                                << QByteArray("i,cifra,poccif,pocdel\r\n1,1,1,1\r\n2,2,1,1\r\n3,3,1,1\r\n4,4,1,1\r\n"
                                              "5,5,1,1\r\n6,6,1,1\r\n7,7,1,1\r\n8,8,1,1\r\n9,9,1,1\r\n10,0,1,0\r\n"
                                              ",1,2,1\r\n11,1,1,1\r\n,1,2,2\r\n12,2,1,1\r\n,1,2,2\r\n");
    QTest::newRow("--results 0: nothing") << "--results 0" << QByteArray();
    QTest::newRow("--results 30") << "--results 30" << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n9\n11\n12\n15\n22\n24\n");
    QTest::newRow("--results 0x18, read as the field reads it")
        << "--results 0x18" << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n9\n11\n12\n15\n22\n24\n");
}

void TestTextModes::exactSmallOutput()
{
    QFETCH(QString, arguments);
    QFETCH(QByteArray, output);
    QTemporaryFile file;
    QVERIFY(file.open());
    Errors errors;
    QCOMPARE(WriteText(Options(arguments), file.handle(), errors.File()), int(ExitSuccess));
    QCOMPARE(Contents(file), output);
    QCOMPARE(errors.Text(), QByteArray());
}

void TestTextModes::helpAndVersion_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("--help") << "--help" << HelpText();
    QTest::newRow("--version") << "--version" << VersionText();
}

// Written whole, and a failure told as the text modes tell theirs.
void TestTextModes::helpAndVersion()
{
    QFETCH(QString, arguments);
    QFETCH(QString, text);
    QTemporaryFile file;
    QVERIFY(file.open());
    Errors errors;
    QCOMPARE(WriteFixedText(text.toUtf8(), file.handle(), errors.File()), int(ExitSuccess));
    QCOMPARE(Contents(file), text.toUtf8());
    QCOMPARE(errors.Text(), QByteArray());

    const int closed = dup(file.handle());
    ::close(closed);
    QCOMPARE(WriteFixedText(text.toUtf8(), closed, errors.File()), int(ExitFailure));
    QCOMPARE(errors.Text(), "cifry: standard output: " + SystemReason(EBADF) + "\n");
}

void TestTextModes::anOutputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("--trace") << "--trace 1000";
    QTest::newRow("--results") << "--results 1000";
}

// A descriptor closed (as by `>&-`) or open for reading only: one line, status 1.
void TestTextModes::anOutputThatCannotBeWritten()
{
    QFETCH(QString, arguments);
    QTemporaryFile file;
    QVERIFY(file.open());
    Errors errors;
    const int closed = dup(file.handle()); // a number no file holds, as long as none is opened
    ::close(closed);
    QCOMPARE(WriteText(Options(arguments), closed, errors.File()), int(ExitFailure));
    QCOMPARE(errors.Text(), "cifry: standard output: " + SystemReason(EBADF) + "\n");

    QFile readOnly(file.fileName());
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    Errors again;
    QCOMPARE(WriteText(Options(arguments), readOnly.handle(), again.File()), int(ExitFailure));
    QCOMPARE(again.Text(), "cifry: standard output: " + SystemReason(EBADF) + "\n");
}

// The reader went away (`cifry --results 2147483647 | head -1`, with SIGPIPE ignored): the first
// write that fails ends the run at once, however long it would have been, with one line.
void TestTextModes::aClosedPipeEndsTheRun()
{
    SignalIgnored pipeSignal(SIGPIPE);
    int ends[2];
    QVERIFY(pipe(ends) == 0);
    ::close(ends[0]);
    Errors errors;
    QCOMPARE(WriteText(Options(QStringLiteral("--results 2147483647")), ends[1], errors.File()), int(ExitFailure));
    ::close(ends[1]);
    QCOMPARE(errors.Text(), "cifry: standard output: " + SystemReason(EPIPE) + "\n");
}

void TestTextModes::aFileSizeLimitIsAWriteError_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("--trace") << "--trace 1000";
    QTest::newRow("--results") << "--results 100000";
    QTest::newRow("--help") << "--help";
}

// Under `ulimit -f 4` the program's start-up has it ignore SIGXFSZ, so the write that crosses the
// limit fails with EFBIG and is told like any other, instead of ending the program.
void TestTextModes::aFileSizeLimitIsAWriteError()
{
    QFETCH(QString, arguments);
    const CommandLine options = Options(arguments);
    const auto saved = std::signal(SIGXFSZ, SIG_DFL);
    IgnoreFileSizeSignal();
    QTemporaryFile file;
    QVERIFY(file.open());
    Errors errors;
    int status = 0;
    {
        FileSizeLimit limit(100);
        status = options.action == CommandLine::Action::ShowHelp
            ? WriteFixedText(HelpText().toUtf8(), file.handle(), errors.File())
            : WriteText(options, file.handle(), errors.File());
    }
    std::signal(SIGXFSZ, saved);
    QCOMPARE(status, int(ExitFailure));
    QCOMPARE(errors.Text(), "cifry: standard output: " + SystemReason(EFBIG) + "\n");
    QCOMPARE(file.size(), 100);
}

QTEST_GUILESS_MAIN(TestTextModes)
#include "tst_textmodes.moc"
