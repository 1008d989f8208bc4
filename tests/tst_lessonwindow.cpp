/*
 * Drives a real TForm1 through its lesson handling: opening, saving, export into a web page, and
 * start-up with a lesson beside command-line options. The tests put files in temporary folders,
 * act on the form directly or by key, and compare its state as the text of a saved lesson. Dialog
 * answerers are created before the key is pressed, because the checks follow right after keyClick.
 * State that outlives a window, such as CIFRY_WEB_PAGE, the current folder and SaveFolder, is put
 * back by destructors, so a check that returns early still restores it.
 */
#include "support/FileDialogAnswerer.h"
#include "support/FormFixture.h"
#include "LessonFile.h"
#include "LessonPage.h"
#include "LineList.h"
#include "support/ModalAnswerer.h"
#include "SaveFolder.h"
#include "StartUp.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// What the window would save as a lesson, as one text: every field the window has.
QString Shown(const TForm1 &form)
{
    // The text has one line per setting, so a single comparison of two such strings covers them
    // all, and a failure prints both texts.
    return QString::fromStdString(LessonText(form.CurrentLesson()));
}


// The first line differs from the "# cifry lesson" that the window writes itself, which shows that
// a comment in a lesson is skipped on reading and not carried over into what is saved.
const QByteArray kFullLesson = "# for 6.B\nversion = 1\nnumber = 30\nspeed = 250\nbreakpoints = 7,9\n"
                               "teaching-view = true\nquestions = true\nlevel = 2\nexercise = true\nlanguage = en\n";

// The two halves meet exactly inside the lesson block. Joined directly they are a page with an
// empty block; with a lesson between them they are the page expected after saving, down to the
// byte.
const QByteArray kPageBefore = "<html><body><main></main>\n<script type=\"text/plain\" id=\"lesson\">";
const QByteArray kPageAfter = "</script>\n<script>start()</script></body></html>\n";

// The page the program's web page is taken from while it lives (CIFRY_WEB_PAGE), as installed.
class InstalledPage
{
public:
    // The old value is read in the initializer, before the body overwrites the variable; read any
    // later, it would be the test's own path.
    explicit InstalledPage(const QString &fileName) : named_(qgetenv("CIFRY_WEB_PAGE"))
    {
        qputenv("CIFRY_WEB_PAGE", QFile::encodeName(fileName));
    }
    // A null array means the variable was not set before, so it is removed again; otherwise the
    // old value returns. Without this, later tests would look for a page in a temporary folder
    // that is already deleted.
    ~InstalledPage() { named_.isNull() ? qunsetenv("CIFRY_WEB_PAGE") : qputenv("CIFRY_WEB_PAGE", named_); }
    // A copy would restore the variable a second time, at whatever moment the copy died.
    InstalledPage(const InstalledPage &) = delete;
    InstalledPage &operator=(const InstalledPage &) = delete;

private:
    QByteArray named_;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// run first to fill a table, and the slot of the same name without the ending then runs once for
// each row.
class TestLessonWindow : public QObject
{
    Q_OBJECT

private slots:
    void openAppliesEveryField();
    void brokenFileChangesNothing_data();
    void brokenFileChangesNothing();
    void theKeysSaveAndOpenThroughTheDialogs();
    void aBrokenFileThroughTheKeyShowsTheLine();
    void theKeySavesTheLessonAsAWebPage();
    void optionsWinOverTheLessonAtStart_data();
    void optionsWinOverTheLessonAtStart();
    void theLessonDialogsOpenInTheFolderUsedLast_data();
    void theLessonDialogsOpenInTheFolderUsedLast();
};

void TestLessonWindow::openAppliesEveryField()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lekcia.cifry"));
    WriteFile(file, kFullLesson);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    // Teaching view has to be off at the start, otherwise finding it on after OpenLesson would
    // prove nothing about the lesson.
    QVERIFY(!form.TeachingView());
    form.OpenLesson(file);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("30"));
    QCOMPARE(form.TrackBar1->Position(), 250);
    // The caption beside the track bar is checked as well as its position, since a lesson that
    // moved the bar but left the label behind would show the wrong speed.
    QCOMPARE(form.Label17->Caption(), QStringLiteral("250"));
    QCOMPARE(QString::fromStdString(LineListText(form.Run().Breakpoints())), QStringLiteral("7,9"));
    QVERIFY(form.TeachingView());
    QVERIFY(form.QuestionsChecked());
    // The form's own state and the checked mark of the command are compared separately, because
    // one could change without the other.
    QVERIFY(form.CommandAction(CommandTable::Command::Questions)->isChecked());
    QCOMPARE(form.Run().Level(), QuestionLevel::Harder);
    QVERIFY(form.CommandAction(CommandTable::Command::HarderQuestions)->isChecked());
    QVERIFY(form.ExerciseChecked());
    QVERIFY(form.CommandAction(CommandTable::Command::Exercise)->isChecked());

    // A lesson turns off what it says is off, and clears the breakpoints it does not name.
    WriteFile(file, "version = 1\nbreakpoints = 3\nteaching-view = false\nquestions = false\nexercise = false\n");
    form.OpenLesson(file);
    QCOMPARE(QString::fromStdString(LineListText(form.Run().Breakpoints())), QStringLiteral("3"));
    QVERIFY(!form.TeachingView());
    QVERIFY(!form.QuestionsChecked());
    QVERIFY(!form.ExerciseChecked());
    QCOMPARE(form.Edit1->Text(), QStringLiteral("30")); // not in the lesson: left as it was
}

