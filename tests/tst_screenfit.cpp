#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"

#include "ClassroomLayout.h"
#include "CommandTable.h"
#include "HelpWindow.h"
#include "ScreenFit.h"
#include "StartUp.h"
#include "Zoom.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

Q_DECLARE_METATYPE(QMargins)

using Command = CommandTable::Command;
Q_DECLARE_METATYPE(QList<Command>)

namespace {

const QSize kClient(1110, 376);
const QPoint kStored(183, 226);
// A window manager's frame: 4 px borders and a 23 px title bar.
const QMargins kFrame(4, 23, 4, 4);

// The test's offscreen screens (tests/offscreen-screens.json).
QScreen *Screen(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// Shows the form on the named screen, at the stored position counted from that screen's corner,
// and makes it the active window.
bool ShowOn(TForm1 &form, const char *name)
{
    QScreen *screen = Screen(name);
    if (!screen)
        return false;
    form.move(screen->geometry().topLeft() + kStored);
    if (!ShowActive(&form))
        return false;
    return QTest::qWaitFor([&] { return form.screen() == screen; });
}

bool WhollyOnScreen(const TForm1 &form)
{
    return form.screen()->availableGeometry().contains(form.frameGeometry());
}

void PressCtrl(QWidget *focus, Qt::Key key, Qt::KeyboardModifiers also = {})
{
    QTest::keyClick(focus, key, Qt::ControlModifier | also);
}

// A key press as X11 delivers it, with the key's own code: Ctrl and the key marked 0 on a layout
// where it gives é.
void PressPhysical(QWidget *focus, Qt::Key key, const QString &text, quint32 keyCode, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keyCode, 0, 0, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keyCode, 0, 0, text);
    QApplication::sendEvent(focus, &release);
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void fullScreenPercent_data();
    void fullScreenPercent();
    void startsWhollyOnScreen_data();
    void startsWhollyOnScreen();
    void zoomKeysStopAtTheLargestStepThatFits();
    void startUpZoomThatDoesNotFitIsKept();
    void anotherScreenRefitsTheWindow();
    void fullScreenAndBack();
    void commandsKeepFullScreenFull_data();
    void commandsKeepFullScreenFull();
    void zoomKeysDoNothingInFullScreen();
    void escapeLeavesFullScreenUnlessABoxIsOpen();
    void theKeyMarkedZeroResets_data();
    void theKeyMarkedZeroResets();
    void dialogsAndTooltipsAtTheWindowsZoom();
    void theHelpBoxScrollsOnALowScreen_data();
    void theHelpBoxScrollsOnALowScreen();
};

void TestScreenFit::place_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("placed");

    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const QRect projector(0, 0, 1280, 720);
    const QRect old(0, 0, 1024, 768);
    const QMargins none;

    // Every step on the common screens, at the stored position, without a frame.
    for (int step : Zoom::Steps) {
        const QByteArray at = " at " + QByteArray::number(step);
        // 1920 x 1080: up to 150 % (1665 x 564); 175 % would be 1943 wide.
        QTest::newRow("1920x1080" + at) << fullHd << none << step << kStored << std::min(step, 150) << kStored;
        // 1366 x 768: 100 % only (125 % is 1388 wide), where the stored place fits.
        QTest::newRow("1366x768" + at) << laptop << none << step << kStored << 100 << kStored;
        // 1280 x 720: 100 %, moved left from 183 to 170 so the right edge is the screen's.
        QTest::newRow("1280x720" + at) << projector << none << step << kStored << 100 << QPoint(170, 226);
        // 1024 x 768: not even 100 % fits; 92 % is 1021 wide (93 % would be 1032).
        QTest::newRow("1024x768" + at) << old << none << step << kStored << 92 << QPoint(3, 226);
    }
    QTest::newRow("4K, 300 % at the stored place") << QRect(0, 0, 3840, 2160) << none << 300 << kStored << 300 << kStored;
    QTest::newRow("2560x1440, 300 % takes 200 %") << QRect(0, 0, 2560, 1440) << none << 300 << kStored << 200 << kStored;
    QTest::newRow("2560x1440, 200 % from further right moves left")
        << QRect(0, 0, 2560, 1440) << none << 250 << QPoint(500, 226) << 200 << QPoint(340, 226);

