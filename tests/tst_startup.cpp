/*
 * Checks what happens between the program's start and a window ready for use: which display
 * platform is chosen, which settings are read back, and how options and stored values together set
 * up the form. Most tests write a settings file in a temporary folder, hand a ZoomMemory on it to
 * PrepareWindow with a parsed command line, and then read the form or a second ZoomMemory on the
 * same file. The environment, the current folder, standard error and SaveFolder belong to the
 * whole process, so tests that change them put them back. initTestCase must come first, as it
 * moves the default settings folder away from the user's own.
 */
#include "Display.h"
#include "LineList.h"
#include "SaveFolder.h"
#include "StartUp.h"

#include "support/FormFixture.h"
#include "DigitTrace.h"
#include "TraceRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A system made up for the display check: its environment, and which displays answer.
struct FakeSystem {
    std::map<QByteArray, QByteArray> environment;
    QList<QByteArray> x11Servers;
    QStringList waylandSockets;
    bool waylandPlugin = true;

    // The functions returned hold a pointer to this object and look at its fields when called, so
    // the FakeSystem must outlive them; what is changed after this call is still seen. They are
    // matched to the members of DisplayProbes by position.
    DisplayProbes Probes() const
    {
        return {
            [this](const char *variable) {
                // A variable that is not in the map reads as an empty array, so the display check
                // sees unset and empty alike.
                const auto found = environment.find(variable);
                return found == environment.end() ? QByteArray() : found->second;
            },
            [this](const QByteArray &display) { return x11Servers.contains(display); },
            [this](const QString &socket) { return waylandSockets.contains(socket); },
            [this] { return waylandPlugin; },
        };
    }
};

// While this lives, what the program writes on standard error goes to a file of its own.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        // Text still buffered belongs to the old destination; without the flush it would end up in
        // the file and be counted as captured.
        std::fflush(stderr);
        // The duplicate keeps the original standard error open while descriptor 2 points at the
        // file; Restore needs it to switch back.
        saved_ = dup(STDERR_FILENO);
        file_.open();
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { Restore(); }

    // What was written so far; standard error is its own again.
    QByteArray Text()
    {
        // Restoring first also flushes the stream, so buffered text is in the file before it is
        // read.
        Restore();
        // The file is opened a second time by name because descriptor 2 shares its position with
        // file_, which stands after the last byte written; a fresh opening starts at the
        // beginning.
        QFile written(file_.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("(cannot be read)");
    }

private:
    void Restore()
    {
        // Text and the destructor both come here. After the first pass saved_ is -1, so the second
        // does nothing; otherwise it would copy from a descriptor number that is closed or already
        // in use for something else.
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    // Removed from disk when this object ends, which is after the destructor's body has pointed
    // standard error back.
    QTemporaryFile file_;
    int saved_ = -1;
};

// The environment's variables and the current folder given are as they were once this ends.
class EnvironmentKept
{
public:
    // The names are kept as pointers, not copied, so they must outlive this object; string
    // literals do. Build it before the first change, since it records what it finds at that
    // moment.
    explicit EnvironmentKept(std::initializer_list<const char *> variables) : current_(QDir::currentPath())
    {
        // An unset variable is stored as nullopt and an empty one as an empty array, so that the
        // destructor can tell which to remove and which to set to nothing.
        for (const char *variable : variables)
            saved_.emplace_back(variable, qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
    }
    // Runs as well when a failed check returns early from the test, so later tests still find the
    // environment they expect.
    ~EnvironmentKept()
    {
        for (const auto &[variable, value] : saved_) {
            if (value)
                qputenv(variable, *value);
            else
                qunsetenv(variable);
        }
        QDir::setCurrent(current_);
    }

private:
    // Each variable's name with its value at construction; nullopt means it was not set.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved_;
    QString current_;
};

} // namespace

// Qt Test runs these slots in the order they are declared, with initTestCase before them, and
// calls a slot ending in _data to get the rows for the test of the same name. A new test therefore
// needs its slot declared here, and its rows in a matching _data slot.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rememberedInTheConfigFolder();
    void displayCheck_data();
    void displayCheck();
    void zoomMemory();
    void zoomMemoryIgnoresWhatIsNoStep_data();
    void zoomMemoryIgnoresWhatIsNoStep();
    void settingsTextAsRead_data();
    void settingsTextAsRead();
    void settingsFolder_data();
    void settingsFolder();
    void startUpValues_data();
    void startUpValues();
    void zoomKeysAreRemembered();
    void saveFolderIsRemembered_data();
    void saveFolderIsRemembered();
    void runOptionClicksRunOnceTheLoopRuns();

private:
    // A member rather than a local, because XDG_CONFIG_HOME points into it for the whole run; the
    // folder is deleted with the test object.
    QTemporaryDir configHome_;
};

