#include "support/FormFixture.h"
#include "support/FileDialogAnswerer.h"
#include "support/GridRows.h"
#include "support/ModalAnswerer.h"
#include "Csv.h"

#include "SysUtils.h"
#include "DigitTrace.h"
#include "GridCsv.h"
#include "SaveFolder.h"
#include "StartUp.h"
#include "TraceRecorder.h"
#include "TraceText.h"
#include "WindowPicture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// What --trace N writes.
QByteArray TraceCsv(int n)
{
    StringOutput output;
    TraceCsvWriter trace(output);
    DigitTrace::Run(n, trace);
    trace.Finish();
    return QByteArray::fromStdString(output.text);
}

// Rows as CSV, for cells that need no quoting.
QByteArray PlainCsvOf(const QStringList &rows)
{
    QByteArray csv;
    for (const QString &row : rows)
        csv += row.toUtf8() + "\r\n";
    return csv;
}

// The grid's cells as it holds them.
QByteArray PlainCsvOf(const TStringGrid &grid)
{
    return PlainCsvOf(GridRows(grid));
}

// The grid's cells as it shows them (an earlier step, while one is shown).
QByteArray ShownCsvOf(const TStringGrid &grid)
{
    return PlainCsvOf(ShownGridRows(grid));
}

// What the Excel form holds after a run of n to its end, built from a recording of the run: the
// byte-order mark, semicolons, and on each number's first row whether the list holds it.
QByteArray ExcelCsvOfRun(int n)
{
    TraceRecorder recorder;
    DigitTrace::Run(n, recorder);
    const std::vector<std::int32_t> &found = recorder.Results();
    QByteArray csv("\xEF\xBB\xBFi;cifra;poccif;pocdel;v zozname\r\n");
    for (const TraceRecorder::Row &row : recorder.Rows()) {
        for (const auto &cell : row)
            csv += (cell ? QByteArray::number(*cell) : QByteArray()) + ';';
        if (row[0])
            csv += std::find(found.begin(), found.end(), *row[0]) != found.end() ? "áno" : "nie";
        csv += "\r\n";
    }
    return csv;
}