void TestLessonWindow::brokenFileChangesNothing_data()
{
    // The kind says what is created at the lesson's path: a regular file with the contents, a
    // named pipe, a folder, or nothing at all.
    QTest::addColumn<QString>("kind"); // "text", "fifo", "folder", "missing"
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a wrong value after good lines")
        << "text" << QByteArray("version = 1\nnumber = 30\nspeed = 0\nbreakpoints = 7\nquestions = maybe\n")
        << "riadok 5: questions musí byť true alebo false";
    QTest::newRow("a level the program does not have")
        << "text" << QByteArray("version = 1\nquestions = true\nlevel = 3\n") << "riadok 3: level musí byť 1 alebo 2";
    QTest::newRow("an exercise neither on nor off")
        << "text" << QByteArray("version = 1\nexercise = 1\n") << "riadok 2: exercise musí byť true alebo false";
    QTest::newRow("a breakpoint out of range, CR LF")
        << "text" << QByteArray("version = 1\r\nteaching-view = true\r\nbreakpoints = 7,11\r\n")
        << "riadok 3: breakpoints musí byť čísla riadkov 1 až 10 oddelené čiarkami, napríklad 7,9";
    QTest::newRow("no version") << "text" << QByteArray("number = 30\n")
                                << "riadok 1: prvý musí byť riadok „version = 1“";
    QTest::newRow("empty") << "text" << QByteArray() << "chýba v nej riadok „version = 1“";
    QTest::newRow("a later version") << "text" << QByteArray("version = 2\nnumber = 30\n")
                                     << "riadok 1: tento program číta len verziu 1";
    QTest::newRow("not key = value") << "text" << QByteArray("version = 1\nspeed = 0\nhello\n")
                                     << "riadok 3 nie je v tvare „kľúč = hodnota“";
    QTest::newRow("a key twice") << "text" << QByteArray("version = 1\nspeed = 0\nspeed = 10\n")
                                 << "riadok 3: speed je zadané druhý raz";
    // The padding is 1 << 20 = 1048576 characters, sixteen times the 64 KB limit. It is one long
    // comment line after two valid settings, so the size alone is the reason to refuse it.
    QTest::newRow("huge") << "text" << QByteArray("version = 1\nspeed = 0\n") + QByteArray(1 << 20, '#')
                          << "je väčší ako 64 KB, lekcia to nie je";
    // Opening a pipe for reading normally blocks until somebody writes to it. Nobody does here, so
    // the file type has to be found out without waiting, or the test would hang.
    QTest::newRow("a pipe, not waited on") << "fifo" << QByteArray() << "nie je obyčajný súbor";
    QTest::newRow("a folder") << "folder" << QByteArray() << "nie je obyčajný súbor";
    // The expected reason is taken from the C library at run time, since its wording depends on
    // the system and the locale.
    QTest::newRow("nothing there") << "missing" << QByteArray() << QString::fromLocal8Bit(std::strerror(ENOENT));
}