// Qt settles the settings folders on their first use: point them at a folder of the test's first.
void TestStartUp::initTestCase()
{
    QVERIFY(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
}

void TestStartUp::rememberedInTheConfigFolder()
{
    const QString file = configHome_.filePath(QStringLiteral("cifry/cifry.conf"));
    // Needs a folder nothing has been stored in yet, so a test that saves to the default place
    // must not run before this one.
    QVERIFY(!QFile::exists(file));
    // The folder cifry does not exist at this point either; saving has to create it.
    ZoomMemory().Save(250);
    QVERIFY(QFile::exists(file));
    // Read once by explicit path and once by the default, which shows that both name the same
    // file.
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(250));
    QCOMPARE(ZoomMemory().Load(), std::optional<int>(250));
}

void TestStartUp::displayCheck_data()
{
    QTest::addColumn<QString>("environment"); // VARIABLE=value, blank-separated
    QTest::addColumn<QString>("x11");         // displays that answer
    QTest::addColumn<QString>("wayland");     // sockets that answer
    QTest::addColumn<bool>("plugin");         // the Wayland platform plugin is installed
    QTest::addColumn<QString>("platform");    // "none": no display; else QT_QPA_PLATFORM to use

    // Both a server and a socket would answer here, but no variable names them, so no display is
    // guessed.
    QTest::newRow("nothing set") << "" << ":0" << "/run/user/1/wayland-0" << true << "none";
    QTest::newRow("X answers") << "DISPLAY=:0" << ":0" << "" << true << "xcb";
    QTest::newRow("X set, no server") << "DISPLAY=:5" << ":0" << "" << true << "none";
    // A relative socket name is joined to the runtime folder: /run/user/1 and wayland-0 give
    // /run/user/1/wayland-0, which is the one that answers.
    QTest::newRow("Wayland answers") << "WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR=/run/user/1" << ""
                                     << "/run/user/1/wayland-0" << true << "wayland";
    QTest::newRow("Wayland by an absolute path") << "WAYLAND_DISPLAY=/tmp/w" << "" << "/tmp/w" << true << "wayland";
    // The socket that answers is the path an empty runtime folder would give if it were simply
    // joined to the name. The result "none" shows that no such path is tried.
    QTest::newRow("Wayland without a runtime folder") << "WAYLAND_DISPLAY=wayland-0" << "" << "/wayland-0" << true << "none";
    QTest::newRow("Wayland without Qt's plugin") << "WAYLAND_DISPLAY=/tmp/w" << "" << "/tmp/w" << false << "none";
    // The empty text is a result of its own, different from "none": there is a display, and the
    // platform is left to Qt.
    QTest::newRow("both answer: Qt chooses") << "DISPLAY=:0 WAYLAND_DISPLAY=/tmp/w" << ":0" << "/tmp/w" << true << "";
    QTest::newRow("X dead, Wayland answers") << "DISPLAY=:9 WAYLAND_DISPLAY=/tmp/w" << "" << "/tmp/w" << true << "wayland";
    QTest::newRow("asked for xcb, X answers") << "QT_QPA_PLATFORM=xcb DISPLAY=:0" << ":0" << "" << true << "xcb";
    // A platform asked for is not exchanged for another one, even when that other one would
    // answer.
    QTest::newRow("asked for xcb, only Wayland") << "QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=/tmp/w" << "" << "/tmp/w" << true << "none";
    QTest::newRow("asked for wayland, only X") << "QT_QPA_PLATFORM=wayland DISPLAY=:0" << ":0" << "" << true << "none";
    // One answering entry is enough, and the list comes back whole, with its order kept.
    QTest::newRow("a list, the second answers") << "QT_QPA_PLATFORM=wayland;xcb DISPLAY=:0" << ":0" << "" << true << "wayland;xcb";
    // What follows the colon plays no part in finding the display, but must still be in the value
    // returned.
    QTest::newRow("arguments after the name") << "QT_QPA_PLATFORM=xcb:nograb DISPLAY=:0" << ":0" << "" << true << "xcb:nograb";
    QTest::newRow("offscreen needs no display") << "QT_QPA_PLATFORM=offscreen" << "" << "" << true << "offscreen";
    QTest::newRow("vnc needs no display") << "QT_QPA_PLATFORM=vnc:size=800x600" << "" << "" << true << "vnc:size=800x600";
}