QByteArray Contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// CI runs as root, and root writes into any folder whatever its mode. While this lives, the
// capability that allows it is lowered, so the folder's mode holds for root as for anyone; so is,
// when asked, the one that lets root rename another's file in a sticky folder.
class FolderModesHold
{
public:
    explicit FolderModesHold(bool stickyHolds = false)
    {
        if (geteuid() != 0)
            return;
        QVERIFY(syscall(SYS_capget, &header_, saved_) == 0);
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        if (stickyHolds)
            lowered[0].effective &= ~(1u << CAP_FOWNER);
        QVERIFY(syscall(SYS_capset, &header_, lowered) == 0);
        lowered_ = true;
    }
    ~FolderModesHold()
    {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
    }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// While this lives, nobody can write into the folder, root included; then its owner can again.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(QString path) : path_(std::move(path))
    {
        QVERIFY(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        modes_.emplace();
    }
    ~UnwritableFolder()
    {
        modes_.reset();
        QVERIFY(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

private:
    QString path_;
    std::optional<FolderModesHold> modes_;
};

// Files may grow to at most this many bytes while this lives; a longer write fails with EFBIG, as
// the program ignores SIGXFSZ from its start (here from this one's, and again by default after).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit saved_{};
};

// The message of the error that save throws under a limit of this many bytes on file size; empty
// when it throws none.
QString ErrorUnderFileSizeLimit(rlim_t bytes, const std::function<void()> &save)
{
    FileSizeLimit limit(bytes);
    try {
        save();
    } catch (const Exception &error) {
        return error.Message();
    }
    return QString();
}

// A character device of the test's own that behaves as /dev/full (never the system's node).
bool MakeFullDevice(const QString &fileName)
{
    return mknod(QFile::encodeName(fileName).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
}

bool IsFullDevice(const QString &fileName)
{
    struct stat status{};
    return stat(QFile::encodeName(fileName).constData(), &status) == 0 && S_ISCHR(status.st_mode)
        && status.st_rdev == makedev(1, 7);
}

void PressCtrlS(TForm1 &form)
{
    QTest::keyClick(form.Edit1, Qt::Key_S, Qt::ControlModifier);
}

void RunAtFullSpeed(TForm1 &form, int n)
{
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QString::number(n));
    form.Button3->click();
}

// A run of the number entered at speed 100, paused at pauseAt ms; whilePaused comes 300 ms later,
// and PLAY at playAt lets the run go on to its end.
void RunPausedAt(FormFixture &fixture, int pauseAt, int playAt, std::function<void()> whilePaused)
{
    TForm1 *form = &fixture.form();
    form->TrackBar1->SetPosition(100);
    fixture.clock.At(pauseAt, [form] { PostClick(form->Button2); });
    fixture.clock.At(pauseAt + 300, std::move(whilePaused));
    fixture.clock.At(playAt, [form] { PostClick(form->Button2); });
    form->Button3->click();
}

const QString kDialogTitle = QStringLiteral("Uložiť priebeh výpočtu ako CSV");
const QString kPictureTitle = QStringLiteral("Uložiť obrázok okna ako PNG");

void PressCtrlShiftS(TForm1 &form)
{
    QTest::keyClick(form.Edit1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
}

// The window as it is shown, pixel for pixel; the number field's cursor does not blink meanwhile.
QImage Shown(TForm1 &form)
{
    QApplication::setCursorFlashTime(0);
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Picture(const QString &fileName)
{
    return QImage(fileName, "PNG").convertToFormat(QImage::Format_RGB32);
}

// The two saves of the window, for the tests that hold for both: "CSV" (Ctrl+S) and "PNG" (Ctrl+Shift+S).
void SaveDirectly(const QString &save, TForm1 &form, const QString &fileName)
{
    if (save == "CSV")
        SaveGridCsv(*form.StringGrid1, fileName);
    else
        SavePicture(form.grab().toImage(), fileName);
}

void PressSaveKey(const QString &save, TForm1 &form)
{
    if (save == "CSV")
        PressCtrlS(form);
    else
        PressCtrlShiftS(form);
}

QString TitleOf(const QString &save)
{
    return save == "CSV" ? kDialogTitle : kPictureTitle;
}

} // namespace

class TestSave : public QObject
{
    Q_OBJECT

private slots:
    void theGridAsShownIsTheTraceOfTheRun_data();
    void theGridAsShownIsTheTraceOfTheRun();
    void cellsThatNeedQuoting();
    void ctrlSWhenIdle();
    void ctrlSWhilePaused();
    void excelFormChosenInTheDialog_data();
    void excelFormChosenInTheDialog();
    void excelFormWhilePaused();
    void excelFormOpensInColumnsInCalc();
    void dialogsOpenInTheFolderUsedLast();
    void ctrlSDoesNothingWhileTheGridMovesOrIsHidden_data();
    void ctrlSDoesNothingWhileTheGridMovesOrIsHidden();
    void cancelledDialogWritesNothing_data();
    void cancelledDialogWritesNothing();
    void unwritableFolder();
    void aWriteThatFailsLeavesTheOldFile();
    void ctrlSUnderAFileSizeLimit();
    void onlyARegularFileIsWritten_data();
    void onlyARegularFileIsWritten();
    void ctrlSWhileAnEarlierStepIsShown();
    void aRefusedRenameLeavesTheOldFile();
    void aNameAsLongAsTheSystemAllows();
    void pictureAtTheZoomInUse_data();
    void pictureAtTheZoomInUse();
    void pictureOfAnEarlierStepWhilePaused();
    void pictureDoesNothingDuringARun();
    void pictureThatCannotBeWritten();
    void aLongFileNameIsShortenedInTheMiddle();
};

void TestSave::theGridAsShownIsTheTraceOfTheRun_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("24") << 24;
    QTest::newRow("100") << 100;
    QTest::newRow("0: the header row alone") << 0;
}

// The window's grid at the run's end, saved, is what --trace writes for the same n.
void TestSave::theGridAsShownIsTheTraceOfTheRun()
{
    QFETCH(int, n);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, n);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("priebeh.csv"));
    SaveGridCsv(*form.StringGrid1, file);
    QCOMPARE(Contents(file), TraceCsv(n));
    QCOMPARE(Contents(file), PlainCsvOf(*form.StringGrid1));
}