    // A frame counts: outer 1673 x 591 at 150 %, 1118 x 403 at 100 %.
    QTest::newRow("1920x1080 framed, 150 % stays") << fullHd << kFrame << 150 << kStored << 150 << kStored;
    QTest::newRow("1920x1080 framed, 150 % low and right moves up and left")
        << fullHd << kFrame << 150 << QPoint(400, 600) << 150 << QPoint(247, 489);
    QTest::newRow("1280x720 framed") << projector << kFrame << 100 << kStored << 100 << QPoint(162, 226);
    QTest::newRow("1024x768 framed: 91 %") << old << kFrame << 100 << kStored << 91 << QPoint(6, 226);
    QTest::newRow("1390 wide, framed: a 125 % that would fit unframed")
        << QRect(0, 0, 1390, 768) << kFrame << 125 << kStored << 100 << kStored;

    // The available area need not start at the screen's corner.
    QTest::newRow("below a top panel") << QRect(0, 32, 1366, 736) << none << 100 << QPoint(183, 10) << 100
                                       << QPoint(183, 32);
    QTest::newRow("a second screen to the right") << QRect(1920, 0, 1280, 720) << none << 100 << kStored << 100
                                                  << QPoint(1920, 226);
    QTest::newRow("dragged off the top left corner") << fullHd << none << 100 << QPoint(-50, -20) << 100 << QPoint(0, 0);
    QTest::newRow("off the bottom right corner") << fullHd << none << 125 << QPoint(1800, 1000) << 125
                                                 << QPoint(532, 610);
}

void TestScreenFit::place()
{
    QFETCH(QRect, room);
    QFETCH(QMargins, frame);
    QFETCH(int, wanted);
    QFETCH(QPoint, position);
    QFETCH(int, percent);
    QFETCH(QPoint, placed);

    const ScreenFit::Placement placement = ScreenFit::Place(room, frame, kClient, wanted, position);
    QCOMPARE(placement.percent, percent);
    QCOMPARE(placement.position, placed);
    QCOMPARE(ScreenFit::LargestFit(room, frame, kClient, wanted), percent);
    QVERIFY(ScreenFit::Fits(room, frame, kClient, percent));
    // The next size up that was asked for would not fit.
    const int next = percent < Zoom::Stored ? percent + 1 : Zoom::Larger(percent);
    if (next != percent && next <= wanted)
        QVERIFY(!ScreenFit::Fits(room, frame, kClient, next));
}

void TestScreenFit::fullScreenPercent_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("origin"); // where the centred layout's corner lies

    // 1920 / 1110 = 1.7297: the width decides; 173 % is 1920.3 wide, shown as 1920 x 650.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 173 << QPoint(0, 215);
    QTest::newRow("1366x768") << QSize(1366, 768) << 123 << QPoint(0, 153);
    QTest::newRow("1280x720") << QSize(1280, 720) << 115 << QPoint(1, 144);
    QTest::newRow("1024x768: below 100 %") << QSize(1024, 768) << 92 << QPoint(1, 211);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 345 << QPoint(5, 431);
    // The height decides on a wide, low screen: 600 / 376 = 1.596.
    QTest::newRow("2560x600") << QSize(2560, 600) << 159 << QPoint(397, 1);
}

void TestScreenFit::fullScreenPercent()
{
    QFETCH(QSize, screen);
    QFETCH(int, percent);
    QFETCH(QPoint, origin);
    QCOMPARE(ScreenFit::FullScreenPercent(screen, kClient), percent);
    QCOMPARE(ScreenFit::Centred(screen, kClient, percent), origin);
    const QSize shown = Zoom::Scale(kClient, percent);
    QVERIFY(shown.width() <= screen.width() && shown.height() <= screen.height());
    const QSize larger = Zoom::Scale(kClient, percent + 1);
    QVERIFY(larger.width() > screen.width() || larger.height() > screen.height());
}