void TestStartUp::displayCheck()
{
    QFETCH(QString, environment);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(bool, plugin);
    QFETCH(QString, platform);

    FakeSystem system;
    // Blanks separate the settings, so a value in a row cannot contain one.
    for (const QString &setting : environment.split(u' ', Qt::SkipEmptyParts)) {
        // Cut at the first equals sign, since a value may hold more:
        // QT_QPA_PLATFORM=vnc:size=800x600 gives the name QT_QPA_PLATFORM and the value
        // vnc:size=800x600.
        const qsizetype equals = setting.indexOf(u'=');
        system.environment[setting.left(equals).toLatin1()] = setting.mid(equals + 1).toLatin1();
    }
    for (const QString &display : x11.split(u' ', Qt::SkipEmptyParts))
        system.x11Servers << display.toLatin1();
    system.waylandSockets = wayland.split(u' ', Qt::SkipEmptyParts);
    system.waylandPlugin = plugin;

    const std::optional<QByteArray> chosen = PlatformForWindow(system.Probes());
    // No value becomes "none", while an empty value stays empty, which keeps the two outcomes
    // apart in the comparison.
    QCOMPARE(chosen ? QString::fromLatin1(*chosen) : QStringLiteral("none"), platform);
}

void TestStartUp::zoomMemory()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    {
        ZoomMemory memory(file);
        QCOMPARE(memory.Load(), std::nullopt);
        QVERIFY(!QFile::exists(file)); // nothing is written until a zoom is chosen
        memory.Save(175);
    }
    // A new object on the same file stands for a later start: what it returns has to come from the
    // disk.
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(175));
    {
        ZoomMemory memory(file);
        // 100 is also the zoom used when nothing is stored, yet choosing it must be written, or
        // the older 175 would come back at the next start.
        memory.Save(100);
    }
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(100));

    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The whole text is compared, so a second save has to replace the zoom line and not add
    // another.
    QCOMPARE(stored.readAll().trimmed(), QByteArray("[General]\nzoom=100"));
}

void TestStartUp::zoomMemoryIgnoresWhatIsNoStep_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("not a step") << QByteArray("[General]\nzoom=90\n");
    QTest::newRow("not a number") << QByteArray("[General]\nzoom=big\n");
    QTest::newRow("no zoom") << QByteArray("[General]\nother=150\n");
    QTest::newRow("a zoom in another section") << QByteArray("[General]\n[Window]\nzoom=150\n");
    // The text alone would give 150. Line ends pad it to one byte over the limit, so its size is
    // the sole reason to ignore it; settingsTextAsRead has the same text at exactly the limit,
    // where it is read.
    QTest::newRow("a file larger than a settings file")
        << QByteArray("[General]\nzoom=150\n").leftJustified(ZoomMemory::kLargestFile + 1, '\n');
}

void TestStartUp::zoomMemoryIgnoresWhatIsNoStep()
{
    QFETCH(QByteArray, stored);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(stored);
    // Closing writes out what QFile still buffers; the ZoomMemory below opens the file on its own
    // and would otherwise miss it.
    written.close();
    QCOMPARE(ZoomMemory(file).Load(), std::nullopt);

    FormFixture fixture;
    ZoomMemory memory(file);
    // An ignored value must also leave the window usable: with no option and nothing remembered
    // the form stays at 100 %.
    PrepareWindow(fixture.form(), CommandLine(), memory);
    QCOMPARE(fixture.form().Zoom(), 100);
}