void TestSave::cellsThatNeedQuoting()
{
    FormFixture fixture;
    TStringGrid &grid = *fixture.form().StringGrid1;
    grid.SetRowCount(2);
    grid.SetCells(0, 0, QStringLiteral("i"));
    grid.SetCells(1, 0, QStringLiteral("a,b"));
    grid.SetCells(2, 0, QStringLiteral("say \"hi\""));
    grid.SetCells(3, 0, QStringLiteral("číslo"));
    grid.SetCells(0, 1, QStringLiteral(" "));
    grid.SetCells(2, 1, QStringLiteral("two\nlines"));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quoted.csv"));
    SaveGridCsv(grid, file);
    QCOMPARE(Contents(file), QByteArray("i,\"a,b\",\"say \"\"hi\"\"\",číslo\r\n ,,\"two\nlines\",\r\n"));
}

void TestSave::ctrlSWhenIdle()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("trieda"));
    FileDialogAnswerer answerer(file);
    PressCtrlS(form);
    QCOMPARE(answerer.titles, QStringList{kDialogTitle});
    QVERIFY(answerer.savesFiles);
    QCOMPARE(Contents(file + QStringLiteral(".csv")), TraceCsv(24)); // the suffix is added
}

// While paused the grid stands still: Ctrl+S saves it as it is, and the run then goes on as if
// nothing had happened.
void TestSave::ctrlSWhilePaused()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pauza.csv"));
    FileDialogAnswerer answerer(file);
    QByteArray shown;
    bool pausedDuringDialog = false;
    answerer.WhileShown = [&] { pausedDuringDialog = form.Timer1->Enabled(); };
    RunPausedAt(fixture, 2000, 4000, [&] {
        shown = PlainCsvOf(*form.StringGrid1);
        PostAction([&] { PressCtrlS(form); });
    });

    QCOMPARE(answerer.titles, QStringList{kDialogTitle});
    QVERIFY(pausedDuringDialog);
    QVERIFY(shown.count('\n') > 5);
    QCOMPARE(Contents(file), shown);
    QCOMPARE(form.ListBox1->Count(), 14);
    QCOMPARE(RedLines(form), 1u << 10);
}

void TestSave::excelFormChosenInTheDialog_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("24") << 24;
    QTest::newRow("100: the last number not listed") << 100;
    QTest::newRow("0: the header row alone") << 0;
}

// The dialog offers both forms; the filter chosen decides which is written.
void TestSave::excelFormChosenInTheDialog()
{
    QFETCH(int, n);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, n);
    QVERIFY(ShowActive(&form));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("excel.csv"));
    FileDialogAnswerer answerer(file);
    answerer.NameFilter = QStringLiteral("CSV pre Excel (*.csv)");
    PressCtrlS(form);
    QCOMPARE(answerer.titles, QStringList{kDialogTitle});
    QCOMPARE(answerer.nameFilters, (QStringList{"CSV (*.csv)", "CSV pre Excel (*.csv)"}));
    QCOMPARE(Contents(file), ExcelCsvOfRun(n));

    answerer.NameFilter = QStringLiteral("CSV (*.csv)");
    answerer.OverwriteConfirmed = true;
    QVERIFY(ShowActive(&form));
    PressCtrlS(form);
    QCOMPARE(answerer.titles, (QStringList{kDialogTitle, kDialogTitle}));
    QCOMPARE(Contents(file), TraceCsv(n));
}