void TestScreenFit::startsWhollyOnScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("zoom");
    QTest::newRow("desk") << "desk" << 100;
    QTest::newRow("projector 1280x720") << "projector" << 100;
    QTest::newRow("full HD") << "fullhd" << 100;
    QTest::newRow("1024x768, below 100 % (91 %: 1010 wide and the frame)") << "old" << 91;
}

// The offscreen windows have a 2 px frame, which counts.
void TestScreenFit::startsWhollyOnScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, zoom);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, qPrintable(screen)));
    QTRY_VERIFY(WhollyOnScreen(form));
    QCOMPARE(form.Zoom(), zoom);
    QCOMPARE(form.size(), Zoom::Scale(kClient, zoom));
    QCOMPARE(form.StringGrid1->geometry(), Zoom::Scale(QRect(808, 16, 289, 337), zoom));
    if (screen == "desk")
        QCOMPARE(form.pos(), kStored);
}

// Ctrl+plus climbs to 150 % on 1920 x 1080 and no further; the window never leaves the screen.
void TestScreenFit::zoomKeysStopAtTheLargestStepThatFits()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "fullhd"));
    QList<int> told;
    form.OnZoom = [&](TObject *) { told << form.Zoom(); };
    QList<int> zooms;
    for (int press = 0; press < 6; ++press) {
        PressCtrl(form.Edit1, Qt::Key_Plus);
        zooms << form.Zoom();
        QVERIFY2(WhollyOnScreen(form), qPrintable(QStringLiteral("after press %1").arg(press + 1)));
    }
    QCOMPARE(zooms, (QList<int>{125, 150, 150, 150, 150, 150}));
    QCOMPARE(told, (QList<int>{125, 150}));
    PressCtrl(form.Edit1, Qt::Key_Minus);
    QCOMPARE(form.Zoom(), 125);
}

// A --zoom, or a remembered zoom, too large for the screen starts at the largest step that fits;
// what is remembered stays for a larger screen.
void TestScreenFit::startUpZoomThatDoesNotFitIsKept()
{
    QTemporaryDir folder;
    ZoomMemory memory(folder.filePath(QStringLiteral("cifry.conf")));
    memory.Save(300);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QScreen *fullHd = Screen("fullhd");
    form.move(fullHd->geometry().topLeft() + kStored);
    form.setScreen(fullHd);
    PrepareWindow(form, ParseCommandLine({"cifry"}), memory);
    QVERIFY(ShowActive(&form));
    QTRY_COMPARE(form.screen(), fullHd);
    QCOMPARE(form.Zoom(), 150);
    QVERIFY(WhollyOnScreen(form));
    QCOMPARE(memory.Load(), std::optional<int>(300));
}

// Moved to a smaller screen the window shrinks to fit it, and back on the larger one it grows to
// the zoom asked for.
void TestScreenFit::anotherScreenRefitsTheWindow()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetZoom(300);
    QVERIFY(ShowOn(form, "desk"));
    QCOMPARE(form.Zoom(), 300);

    QScreen *projector = Screen("projector");
    // The window's middle on the projector.
    form.move(projector->geometry().center() - QPoint(form.width() / 2, 100));
    QTRY_COMPARE(form.screen(), projector);
    QTRY_COMPARE(form.Zoom(), 100);
    QTRY_VERIFY(WhollyOnScreen(form));

    form.move(QPoint(300, 300));
    QTRY_COMPARE(form.screen(), Screen("desk"));
    QTRY_COMPARE(form.Zoom(), 300);
    QTRY_VERIFY(WhollyOnScreen(form));
}