void TestStartUp::settingsTextAsRead_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("zoom");             // 0: none
    QTest::addColumn<QString>("teachingView"); // on, off or none

    QTest::newRow("both values") << QByteArray("[General]\nzoom=150\nteachingView=true\n") << 150 << "on";
    QTest::newRow("teachingView=false is off") << QByteArray("[General]\nteachingView=false\n") << 0 << "off";
    QTest::newRow("teachingView=yes is neither") << QByteArray("[General]\nteachingView=yes\n") << 0 << "none";
    // Values ahead of the first section header count as if they stood under [General].
    QTest::newRow("before any section") << QByteArray("zoom=175\nteachingView=false\n") << 175 << "off";
    // The section ends at the next header, so 300 does not replace 125 although it comes later in
    // the file.
    QTest::newRow("another section's values are not ours")
        << QByteArray("[General]\nzoom=125\n[Other]\nzoom=300\nteachingView=true\n") << 125 << "none";
    QTest::newRow("[General] again after another section")
        << QByteArray("[Other]\nzoom=300\n[General]\nteachingView=true\n") << 0 << "on";
    QTest::newRow("the last of two") << QByteArray("[General]\nzoom=125\nzoom=250\n") << 250 << "none";
    QTest::newRow("blanks and CR LF line ends") << QByteArray("[General]\r\n  zoom = 200 \r\n") << 200 << "none";
    QTest::newRow("a file as large as a settings file may be")
        << QByteArray("[General]\nzoom=150\n").leftJustified(ZoomMemory::kLargestFile, '\n') << 150 << "none";
}

// What a settings file holds, as the next start reads it.
void TestStartUp::settingsTextAsRead()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, zoom);
    QFETCH(QString, teachingView);
    // Guards the rows themselves: a larger text would be ignored for its size, and the row would
    // no longer test what its name says.
    QVERIFY(stored.size() <= ZoomMemory::kLargestFile);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(stored);
    written.close();

    ZoomMemory memory(file);
    QCOMPARE(memory.Load(), zoom ? std::optional<int>(zoom) : std::nullopt);
    const std::optional<bool> view = memory.LoadTeachingView();
    QCOMPARE(view ? QString::fromLatin1(*view ? "on" : "off") : QStringLiteral("none"), teachingView);

    FormFixture fixture;
    PrepareWindow(fixture.form(), CommandLine(), memory);
    QCOMPARE(fixture.form().Zoom(), zoom ? zoom : 100);
    // The form has two states for three stored ones: both "off" and "none" leave the teaching view
    // off.
    QCOMPARE(fixture.form().TeachingView(), teachingView == "on");
}

void TestStartUp::settingsFolder_data()
{
    // "unset", or a value; $XDG and $HOME stand for absolute folders of the test's own.
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("file"); // where the settings are kept; empty: nowhere

    QTest::newRow("XDG_CONFIG_HOME") << "$XDG" << "$HOME" << "$XDG/cifry/cifry.conf";
    QTest::newRow("XDG_CONFIG_HOME without HOME") << "$XDG" << "unset" << "$XDG/cifry/cifry.conf";
    QTest::newRow("HOME") << "unset" << "$HOME" << "$HOME/.config/cifry/cifry.conf";
    QTest::newRow("an empty XDG_CONFIG_HOME") << "" << "$HOME" << "$HOME/.config/cifry/cifry.conf";
    // A relative value is treated as if it were not set, so HOME decides, just as in the two rows
    // above.
    QTest::newRow("a relative XDG_CONFIG_HOME is not used") << "config" << "$HOME" << "$HOME/.config/cifry/cifry.conf";
    QTest::newRow("no HOME: not the root's /.config") << "unset" << "unset" << "";
    QTest::newRow("an empty HOME") << "unset" << "" << "";
    QTest::newRow("a relative HOME") << "unset" << "home" << "";
    QTest::newRow("neither absolute") << "config" << "home" << "";
}