// Paused in the middle of a number, the Excel form says nothing yet of that number, and of every
// number before it what the list shows.
void TestSave::excelFormWhilePaused()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pauza.csv"));
    FileDialogAnswerer answerer(file);
    answerer.NameFilter = QStringLiteral("CSV pre Excel (*.csv)");
    QStringList rows;
    QStringList listed;
    // At 8 s the run is among the two-digit numbers, some of them left out of the list.
    RunPausedAt(fixture, 8000, 9000, [&] {
        rows = ShownGridRows(*form.StringGrid1);
        for (int k = 0; k < form.ListBox1->Count(); ++k)
            listed << form.ListBox1->Item(k);
        PostAction([&] { PressCtrlS(form); });
    });

    QVERIFY(rows.size() > 5);
    QByteArray expected("\xEF\xBB\xBF");
    QString lastNumber;
    for (const QString &row : rows)
        if (const QString i = row.section(u',', 0, 0); !i.isEmpty() && i != QStringLiteral("i"))
            lastNumber = i;
    for (int k = 0; k < rows.size(); ++k) {
        const QString i = rows[k].section(u',', 0, 0);
        QString cell;
        if (k == 0)
            cell = QStringLiteral("v zozname");
        else if (!i.isEmpty() && i != lastNumber)
            cell = listed.contains(i) ? QStringLiteral("áno") : QStringLiteral("nie");
        else if (!i.isEmpty() && listed.contains(i))
            cell = QStringLiteral("áno");
        expected += (QString(rows[k]).replace(u',', u';') + u';' + cell).toUtf8() + "\r\n";
    }
    QCOMPARE(Contents(file), expected);
    QVERIFY(expected.contains(";nie\r\n"));
    QVERIFY(expected.contains(";áno\r\n"));
}

// A spreadsheet set to Slovak splits the Excel form into its columns and reads its letters as UTF-8:
// LibreOffice Calc, headless, reads it as a Slovak Excel does (';' the list separator, UTF-8 as the
// byte-order mark says; headless Calc detects neither, so both are given) and writes it out as
// tab-separated text. The mark must not end up in the first cell.
void TestSave::excelFormOpensInColumnsInCalc()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        // Where every test must run (CI, make test), a missing Calc fails instead of skipping.
        if (qEnvironmentVariable("CIFRY_REQUIRE_ALL_TESTS") == QLatin1String("1"))
            QFAIL("LibreOffice Calc (soffice) is not installed (scripts/install-deps installs libreoffice-calc)");
        QSKIP("LibreOffice Calc (soffice) is not installed");
    }
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("excel.csv"));
    const ListedColumn listed = ListedColumnOf(*form.StringGrid1, *form.ListBox1, true);
    SaveGridCsv(*form.StringGrid1, file, CsvForm::Excel, &listed);

    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LANGUAGE"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("sk_SK.UTF-8"));
    calc.setProcessEnvironment(environment);
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own, so a running or half-made profile of the user's does not interfere.
    calc.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                         QStringLiteral("--headless"),
                         QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,76,1"), QStringLiteral("--convert-to"),
                         QStringLiteral("txt:Text - txt - csv (StarCalc):9,34,76"), QStringLiteral("--outdir"),
                         folder.filePath(QStringLiteral("out")), file});
    QVERIFY(calc.waitForFinished(300000));
    QVERIFY2(calc.exitCode() == 0, calc.readAll().constData());

    const QStringList rows = QString::fromUtf8(Contents(folder.filePath(QStringLiteral("out/excel.txt"))))
                                 .remove(u'\r')
                                 .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 40);
    QCOMPARE(rows[0], QStringLiteral("i\tcifra\tpoccif\tpocdel\tv zozname"));
    QCOMPARE(rows[1].trimmed(), QStringLiteral("1\t1\t1\t1\táno"));
    QCOMPARE(rows[10].trimmed(), QStringLiteral("10\t0\t1\t0\tnie"));
    QCOMPARE(rows[11], QStringLiteral("\t1\t2\t1\t"));
}