// F11 fills the screen with the layout at 173 %, centred; F11 again gives the window back its
// size, place and zoom.
void TestScreenFit::fullScreenAndBack()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "fullhd"));
    PressCtrl(form.Edit1, Qt::Key_Plus);
    QTRY_VERIFY(WhollyOnScreen(form));
    const QRect windowed = form.geometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(form.Zoom(), 125);

    QTest::keyClick(form.Edit1, Qt::Key_F11);
    QVERIFY(form.FullScreen());
    QTRY_COMPARE(form.geometry(), Screen("fullhd")->geometry());
    QCOMPARE(form.Zoom(), 173);
    const QPoint origin(0, 215);
    QCOMPARE(form.StringGrid1->geometry(), Zoom::Scale(QRect(808, 16, 289, 337), 173).translated(origin));
    QCOMPARE(form.Panel1->geometry(), Zoom::Scale(QRect(8, 8, 249, 225), 173).translated(origin));
    // Controls on a panel are placed on it as before.
    QCOMPARE(form.Button3->geometry(), Zoom::Scale(QRect(16, 64, 75, 49), 173));
    QCOMPARE(form.Label2->font().pixelSize(), Zoom::Scale(16, 173));
    QCOMPARE(form.Label2->StoredFont().pixelSize(), 16);

    QTest::keyClick(form.Edit1, Qt::Key_F11);
    QVERIFY(!form.FullScreen());
    QTRY_COMPARE(form.geometry(), windowed);
    QTRY_COMPARE(form.frameGeometry(), frame);
    QCOMPARE(form.Zoom(), 125);
    QCOMPARE(form.StringGrid1->geometry(), Zoom::Scale(QRect(808, 16, 289, 337), 125));
}

void TestScreenFit::commandsKeepFullScreenFull_data()
{
    QTest::addColumn<bool>("teachingAtStart");
    QTest::addColumn<QList<Command>>("commands");
    QTest::addColumn<int>("clientHeight"); // the stored client height they end with

    QTest::newRow("F6: the teaching view on") << false << QList<Command>{Command::TeachingView} << 410;
    QTest::newRow("F6: the teaching view off") << true << QList<Command>{Command::TeachingView} << 376;
    QTest::newRow("F6 twice") << false << QList<Command>{Command::TeachingView, Command::TeachingView} << 376;
    QTest::newRow("F7") << false << QList<Command>{Command::Questions} << 376;
    QTest::newRow("F7, then F6") << false << QList<Command>{Command::Questions, Command::TeachingView} << 410;
}

// A command in full screen leaves the window on the whole screen, and the layout at the factor
// that fits the client size it has then, centred (the teaching view: laid out for the screen); F11 gives back a window of that client size.
void TestScreenFit::commandsKeepFullScreenFull()
{
    QFETCH(bool, teachingAtStart);
    QFETCH(QList<Command>, commands);
    QFETCH(int, clientHeight);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.SetTeachingView(teachingAtStart);
    QVERIFY(ShowOn(form, "projector"));
    const QRect screen = Screen("projector")->geometry();
    form.RunCommand(Command::FullScreen);
    QTRY_COMPARE(form.geometry(), screen);

    for (Command command : commands)
        form.RunCommand(command);
    QVERIFY(form.FullScreen());
    QCOMPARE(form.ClientHeight(), clientHeight);
    QTRY_COMPARE(form.geometry(), screen);
    const QSize client(form.ClientWidth(), form.ClientHeight());
    if (form.TeachingView()) {
        // The teaching view is laid out for the screen instead (tst_classroomlayout): its zoom, and
        // the controls and the grid where the plan has them, within the pixel of rounding.
        const ClassroomLayout::Plan plan = ClassroomLayout::ForScreen(screen.size());
        QCOMPARE(form.Zoom(), plan.zoom);
        const auto near = [](const QRect &shown, const QRect &planned) {
            return std::abs(shown.left() - planned.left()) <= 1 && std::abs(shown.top() - planned.top()) <= 1
                && std::abs(shown.right() - planned.right()) <= 1 && std::abs(shown.bottom() - planned.bottom()) <= 1;
        };
        QVERIFY(near(form.Panel1->geometry(), plan.controls));
        QVERIFY(near(form.StringGrid1->geometry(), plan.grid));
    } else {
        const int percent = ScreenFit::FullScreenPercent(screen.size(), client);
        QCOMPARE(form.Zoom(), percent);
        const QPoint origin = ScreenFit::Centred(screen.size(), client, percent);
        QCOMPARE(form.Panel1->geometry(), Zoom::Scale(QRect(8, 8, 249, 225), percent).translated(origin));
        QCOMPARE(form.StringGrid1->geometry(), Zoom::Scale(QRect(808, 16, 289, 337), percent).translated(origin));
    }

    form.RunCommand(Command::FullScreen);
    QVERIFY(!form.FullScreen());
    QTRY_COMPARE(form.geometry().size(), Zoom::Scale(client, form.Zoom()));
    QTRY_VERIFY(WhollyOnScreen(form));
    QCOMPARE(form.Zoom(), 100);
}