// Nothing is applied from a file that is refused, and the message names the file and the line.
void TestLessonWindow::brokenFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lekcia.cifry"));
    if (kind == QStringLiteral("text"))
        WriteFile(file, contents);
    else if (kind == QStringLiteral("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(file));

    FormFixture fixture;
    TForm1 &form = fixture.form();
    // Taken before the attempt, so the comparison at the end covers whatever the fixture's window
    // starts with, without naming the defaults here.
    const QString before = Shown(form);
    try {
        form.OpenLesson(file);
        // Reached when OpenLesson returns without throwing, which for these rows is itself the
        // failure.
        QFAIL("the lesson was opened");
    } catch (const Exception &error) {
        QCOMPARE(error.Message(), QStringLiteral("Lekciu %1 sa nepodarilo otvoriť: %2").arg(PathForMessage(file), reason));
    }
    QCOMPARE(Shown(form), before);
    QVERIFY(!form.TeachingView());
}

// Ctrl+Shift+L saves what the window has; Ctrl+Shift+O opens it again into a window set otherwise.
void TestLessonWindow::theKeysSaveAndOpenThroughTheDialogs()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lekcia.cifry"));
    FormFixture fixture;
    TForm1 &form = fixture.form();
    // A shortcut fires when its window is active, so the form is shown and activated before any
    // key is sent to it.
    QVERIFY(ShowActive(&form));
    form.SetLanguageCode("cs");
    // Leading space and hexadecimal are deliberate: the saved lesson must hold the number's value,
    // 0x1F = 16 + 15 = 31, and not the text as typed.
    form.Edit1->SetText(QStringLiteral(" 0x1F"));
    form.TrackBar1->SetPosition(500);
    form.SetBreakpoints({Listing::InnerTest, Listing::OuterEnd});
    form.SetTeachingView(true);
    form.SetQuestions(true);
    QTest::keyClick(form.Edit1, Qt::Key_F7, Qt::ShiftModifier); // the harder questions
    const QString saved = Shown(form);
    {
        FileDialogAnswerer dialogs(file);
        dialogs.OverwriteConfirmed = true; // as the old file is replaced
        QTest::keyClick(form.Edit1, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptSave});
    }
    // The file is compared byte by byte with a literal, not with Shown, so a change in the saved
    // format is noticed even if reading and writing change together.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("# cifry lesson\nversion = 1\nnumber = 31\nspeed = 500\nbreakpoints = 3,10\n"
                                           "teaching-view = true\nquestions = true\nlevel = 2\nexercise = false\nlanguage = cs\n"));

    form.Edit1->SetText(QStringLiteral("7"));
    form.TrackBar1->SetPosition(0);
    form.SetBreakpoints({});
    form.SetTeachingView(false);
    form.SetQuestions(false);
    // Guards the last comparison: if the window still matched the saved text here, opening the
    // file could do nothing and the test would pass.
    QVERIFY(Shown(form) != saved);
    QVERIFY(ShowActive(&form)); // the save dialog had the focus
    {
        FileDialogAnswerer dialogs(file);
        QTest::keyClick(form.Edit1, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptOpen});
    }
    QCOMPARE(Shown(form), saved);
}

void TestLessonWindow::aBrokenFileThroughTheKeyShowsTheLine()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lekcia.cifry"));
    WriteFile(file, "version = 1\nnumber = 30\n\nspeed = fast\n");
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    const QString before = Shown(form);
    ModalAnswerer boxes;
    FileDialogAnswerer dialogs(file);
    QTest::keyClick(form.Edit1, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialogs.modes.size(), 1);
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0], ModalAnswerer::ErrorBox(QStringLiteral("Lekciu %1 sa nepodarilo otvoriť: riadok 4: "
                                                                      "speed musí byť číslo od 0 do 3000.")
                                                           .arg(PathForMessage(file))));
    QCOMPARE(Shown(form), before);
}