// Each save dialog opens in the folder a file was saved in last, by either save; a cancelled dialog
// changes nothing, and a folder that is gone gives way to the current folder.
void TestSave::dialogsOpenInTheFolderUsedLast()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 5);
    QTemporaryDir current;
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(QDir::setCurrent(current.path()));
    SaveFolder::Restore(QString());
    QStringList remembered;
    SaveFolder::OnRemember = [&](const QString &folder) { remembered << folder; };
    const auto save = [&](const QString &key, const QString &fileName) {
        FileDialogAnswerer answerer(fileName);
        [&] { QVERIFY(ShowActive(&form)); }();
        PressSaveKey(key, form);
        return answerer.folders;
    };

    QCOMPARE(save("CSV", first.filePath(QStringLiteral("a.csv"))), QStringList{current.path()});
    QCOMPARE(save("PNG", second.filePath(QStringLiteral("b.png"))), QStringList{first.path()});
    QCOMPARE(save("CSV", QString()), QStringList{second.path()});
    QCOMPARE(save("PNG", QString()), QStringList{second.path()});
    QCOMPARE(remembered, (QStringList{first.path(), second.path()}));
    QVERIFY(QFile::exists(first.filePath(QStringLiteral("a.csv"))));
    QVERIFY(QFile::exists(second.filePath(QStringLiteral("b.png"))));

    QVERIFY(second.remove());
    QCOMPARE(save("CSV", QString()), QStringList{current.path()});
    SaveFolder::OnRemember = nullptr;
    SaveFolder::Restore(QString());
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestSave::ctrlSDoesNothingWhileTheGridMovesOrIsHidden_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before any run: the grid is hidden") << "before";
    QTest::newRow("during a run") << "running";
    QTest::newRow("after STOP, before the run has ended") << "stopping";
}

void TestSave::ctrlSDoesNothingWhileTheGridMovesOrIsHidden()
{
    QFETCH(QString, when);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    FileDialogAnswerer answerer(folder.filePath(QStringLiteral("nic.csv")));
    if (when == "before") {
        PressCtrlS(form);
    } else {
        form.TrackBar1->SetPosition(100);
        // Ctrl+S in the same round of messages as STOP, so it comes while the run is stopping.
        fixture.clock.At(1000, [&] {
            if (when == "stopping")
                PostClick(form.Button5);
            PostAction([&] {
                QVERIFY(!form.Button3->Enabled());
                PressCtrlS(form);
            });
        });
        form.Button3->click();
    }
    QCOMPARE(answerer.titles, QStringList());
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestSave::cancelledDialogWritesNothing_data()
{
    QTest::addColumn<QString>("save");
    QTest::newRow("CSV") << "CSV";
    QTest::newRow("PNG") << "PNG";
}

void TestSave::cancelledDialogWritesNothing()
{
    QFETCH(QString, save);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 5);
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));
    FileDialogAnswerer answerer{QString()};
    PressSaveKey(save, form);
    QCOMPARE(answerer.titles, QStringList{TitleOf(save)});
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