// The settings are kept where the freedesktop rule says, and never under the current folder nor
// the file system's root; with no folder, nothing is stored and one line says so.
void TestStartUp::settingsFolder()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, file);

    // Declared outside the block below, so the three folders still exist for the checks after it,
    // and the current folder has been left again before it is deleted.
    QTemporaryDir xdg;
    QTemporaryDir homeFolder;
    QTemporaryDir current;
    const QString expected = QString(file).replace("$XDG", xdg.path()).replace("$HOME", homeFolder.path());
    // The word "unset" removes the variable, while an empty value sets it to nothing; the rows
    // test both cases.
    const auto put = [](const char *variable, const QString &value) {
        if (value == "unset")
            qunsetenv(variable);
        else
            qputenv(variable, QFile::encodeName(value));
    };
    QByteArray errors;
    std::optional<int> read;
    {
        // Declared before the changes it has to undo, and before the capture, so it is the last of
        // the block's objects to go.
        const EnvironmentKept kept({"XDG_CONFIG_HOME", "HOME"});
        put("XDG_CONFIG_HOME", QString(xdgConfigHome).replace("$XDG", xdg.path()));
        put("HOME", QString(home).replace("$HOME", homeFolder.path()));
        QVERIFY(QDir::setCurrent(current.path()));
        StandardErrorCapture capture;
        ZoomMemory memory;
        QCOMPARE(memory.FileName(), expected); // before anything could be written elsewhere
        read = memory.Load();
        memory.Save(200);
        // The second save must keep what the first one stored. With no folder, this call, the one
        // before and the load still have to give a single line between them.
        memory.SaveTeachingView(true);
        errors = capture.Text();
    }
    QCOMPARE(read, std::nullopt);
    // The rows with the relative values config and home would leave a folder here if those were
    // resolved against the current folder.
    QVERIFY(QDir(current.path()).isEmpty());
    if (expected.isEmpty()) {
        QCOMPARE(errors, QByteArray("cifry: neither XDG_CONFIG_HOME nor HOME is an absolute path; the settings are not stored\n"));
        QVERIFY(QDir(xdg.path()).isEmpty());
        QVERIFY(QDir(homeFolder.path()).isEmpty());
    } else {
        QCOMPARE(errors, QByteArray());
        QFile stored(expected);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("[General]\nzoom=200\nteachingView=true\n"));
    }
}

void TestStartUp::startUpValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("remembered"); // 0: nothing stored
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("zoom");

    QTest::addColumn<QString>("breakpoints");

    QTest::newRow("no options: as always") << QStringList() << 0 << "24" << 1500 << 100 << "";
    QTest::newRow("number and speed") << QStringList{"-n", "abc", "-s", "0"} << 0 << "abc" << 0 << 100 << "";
    QTest::newRow("the remembered zoom") << QStringList() << 200 << "24" << 1500 << 200 << "";
    QTest::newRow("--zoom wins over the remembered one") << QStringList{"--zoom", "125"} << 250 << "24" << 1500 << 125 << "";
    // 100 equals the default, so it is the presence of the option that must count, not a value
    // that differs from the default.
    QTest::newRow("--zoom 100 wins too") << QStringList{"--zoom=100"} << 250 << "24" << 1500 << 100 << "";
    // Given as 9,7 and expected as 7,9: the form's list is compared in ascending order.
    QTest::newRow("--breakpoints") << QStringList{"--breakpoints", "9,7"} << 0 << "24" << 1500 << 100 << "7,9";
    QTest::newRow("--breakpoints, every line") << QStringList{"--breakpoints=1,2,3,4,5,6,7,8,9,10"} << 0 << "24"
                                               << 1500 << 100 << "1,2,3,4,5,6,7,8,9,10";
}

void TestStartUp::startUpValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, remembered);
    QFETCH(QString, number);
    QFETCH(int, speed);
    QFETCH(int, zoom);
    QFETCH(QString, breakpoints);

    QTemporaryDir folder;
    ZoomMemory memory(folder.filePath(QStringLiteral("cifry.conf")));
    // For 0 nothing is saved, so the settings file does not exist when the window is prepared.
    if (remembered)
        memory.Save(remembered);
    // The first entry stands for the program's name, as in argv; the options follow it.
    const CommandLine options = ParseCommandLine(QStringList{"cifry"} + arguments);
    QCOMPARE(options.action, CommandLine::Action::ShowWindow);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    PrepareWindow(form, options, memory);
    QCOMPARE(form.Edit1->Text(), number);
    QCOMPARE(form.TrackBar1->Position(), speed);
    QCOMPARE(form.Label17->Caption(), QString::number(speed));
    QCOMPARE(form.Zoom(), zoom);
    QCOMPARE(form.size(), Zoom::Scale(QSize(1110, 376), zoom));
    QCOMPARE(QString::fromStdString(LineListText(form.Run().Breakpoints())), breakpoints);
    // The start-up zoom is not a choice to remember.
    QCOMPARE(memory.Load(), remembered ? std::optional<int>(remembered) : std::nullopt);
}

void TestStartUp::zoomKeysAreRemembered()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    ZoomMemory memory(file);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    PrepareWindow(form, ParseCommandLine({"cifry", "--zoom", "150"}), memory);
    form.show();
    form.activateWindow();
    // Shortcuts reach a window only while it is active, so the keys must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // One step up from the 150 given as an option, which is 175. The file is read while the window
    // is still open, so the save has to happen at the key and not on closing.
    QTest::keyClick(form.Edit1, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(175));
    QTest::keyClick(form.Edit1, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(100));
}