// Ctrl+Shift+E writes the installed page with the window's lesson in its lesson block; with no page
// installed nothing is written and the box says why.
void TestLessonWindow::theKeySavesTheLessonAsAWebPage()
{
    QTemporaryDir folder;
    const QString installed = folder.filePath(QStringLiteral("cifry.html"));
    // The installed page starts with an empty lesson block, which the save has to fill.
    WriteFile(installed, kPageBefore + kPageAfter);
    // Declared before the form, so it is destroyed after it and the variable names this page for
    // as long as the window exists.
    const InstalledPage installedPage(installed);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.Edit1->SetText(QStringLiteral("30"));
    form.TrackBar1->SetPosition(250);
    form.SetBreakpoints({Listing::CountDivisor, Listing::Result});
    form.SetQuestions(true);
    const QString page = folder.filePath(QStringLiteral("lekcia.html"));
    {
        FileDialogAnswerer dialogs(page);
        QTest::keyClick(form.Edit1, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptSave});
        QCOMPARE(dialogs.nameFilters, QStringList{QStringLiteral("Webová stránka (*.html)")});
    }
    QFile written(page);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Everything around the block must come through unchanged, so the whole file is compared and
    // not just the lesson inside it.
    QCOMPARE(written.readAll(), kPageBefore + Shown(form).toUtf8() + kPageAfter);
    // The same lesson, read back as a lesson file reads it.
    QCOMPARE(QString::fromStdString(LessonText(*ReadLesson(Shown(form).toStdString()).lesson)), Shown(form));

    // A page without its lesson block is not the program's page: nothing is written.
    const QString other = folder.filePath(QStringLiteral("ina.html"));
    // The same path now holds a page without the block. The window is not told, so this also
    // requires the page to be read again at each save.
    WriteFile(installed, "<html><body>no block</body></html>");
    QVERIFY(!LessonPage::WithLesson("<html><body>no block</body></html>", form.CurrentLesson()));
    {
        QVERIFY(ShowActive(&form));
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(other);
        // The page exists, so a name is still asked for, and the error comes after the choice and
        // names the chosen file. With the page removed, further down, no dialog opens at all.
        QTest::keyClick(form.Edit1, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0],
                 ModalAnswerer::ErrorBox(QStringLiteral("Súbor %1 sa nepodarilo uložiť: webová stránka programu nie je "
                                                        "nainštalovaná.")
                                             .arg(PathForMessage(other))));
        QVERIFY(!QFile::exists(other));
    }
    // With no page at all, the box says so before any name is asked for.
    QVERIFY(QFile::remove(installed));
    {
        QVERIFY(ShowActive(&form));
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(other);
        QTest::keyClick(form.Edit1, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.modes.size(), 0);
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0], ModalAnswerer::ErrorBox(QStringLiteral("Lekciu nemožno uložiť ako webovú stránku: "
                                                                          "webová stránka programu nie je nainštalovaná.")));
        QVERIFY(!QFile::exists(other));
    }
}

void TestLessonWindow::optionsWinOverTheLessonAtStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // the window's lesson once prepared

    QTest::newRow("the lesson alone")
        << QStringList()
        << "number = 30\nspeed = 250\nbreakpoints = 7,9\nteaching-view = true\nquestions = true\nlevel = 2\n"
           "exercise = true\n";
    // Speed 0 is a value given, not an option left out, so it must replace 250. Questions and
    // exercise have no option in this row and keep the lesson's true.
    QTest::newRow("every option beside it wins")
        << QStringList{"-n", "12", "-s", "0", "--breakpoints", "2", "--classic-view", "--level", "1"}
        << "number = 12\nspeed = 0\nbreakpoints = 2\nteaching-view = false\nquestions = true\nlevel = 1\n"
           "exercise = true\n";
    // A bare --questions must not reset the level: the lesson's level 2 stays, and the result
    // equals that of the lesson alone.
    QTest::newRow("--questions beside it") << QStringList{"--questions", "--teaching-view"}
                                           << "number = 30\nspeed = 250\nbreakpoints = 7,9\nteaching-view = "
                                              "true\nquestions = true\nlevel = 2\nexercise = true\n";
}