// A folder that cannot be written: an error box names the file and the system's reason, and the
// file already there stays as it was, with nothing beside it.
void TestSave::unwritableFolder()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("priebeh.csv"));
    WriteFile(file, "an older trace\r\n");
    {
        UnwritableFolder unwritable(folder.path());
        const QString expected = QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(file);
        try {
            SaveGridCsv(*form.StringGrid1, file);
            QFAIL("the save did not fail");
        } catch (const Exception &error) {
            QVERIFY2(error.Message().startsWith(expected), qPrintable(error.Message()));
            QVERIFY2(error.Message().contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(error.Message()));
        }

        // Through the key and the dialog, into a new file (an existing one would first be
        // confirmed by the dialog's own question).
        const QString newFile = folder.filePath(QStringLiteral("novy.csv"));
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(newFile);
        PressCtrlS(form);
        QCOMPARE(dialogs.titles, QStringList{kDialogTitle});
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QVERIFY2(boxes.Boxes()[0].text.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(newFile)),
                 qPrintable(boxes.Boxes()[0].text));
        QVERIFY(boxes.Boxes()[0].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    }
    QCOMPARE(Contents(file), QByteArray("an older trace\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"priebeh.csv"});
    QVERIFY(form.Button3->Enabled()); // the window goes on
}

// The disk fills up half-way through (here: a limit on file size): the older file stays whole.
void TestSave::aWriteThatFailsLeavesTheOldFile()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 100);
    QVERIFY(TraceCsv(100).size() > 1000);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("priebeh.csv"));
    WriteFile(file, "an older trace\r\n");
    const QString message = ErrorUnderFileSizeLimit(500, [&] { SaveGridCsv(*form.StringGrid1, file); });
    QVERIFY2(message.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(file)), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(message));
    QCOMPARE(Contents(file), QByteArray("an older trace\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"priebeh.csv"});
}

// Under `ulimit -f`, Ctrl+S shows the error box with the system's reason; the program goes on.
void TestSave::ctrlSUnderAFileSizeLimit()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 100);
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("priebeh.csv"));
    ModalAnswerer boxes;
    FileDialogAnswerer dialogs(file);
    {
        FileSizeLimit limit(500);
        PressCtrlS(form);
    }
    QCOMPARE(dialogs.titles, QStringList{kDialogTitle});
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes.Boxes()[0].text.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(file)),
             qPrintable(boxes.Boxes()[0].text));
    QVERIFY(boxes.Boxes()[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(form.Button3->Enabled());
}

void TestSave::onlyARegularFileIsWritten_data()
{
    QTest::addColumn<QString>("save");   // CSV or PNG
    QTest::addColumn<QString>("placed"); // what stands at the name chosen
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("nie je obyčajný súbor");
    for (const QString save : {"CSV", "PNG"}) {
        const QByteArray name = save.toLatin1();
        QTest::addRow("%s: a device of the test's own", name.constData()) << save << "device" << notRegular;
        QTest::addRow("%s: a link to such a device", name.constData()) << save << "link to a device" << notRegular;
        QTest::addRow("%s: a folder", name.constData()) << save << "folder" << notRegular;
        // Not a file made wherever the link leads, as the settings' rule is for links too.
        QTest::addRow("%s: a link to nothing", name.constData())
            << save << "link to nothing" << QStringLiteral("je to symbolický odkaz, ktorý nikam nevedie");
    }
}

// Anything but a regular file at the name is refused with the error box, and stays as it was.
void TestSave::onlyARegularFileIsWritten()
{
    QFETCH(QString, save);
    QFETCH(QString, placed);
    QFETCH(QString, reason);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString file = folder.filePath(save == "CSV" ? QStringLiteral("x.csv") : QStringLiteral("x.png"));
    const QString device = placed == "device" ? file : elsewhere.filePath(QStringLiteral("full"));
    const QString nothing = elsewhere.filePath(QStringLiteral("gone"));
    if (placed == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (placed == "link to nothing") {
        QVERIFY(QFile::link(nothing, file));
    } else {
        if (!MakeFullDevice(device))
            QSKIP("no device node can be made here");
        if (placed == "link to a device")
            QVERIFY(QFile::link(device, file));
    }

    const QString message = QStringLiteral("Súbor %1 sa nepodarilo uložiť: %2").arg(file, reason);
    try {
        SaveDirectly(save, form, file);
        QFAIL("the save did not fail");
    } catch (const Exception &error) {
        QCOMPARE(error.Message(), message);
    }
    // Through the key (the dialog itself opens a folder chosen, rather than saving into it).
    if (placed != "folder") {
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(file);
        dialogs.OverwriteConfirmed = true;
        PressSaveKey(save, form);
        QCOMPARE(dialogs.titles, QStringList{TitleOf(save)});
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0], ModalAnswerer::ErrorBox(message + u'.'));
    }
    if (placed == "folder") {
        QVERIFY(QFileInfo(file).isDir());
        QVERIFY(QDir(file).isEmpty());
    } else if (placed == "link to nothing") {
        QVERIFY(QFileInfo(file).isSymLink());
        QCOMPARE(QFileInfo(file).symLinkTarget(), nothing);
    } else {
        QVERIFY(IsFullDevice(device));
        QCOMPARE(QFileInfo(file).isSymLink(), placed == "link to a device");
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(file).fileName()});
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             placed == "link to a device" ? QStringList{"full"} : QStringList());
}