void TestScreenFit::zoomKeysDoNothingInFullScreen()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "projector"));
    form.RunCommand(CommandTable::Command::FullScreen);
    QTRY_COMPARE(form.Zoom(), 115);
    int told = 0;
    form.OnZoom = [&](TObject *) { ++told; };
    PressCtrl(form.Edit1, Qt::Key_Plus);
    PressCtrl(form.Edit1, Qt::Key_Minus);
    PressCtrl(form.Edit1, Qt::Key_0);
    QCOMPARE(form.Zoom(), 115);
    QCOMPARE(told, 0);
    // A run goes on in full screen as anywhere.
    form.TrackBar1->SetPosition(0);
    QTest::keyClick(form.Edit1, Qt::Key_F9);
    QCOMPARE(form.ListBox1->Count(), 14);
    QVERIFY(form.FullScreen());
}

void TestScreenFit::escapeLeavesFullScreenUnlessABoxIsOpen()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "fullhd"));
    const QRect windowed = form.geometry();
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QVERIFY(!form.FullScreen());

    form.SetFullScreen(true);
    QTRY_COMPARE(form.Zoom(), 173);
    form.RunCommand(CommandTable::Command::Help);
    QPointer<QDialog> help = form.findChild<QDialog *>(QStringLiteral("KeyHelp"));
    QVERIFY(help && help->isVisible());
    form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QVERIFY(form.FullScreen());
    help->close();
    QTRY_VERIFY(help.isNull() || !help->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QVERIFY(!form.FullScreen());
    QTRY_COMPARE(form.geometry(), windowed);
    QCOMPARE(form.Zoom(), 100);
}

void TestScreenFit::theKeyMarkedZeroResets_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zoom");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Slovak and Czech: Ctrl+é on the 0 key") << int(Qt::Key_Eacute) << "é" << 19 << ctrl << 100;
    QTest::newRow("French: Ctrl+à on the 0 key") << int(Qt::Key_Agrave) << "à" << 19 << ctrl << 100;
    QTest::newRow("é without Ctrl types nothing of the zoom") << int(Qt::Key_Eacute) << "é" << 19 << 0 << 150;
    QTest::newRow("Ctrl+Alt with the 0 key is another key") << int(Qt::Key_Eacute) << "é" << 19
                                                               << (ctrl | int(Qt::AltModifier)) << 150;
    QTest::newRow("Ctrl+é elsewhere (key 11, French 2)") << int(Qt::Key_Eacute) << "é" << 11 << ctrl << 150;
}

void TestScreenFit::theKeyMarkedZeroResets()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(int, zoom);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "desk"));
    PressCtrl(form.Edit1, Qt::Key_Plus);
    PressCtrl(form.Edit1, Qt::Key_Plus);
    QCOMPARE(form.Zoom(), 150);
    form.Edit1->setFocus();
    const QString typed = form.Edit1->Text();
    PressPhysical(form.Edit1, Qt::Key(key), text, quint32(keyCode), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.Zoom(), zoom);
    if (zoom == 100)
        QCOMPARE(form.Edit1->Text(), typed); // taken by the zoom, not typed
}