void TestStartUp::saveFolderIsRemembered_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Informatika";
    QTest::newRow("letters and blanks") << "2. ročník – cifry";
    // These characters have a meaning in INI files or in percent escapes; %41, for instance, is
    // the escape for A. The folder must come back exactly as named.
    QTest::newRow("what an INI line would split or end") << "a;b=c #d [e] %41";
    // A line break is allowed in a folder name, but written as it is it would cut the stored entry
    // in two.
    QTest::newRow("a line break") << "two\nlines";
}

// The folder a file is saved in is kept beside the zoom and is where the dialogs open at the next
// start; one that is gone by then gives way to the current folder.
void TestStartUp::saveFolderIsRemembered()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cifry.conf"));
    const QString saved = folder.filePath(name);
    // The folder has to exist, because SaveFolder::Current gives way to the current folder when it
    // does not.
    QVERIFY(QDir().mkpath(saved));
    {
        ZoomMemory memory(file);
        memory.Save(150);
        FormFixture fixture;
        PrepareWindow(fixture.form(), ParseCommandLine({"cifry"}), memory);
        QCOMPARE(SaveFolder::Current(), QDir::currentPath());
        // Takes the path of a file and remembers its folder; the file itself need not exist. No
        // ZoomMemory is passed here, so PrepareWindow must have run before for the choice to reach
        // the settings.
        SaveFolder::Chosen(saved + QStringLiteral("/priebeh.csv"));
    }
    QCOMPARE(ZoomMemory(file).LoadSaveFolder(), std::optional<QString>(saved));
    QCOMPARE(ZoomMemory(file).Load(), std::optional<int>(150));
    // Forgets the folder held in the process. Without this, the second start below could get it
    // from memory rather than from the file.
    SaveFolder::Restore(QString());
    {
        ZoomMemory memory(file);
        FormFixture fixture;
        PrepareWindow(fixture.form(), ParseCommandLine({"cifry"}), memory);
        QCOMPARE(SaveFolder::Current(), saved);
        QCOMPARE(SaveFolder::PathOf(QStringLiteral("okno.png")), saved + QStringLiteral("/okno.png"));
        // The folder is removed after the start, which shows that its existence is checked when
        // Current is called and not just when the settings are loaded.
        QVERIFY(QDir(saved).removeRecursively());
        QCOMPARE(SaveFolder::Current(), QDir::currentPath());
    }
    // The next row begins by expecting the current folder, so nothing chosen here may remain.
    SaveFolder::Restore(QString());
}

// --run clicks RUN from the message loop, once the window is up, not while it is being prepared.
void TestStartUp::runOptionClicksRunOnceTheLoopRuns()
{
    QTemporaryDir folder;
    ZoomMemory memory(folder.filePath(QStringLiteral("cifry.conf")));
    FormFixture fixture;
    TForm1 &form = fixture.form();
    PrepareWindow(form, ParseCommandLine({"cifry", "--number", "30", "--speed", "0", "--run"}), memory);
    QCOMPARE(form.ListBox1->Count(), 0);
    QVERIFY(form.Button3->Enabled());

    // Delivers the click that was put off and returns when the run is over, so the results can be
    // read straight away.
    QCoreApplication::processEvents();
    QStringList found;
    for (int k = 0; k < form.ListBox1->Count(); ++k)
        found << form.ListBox1->Item(k);
    // The numbers up to 30 that have no digit 0 and can be divided by each of their digits: 24 is
    // in, as 2 and 4 divide it; 14 is not, as 4 does not.
    QCOMPARE(found.join(u' '), QStringLiteral("1 2 3 4 5 6 7 8 9 11 12 15 22 24"));
    // One heading row, one row for each of 1 to 9, and two for each of the 21 numbers from 10 to
    // 30, one per digit: 52 rows in all. The rows of 30 are the last two, 50 and 51, counted from
    // 0.
    QCOMPARE(form.StringGrid1->RowCount(), 1 + 9 + 21 * 2);
    QCOMPARE(form.StringGrid1->Cells(0, 50), QStringLiteral("30"));
    TraceRecorder trace;
    // Goes through the same number without a form, so the expected count of waits is worked out
    // and not written down as a fixed figure.
    DigitTrace::Run(30, trace);
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(trace.Waits())); // at speed 0, one sleep a wait
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