// Paused and gone back a few steps: Ctrl+S saves the grid of the step shown, not the live one.
void TestSave::ctrlSWhileAnEarlierStepIsShown()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("spat.csv"));
    FileDialogAnswerer answerer(file);
    QByteArray shown;
    QByteArray live;
    bool earlierStepShown = false;
    answerer.WhileShown = [&] { earlierStepShown = form.StringGrid1->ShowsView(); };
    RunPausedAt(fixture, 3000, 5000, [&] {
        PostAction([&] {
            for (int k = 0; k < 12; ++k)
                QTest::keyClick(form.Edit1, Qt::Key_F8, Qt::ShiftModifier);
            shown = ShownCsvOf(*form.StringGrid1);
            live = PlainCsvOf(*form.StringGrid1);
            PressCtrlS(form);
        });
    });

    QCOMPARE(answerer.titles, QStringList{kDialogTitle});
    QVERIFY(earlierStepShown);
    QVERIFY(shown.count('\n') > 1);
    QVERIFY(shown != live);
    QCOMPARE(Contents(file), shown);
}

// A file name of 255 bytes, the most the system allows, is saved: the temporary file beside it
// cannot take a suffix and gets a short name of its own, which is gone afterwards.
void TestSave::aNameAsLongAsTheSystemAllows()
{
    FormFixture fixture;
    TStringGrid &grid = *fixture.form().StringGrid1;
    grid.SetRowCount(1);
    grid.SetCells(0, 0, QStringLiteral("i"));
    QTemporaryDir folder;
    // "č" is two bytes in UTF-8: 125 of them and ".csv" make 254 bytes, one more "a" 255.
    const QString name = QString(125, u'č') + QStringLiteral("a.csv");
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString file = folder.filePath(name);
    SaveGridCsv(grid, file);
    QCOMPARE(Contents(file), QByteArray("i,,,\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// The temporary file is written, but the rename onto the name is refused (another user's file in a
// sticky folder of theirs, as in /tmp): the error box, and the old file stays whole, alone.
void TestSave::aRefusedRenameLeavesTheOldFile()
{
    if (geteuid() != 0)
        QSKIP("only root can give the file and the folder to another user");
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));
    QTemporaryDir scratch;
    const QString shared = scratch.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    const QString file = shared + QStringLiteral("/priebeh.csv");
    WriteFile(file, "another user's trace\r\n");
    const uid_t nobody = 65534;
    for (const QString &name : {shared, file})
        QVERIFY(chown(QFile::encodeName(name).constData(), nobody, nobody) == 0);
    QVERIFY(chmod(QFile::encodeName(shared).constData(), S_ISVTX | 0777) == 0);
    QVERIFY(chmod(QFile::encodeName(file).constData(), 0666) == 0);
    {
        FolderModesHold modes(true);
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(file);
        dialogs.OverwriteConfirmed = true;
        PressCtrlS(form);
        QCOMPARE(dialogs.titles, QStringList{kDialogTitle});
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QVERIFY2(boxes.Boxes()[0].text.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(file)),
                 qPrintable(boxes.Boxes()[0].text));
    }
    QCOMPARE(Contents(file), QByteArray("another user's trace\r\n"));
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"priebeh.csv"});
    QVERIFY(form.Button3->Enabled());
}

void TestSave::pictureAtTheZoomInUse_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("100 %, before any run") << 100 << QSize(1110, 376);
    QTest::newRow("200 %: sharp on a slide") << 200 << QSize(2220, 752);
}

// Ctrl+Shift+S asks for a file and saves the window's content as shown, at the zoom in use; the
// dialog shows at that zoom too.
void TestSave::pictureAtTheZoomInUse()
{
    QFETCH(int, zoom);
    QFETCH(QSize, size);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(zoom);
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("okno"));
    FileDialogAnswerer answerer(file);
    int dialogZoom = 0;
    answerer.WhileShown = [&] {
        dialogZoom = QApplication::activeModalWidget()->property("zoomPercent").toInt();
    };
    const QImage shown = Shown(form);
    PressCtrlShiftS(form);
    QCOMPARE(answerer.titles, QStringList{kPictureTitle});
    QVERIFY(answerer.savesFiles);
    QCOMPARE(dialogZoom, zoom);
    const QImage saved = Picture(file + QStringLiteral(".png")); // the suffix is added
    QCOMPARE(saved.size(), size);
    QCOMPARE(saved, shown);
}