void TestLessonWindow::optionsWinOverTheLessonAtStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lekcia.cifry"));
    WriteFile(file, kFullLesson);
    // The remembered view is the lesson's to decide, unless an option does.
    ZoomMemory memory(folder.filePath(QStringLiteral("cifry.conf")));
    // The remembered view is set opposite to the lesson's, so the first row, which expects true,
    // fails if the memory wins.
    memory.SaveTeachingView(false);
    // The first entry stands for the program name, as in argv. The row's options come after
    // --lesson, and they win through PrepareWindow, which receives the options and the lesson
    // separately.
    const CommandLine options = ParseCommandLine(QStringList{"cifry", "--lesson", file} + arguments);
    QCOMPARE(options.error, QString());
    FormFixture fixture;
    TForm1 &form = fixture.form();
    PrepareWindow(form, options, memory, ReadLessonFile(file));
    // The expected text has no language line although the lesson names en: preparing the window
    // does not make that language part of its current lesson.
    QCOMPARE(Shown(form), QStringLiteral("# cifry lesson\nversion = 1\n") + expected);
}

void TestLessonWindow::theLessonDialogsOpenInTheFolderUsedLast_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fileName"); // chosen in the dialog
    QTest::addColumn<int>("mode");         // QFileDialog::AcceptMode

    QTest::newRow("Ctrl+Shift+O opens a lesson") << int(Qt::Key_O) << "lekcia.cifry" << int(QFileDialog::AcceptOpen);
    QTest::newRow("Ctrl+Shift+L saves the lesson") << int(Qt::Key_L) << "nova.cifry" << int(QFileDialog::AcceptSave);
    QTest::newRow("Ctrl+Shift+E saves it as a web page")
        << int(Qt::Key_E) << "lekcia.html" << int(QFileDialog::AcceptSave);
}

// Each lesson dialog opens in the folder used last by any file dialog, not the current folder, and
// the folder of the file chosen in it is where the next dialog opens, and is remembered; a cancelled
// dialog changes nothing.
void TestLessonWindow::theLessonDialogsOpenInTheFolderUsedLast()
{
    QFETCH(int, key);
    QFETCH(QString, fileName);
    QFETCH(int, mode);
    // Three separate folders, so the folder a dialog reports shows where it came from: the current
    // one, the one used earlier, or the one just chosen.
    QTemporaryDir current;
    QTemporaryDir earlier;
    QTemporaryDir chosen;
    const QString installed = current.filePath(QStringLiteral("cifry.html"));
    WriteFile(installed, kPageBefore + kPageAfter);
    const InstalledPage installedPage(installed);
    WriteFile(chosen.filePath(QStringLiteral("lekcia.cifry")), "version = 1\nnumber = 30\n");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    SaveFolder::Restore(earlier.path());
    QStringList remembered;
    // Set after Restore, so the list starts empty and holds just what the dialogs cause. The
    // function keeps a reference to a local list and must be cleared before that list is gone.
    SaveFolder::OnRemember = [&](const QString &folder) { remembered << folder; };
    // Declared after the list and the folders, so it is destroyed before them: the callback is
    // dropped while its list still exists, and the process leaves the current folder before that
    // folder is deleted.
    struct Reset {
        QString folder;
        ~Reset()
        {
            SaveFolder::OnRemember = nullptr;
            SaveFolder::Restore(QString());
            QDir::setCurrent(folder);
        }
    } reset{previous};

    FormFixture fixture;
    TForm1 &form = fixture.form();
    const auto press = [&](const QString &file) {
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(file);
        // The check macros contain a plain return, which does not compile in a lambda that returns
        // a QStringList, so they sit in inner lambdas returning nothing.
        [&] { QVERIFY(ShowActive(&form)); }();
        QTest::keyClick(form.Edit1, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
        [&] {
            QCOMPARE(boxes.Boxes().size(), std::size_t(0));
            QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>{QFileDialog::AcceptMode(mode)});
        }();
        return dialogs.folders;
    };

    QCOMPARE(press(chosen.filePath(fileName)), QStringList{earlier.path()});
    QVERIFY(QFile::exists(chosen.filePath(fileName)));
    QCOMPARE(remembered, QStringList{chosen.path()});
    QCOMPARE(SaveFolder::Current(), chosen.path());
    // The cancelled dialog: it opens in the folder chosen a moment ago, and the remembered list
    // keeps its single entry.
    QCOMPARE(press(QString()), QStringList{chosen.path()});
    QCOMPARE(remembered, QStringList{chosen.path()});
    // The remembered folder gone: the dialog opens in the current folder.
    QVERIFY(chosen.remove());
    QCOMPARE(press(QString()), QStringList{current.path()});
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLessonWindow)
#include "tst_lessonwindow.moc"