// At 200 % the F1 box, the error box and the closing box are drawn in twice their usual font,
// and so are the tooltips; back at 100 % they are as usual.
void TestScreenFit::dialogsAndTooltipsAtTheWindowsZoom()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, "desk"));
    const QFont usualTip = QToolTip::font();
    PressCtrl(form.Edit1, Qt::Key_Plus);
    PressCtrl(form.Edit1, Qt::Key_Plus);
    PressCtrl(form.Edit1, Qt::Key_Plus);
    PressCtrl(form.Edit1, Qt::Key_Plus);
    QCOMPARE(form.Zoom(), 200);

    const auto twice = [](const QFont &usual, const QFont &shown) {
        return usual.pixelSize() > 0 ? shown.pixelSize() == 2 * usual.pixelSize()
                                     : qFuzzyCompare(shown.pointSizeF(), 2 * usual.pointSizeF());
    };
    QVERIFY(twice(usualTip, QToolTip::font()));

    form.RunCommand(CommandTable::Command::Help);
    auto *help = dynamic_cast<HelpWindow *>(form.findChild<QDialog *>(QStringLiteral("KeyHelp")));
    QVERIFY(help && help->isVisible());
    const QFont usualBox = QApplication::font(help);
    QVERIFY(twice(usualBox, help->font()));
    QVERIFY(twice(usualBox, help->Text->font()));
    QVERIFY(Screen("desk")->availableGeometry().contains(help->frameGeometry()));
    help->OkButton->click();

    QList<QFont> shownFonts;
    {
        ModalAnswerer answerer;
        answerer.WhileShown = [&] { shownFonts << QApplication::activeModalWidget()->font(); };
        form.Edit1->SetText(QStringLiteral("abc"));
        form.Button3->click(); // the conversion error
        Application->MessageBox(QStringLiteral("Program bol predčasne ukončený a bude zatvorený!"),
                                QStringLiteral("Čísla deliteľné svojimi ciframi"));
        QCOMPARE(answerer.Boxes().size(), std::size_t(2));
        QCOMPARE(answerer.Boxes()[0].icon, QMessageBox::Critical);
    }
    QCOMPARE(shownFonts.size(), 2);
    for (const QFont &font : shownFonts)
        QVERIFY(twice(usualBox, font));

    QVERIFY(ShowActive(&form));
    PressCtrl(form.Edit1, Qt::Key_0);
    QCOMPARE(form.Zoom(), 100);
    QCOMPARE(QToolTip::font(), usualTip);
    form.RunCommand(CommandTable::Command::Help);
    QCOMPARE(form.findChild<QDialog *>(QStringLiteral("KeyHelp"))->font(), usualBox);
}

void TestScreenFit::theHelpBoxScrollsOnALowScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("1280 x 720") << "projector" << true;
    QTest::newRow("1024 x 768") << "old" << true;
    QTest::newRow("3840 x 2160") << "desk" << false;
}

// The list of keys is taller than a low screen: the box stays on it with OK in view, and its text
// scrolls, down to its last paragraph; where the screen has room the whole text shows at once.
void TestScreenFit::theHelpBoxScrollsOnALowScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, scrolls);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowOn(form, qPrintable(screen)));
    form.RunCommand(CommandTable::Command::Help);
    auto *help = dynamic_cast<HelpWindow *>(form.findChild<QDialog *>(QStringLiteral("KeyHelp")));
    QVERIFY(help && help->isVisible());
    const QRect room = Screen(qPrintable(screen))->availableGeometry();
    QVERIFY2(room.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())));
    QVERIFY(help->rect().contains(help->OkButton->geometry().translated(help->OkButton->parentWidget()->pos())));
    QScrollBar *bar = help->Text->verticalScrollBar();
    QCOMPARE(bar->maximum() > 0, scrolls);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(help->Text));
    // Page Down, as often as the text has pages, reaches its end.
    for (int page = 0; page < 20 && bar->value() < bar->maximum(); ++page)
        QTest::keyClick(help->Text, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(help->Text, Qt::Key_Escape);
    QTRY_VERIFY(!form.findChild<QDialog *>(QStringLiteral("KeyHelp")));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