// Paused at an earlier step, the picture is of that step, as the window shows it.
void TestSave::pictureOfAnEarlierStepWhilePaused()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("krok.png"));
    FileDialogAnswerer answerer(file);
    QImage shown;
    QString status;
    RunPausedAt(fixture, 2000, 4000, [&] {
        PostAction([&] {
            QTest::keyClick(form.Edit1, Qt::Key_F8, Qt::ShiftModifier);
            status = form.Label1->Caption();
            shown = Shown(form);
            PressCtrlShiftS(form);
        });
    });

    QVERIFY2(status.endsWith(QStringLiteral("(späť)")), qPrintable(status));
    QCOMPARE(answerer.titles, QStringList{kPictureTitle});
    QCOMPARE(Picture(file), shown);
    QCOMPARE(form.ListBox1->Count(), 14); // the run went on to its end
}

void TestSave::pictureDoesNothingDuringARun()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    FileDialogAnswerer answerer(folder.filePath(QStringLiteral("nic.png")));
    form.TrackBar1->SetPosition(100);
    fixture.clock.At(1000, [&] { PostAction([&] { PressCtrlShiftS(form); }); });
    form.Button3->click();
    QCOMPARE(answerer.titles, QStringList());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// As for the grid: an unwritable folder, or a write that fails half-way, names the file and the
// reason, and leaves the older file whole with nothing beside it.
void TestSave::pictureThatCannotBeWritten()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(300);
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("okno.png"));
    WriteFile(file, "an older picture");

    const QString message = ErrorUnderFileSizeLimit(2000, [&] { SavePicture(form.grab().toImage(), file); });
    QVERIFY2(message.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(file)), qPrintable(message));
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(message));
    QCOMPARE(Contents(file), QByteArray("an older picture"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"okno.png"});

    {
        UnwritableFolder unwritable(folder.path());
        const QString newFile = folder.filePath(QStringLiteral("nove.png"));
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(newFile);
        PressCtrlShiftS(form);
        QCOMPARE(dialogs.titles, QStringList{kPictureTitle});
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QVERIFY2(boxes.Boxes()[0].text.startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(newFile)),
                 qPrintable(boxes.Boxes()[0].text));
        QVERIFY(boxes.Boxes()[0].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"okno.png"});
    QVERIFY(form.Button3->Enabled());
}

// A file deep in folders: the error box keeps the start of the path and the whole file name, with
// "…" between, so the box does not cut the name off at its edge; the file stays as it was.
void TestSave::aLongFileNameIsShortenedInTheMiddle()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    RunAtFullSpeed(form, 24);
    QVERIFY(ShowActive(&form));
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("Dokumenty/Informatika/2. ročník/Cifry a deliteľnosť"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/priebeh výpočtu do 24.csv");
    const QString shown = PathForMessage(file);
    QVERIFY2(shown.size() < file.size(), qPrintable(shown));
    QVERIFY2(shown.startsWith(scratch.path().left(20)), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("\u2026/priebeh výpočtu do 24.csv")), qPrintable(shown));
    {
        UnwritableFolder unwritable(folder);
        ModalAnswerer boxes;
        FileDialogAnswerer dialogs(file);
        PressCtrlS(form);
        QCOMPARE(dialogs.titles, QStringList{kDialogTitle});
        QCOMPARE(boxes.Boxes().size(), std::size_t(1));
        QCOMPARE(boxes.Boxes()[0], ModalAnswerer::ErrorBox(QStringLiteral("Súbor %1 sa nepodarilo uložiť: %2.")
                                                               .arg(shown, QString::fromLocal8Bit(std::strerror(EACCES)))));
    }
    QVERIFY(QDir(folder).isEmpty());
}

QTEST_MAIN(TestSave)
#include "tst_save.moc"
