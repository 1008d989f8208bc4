#include "support/FormFixture.h"
#include "StoredLayout.h"
#include "VariablesPanel.h"

#include <QAction>
#include <QApplication>

#include <QFontInfo>
#include <QImage>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>

class TestIdleWindow : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void layout();
    void listing();
    void speedControl();
    void speedKeys_data();
    void speedKeys();
    void speedDraggedWithShiftSnapsToTicks_data();
    void speedDraggedWithShiftSnapsToTicks();
    void tabOrder();
    void tabReachesEveryPart_data();
    void tabReachesEveryPart();
    void listingKeys_data();
    void listingKeys();
};

void TestIdleWindow::window()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QCOMPARE(form.Caption(), QString::fromUtf8(StoredLayout::kCaption));
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.pos(), QPoint(StoredLayout::kLeft, StoredLayout::kTop));
    QCOMPARE(form.size(), QSize(StoredLayout::kClientWidth, StoredLayout::kClientHeight));
    QCOMPARE(form.font().pixelSize(), StoredLayout::kWindowFont);
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(Application->MainForm() == &form);
    // Before any run there is nothing to go back to or to save: the menu offers neither.
    QVERIFY(!form.CommandAction(CommandTable::Command::StepBack)->isEnabled());
    QVERIFY(!form.CommandAction(CommandTable::Command::Save)->isEnabled());
    QVERIFY(form.CommandAction(CommandTable::Command::RunOrPlay)->isEnabled());
}

static QString TextOf(QWidget *widget)
{
    if (auto *label = dynamic_cast<TLabel *>(widget))
        return label->Caption();
    if (auto *button = dynamic_cast<TButton *>(widget))
        return button->Caption();
    if (auto *edit = dynamic_cast<TEdit *>(widget))
        return edit->Text();
    return QString();
}

void TestIdleWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Label1") << "Label1" << true << true << "" << 16 << false;
    QTest::newRow("ListBox1") << "ListBox1" << false << true << "" << 11 << false;
    QTest::newRow("Panel1") << "Panel1" << true << true << "" << 11 << false;
    QTest::newRow("Label2") << "Label2" << true << true << "Zadaj číslo n:" << 16 << false;
    QTest::newRow("Edit1") << "Edit1" << true << true << "24" << 11 << false;
    QTest::newRow("Button2") << "Button2" << true << false << "PAUSE" << 13 << true;
    QTest::newRow("Panel3") << "Panel3" << true << true << "" << 11 << false;
    QTest::newRow("Label17") << "Label17" << true << true << "1500" << 11 << false;
    QTest::newRow("TrackBar1") << "TrackBar1" << true << true << "" << 11 << false;
    QTest::newRow("Button3") << "Button3" << true << true << "RUN" << 13 << true;
    QTest::newRow("Button5") << "Button5" << true << false << "STOP" << 13 << true;
    QTest::newRow("Panel2") << "Panel2" << false << true << "" << 11 << false;
    QTest::newRow("StringGrid1") << "StringGrid1" << false << true << "" << 11 << false;
}

// Each control, found by its name, at rest: shown or hidden, enabled or not, its text and font.
void TestIdleWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);

    FormFixture fixture;
    auto *widget = fixture.form().findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(!widget->isHidden(), visible);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(TextOf(widget), text);
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(fixture.form().findChild<TTimer *>(QStringLiteral("Timer1")));
}

// Every control sits where the stored layout puts it, inside its parent; siblings touch at most
// along a shared edge of one pixel, as the layout was drawn, and never cover each other; every
// text fits its control, except the one label that is sized to its caption.
void TestIdleWindow::layout()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    std::vector<QWidget *> placed;
    for (const StoredLayout::Control &stored : StoredLayout::kControls) {
        auto *widget = form.findChild<QWidget *>(QString::fromLatin1(stored.name));
        QVERIFY2(widget, stored.name);
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(stored.parent));
        if (widget != form.Label18)
            QCOMPARE(widget->geometry(), QRect(stored.left, stored.top, stored.width, stored.height));
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), stored.name);
        placed.push_back(widget);
    }
    for (int line = 1; line <= Listing::kLines; ++line)
        placed.push_back(form.ListingLine(Listing::Line(line)));

    for (std::size_t a = 0; a < placed.size(); ++a) {
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            if (placed[a]->parentWidget() != placed[b]->parentWidget())
                continue;
            const QRect overlap = placed[a]->geometry() & placed[b]->geometry();
            QVERIFY2(overlap.isEmpty() || overlap.width() <= 1 || overlap.height() <= 1,
                     qPrintable(placed[a]->objectName() + u' ' + placed[b]->objectName()));
        }
    }

    for (QWidget *widget : placed) {
        const QString text = TextOf(widget).trimmed();
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(widget->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= widget->width(), qPrintable(widget->objectName()));
        QVERIFY2(metrics.height() <= widget->height(), qPrintable(widget->objectName()));
    }
}

// Each line is a plain 16 px label under its name, one below the other, with the stored caption's
// blanks; its visible text fits, and the trailing blanks only widen the bar.
void TestIdleWindow::listing()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    for (int line = 1; line <= Listing::kLines; ++line) {
        TLabel *label = form.ListingLine(Listing::Line(line));
        const StoredLayout::ListingText &stored = StoredLayout::kListing[std::size_t(line - 1)];
        QCOMPARE(label->objectName(), QStringLiteral("Label%1").arg(line + 2));
        QCOMPARE(label, form.Panel2->findChild<TLabel *>(label->objectName()));
        QCOMPARE(label->Caption(), QString(stored.blanksBefore, u' ') + QString::fromLatin1(stored.text)
                                       + QString(stored.blanksAfter, u' '));
        QCOMPARE(label->geometry(), QRect(StoredLayout::kListingLeft, StoredLayout::kListingTop + StoredLayout::kListingPitch * (line - 1),
                                          stored.width, StoredLayout::kListingHeight));
        QCOMPARE(label->font().pixelSize(), 16);
        QCOMPARE(label->Color(), clBtnFace);
    }
}

void TestIdleWindow::speedControl()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QCOMPARE(form.TrackBar1->Min(), 0);
    QCOMPARE(form.TrackBar1->Max(), 3000);
    QCOMPARE(form.TrackBar1->Position(), 1500);
    QCOMPARE(form.TrackBar1->Frequency(), 250);
    QCOMPARE(form.TrackBar1->PageSize(), 100);
    QCOMPARE(form.TrackBar1->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("1500"));
    QCOMPARE(form.Label17->alignment(), Qt::AlignCenter);
    QVERIFY(form.Label17->wordWrap());
    QCOMPARE(form.Label18->Caption(), QStringLiteral("Rýchlosť v milisekundách (0 - 3000)"));
    QVERIFY(form.Label18->Width() >= QFontMetrics(form.Label18->font()).horizontalAdvance(form.Label18->Caption()));

    // The label follows the slider, whoever moves it.
    form.TrackBar1->SetPosition(251);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("251"));
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("0"));
}

void TestIdleWindow::speedKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;

    QTest::newRow("right arrow: one") << 1500 << int(Qt::Key_Right) << none << 1501;
    QTest::newRow("left arrow: one") << 1500 << int(Qt::Key_Left) << none << 1499;
    QTest::newRow("up arrow: one") << 1500 << int(Qt::Key_Up) << none << 1501;
    QTest::newRow("down arrow: one") << 1500 << int(Qt::Key_Down) << none << 1499;
    QTest::newRow("Ctrl+right: ten") << 1500 << int(Qt::Key_Right) << ctrl << 1510;
    QTest::newRow("Ctrl+left: ten") << 1500 << int(Qt::Key_Left) << ctrl << 1490;
    QTest::newRow("Ctrl+up: ten") << 1500 << int(Qt::Key_Up) << ctrl << 1510;
    QTest::newRow("Ctrl+down: ten") << 1500 << int(Qt::Key_Down) << ctrl << 1490;
    QTest::newRow("Ctrl+left near the minimum stops there") << 4 << int(Qt::Key_Left) << ctrl << 0;
    QTest::newRow("page up: a hundred") << 1500 << int(Qt::Key_PageUp) << none << 1600;
    QTest::newRow("page down: a hundred") << 1500 << int(Qt::Key_PageDown) << none << 1400;
    QTest::newRow("page up near the maximum stops there") << 2950 << int(Qt::Key_PageUp) << none << 3000;
}

// Each key on the window's slider, the label following it.
void TestIdleWindow::speedKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(start);
    // A Ctrl step first, so the row after it shows that the plain arrows are not left changed.
    QTest::keyClick(form.TrackBar1, Qt::Key_Right, Qt::ControlModifier);
    form.TrackBar1->SetPosition(start);
    QTest::keyClick(form.TrackBar1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.TrackBar1->Position(), expected);
    QCOMPARE(form.Label17->Caption(), QString::number(expected));
}

void TestIdleWindow::speedDraggedWithShiftSnapsToTicks_data()
{
    QTest::addColumn<int>("pixels"); // how far the handle is dragged, to the right
    QTest::newRow("a little to the right") << 23;
    QTest::newRow("further to the right") << 71;
    QTest::newRow("to the left") << -41;
    QTest::newRow("past the right end") << 2000;
}

// The handle dragged with Shift held lands on the tick nearest to where it lands without.
void TestIdleWindow::speedDraggedWithShiftSnapsToTicks()
{
    QFETCH(int, pixels);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    TTrackBar &bar = *form.TrackBar1;
    const auto drag = [&](Qt::KeyboardModifiers modifiers) {
        bar.SetPosition(1500);
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.tickPosition = bar.tickPosition();
        option.tickInterval = bar.tickInterval();
        const QPoint handle = bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar).center();
        const QPoint to = handle + QPoint(pixels, 0);
        QMouseEvent press(QEvent::MouseButtonPress, handle, bar.mapToGlobal(handle), Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&bar, &press);
        QMouseEvent move(QEvent::MouseMove, to, bar.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&bar, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, bar.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(&bar, &release);
        return bar.Position();
    };
    const int plain = drag(Qt::NoModifier);
    QVERIFY2(plain != 1500, "the drag did not move the handle");
    const int snapped = drag(Qt::ShiftModifier);
    QCOMPARE(snapped, std::min(3000, (plain + 125) / 250 * 250));
    QCOMPARE(form.Label17->Caption(), QString::number(snapped));
    QCOMPARE(drag(Qt::NoModifier), plain); // without Shift, as before
}

void TestIdleWindow::tabOrder()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    const std::vector<QWidget *> chain = {form.ListBox1, form.Edit1,  form.Button2,     form.TrackBar1, form.Button3,
                                          form.Button5,  form.Panel2, form.Variables(), form.StringGrid1};
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        QWidget *next = chain[k]->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, chain[k + 1]);
    }
}

namespace {

// The names of the controls Tab (or Shift+Tab) gives the focus to, from the number field on,
// until it is back there.
QStringList TabRound(TForm1 &form, Qt::KeyboardModifiers modifiers)
{
    form.Edit1->setFocus();
    QStringList reached;
    for (int k = 0; k < 20; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus == form.Edit1)
            break;
        reached << focus->objectName();
    }
    return reached;
}

// The listing line framed as the keys' line (the window's text colour just left of the line's
// bar, where nothing else is drawn); 0 for none.
int FramedListingLine(TForm1 &form)
{
    const QImage panel = form.Panel2->grab().toImage();
    const QRgb ink = form.palette().color(QPalette::WindowText).rgb();
    for (int line = 1; line <= Listing::kLines; ++line) {
        const QRect bar = form.ListingLine(Listing::Line(line))->geometry();
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            if (panel.pixel(bar.left() - 1, y) == ink)
                return line;
        }
    }
    return 0;
}

} // namespace

void TestIdleWindow::tabReachesEveryPart_data()
{
    QTest::addColumn<bool>("teaching");
    QTest::addColumn<bool>("afterRun");
    QTest::addColumn<QStringList>("reached"); // after the number field, in order
    // The buttons that cannot act while the window is idle (PAUSE, STOP) are passed over.
    QTest::newRow("classic, before a run") << false << false << QStringList{"TrackBar1", "Button3"};
    QTest::newRow("classic, after a run")
        << false << true << QStringList{"TrackBar1", "Button3", "Panel2", "StringGrid1", "ListBox1"};
    QTest::newRow("teaching, before a run")
        << true << false << QStringList{"TrackBar1", "Button3", "Panel2", "PanelVariables"};
    QTest::newRow("teaching, after a run")
        << true << true
        << QStringList{"TrackBar1", "Button3", "Panel2", "PanelVariables", "StringGrid1", "ListBox1"};
}

// Tab from the number field reaches the slider, the buttons, the listing, the variables, the grid
// and the list, and comes back; Shift+Tab goes the same way back.
void TestIdleWindow::tabReachesEveryPart()
{
    QFETCH(bool, teaching);
    QFETCH(bool, afterRun);
    QFETCH(QStringList, reached);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(teaching);
    if (afterRun) {
        form.TrackBar1->SetPosition(0);
        form.Edit1->SetText(QStringLiteral("12"));
        form.Button3->click();
        QVERIFY(form.Run().IsIdle());
    }
    QCOMPARE(TabRound(form, Qt::NoModifier), reached);
    QStringList back = reached;
    std::reverse(back.begin(), back.end());
    QCOMPARE(TabRound(form, Qt::ShiftModifier), back);
}

void TestIdleWindow::listingKeys_data()
{
    QTest::addColumn<bool>("teaching");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cursor");          // the line the keys end on
    QTest::addColumn<QList<int>>("breakpoints"); // the lines with a breakpoint then
    const int up = Qt::Key_Up, down = Qt::Key_Down, space = Qt::Key_Space;
    for (bool teaching : {false, true}) {
        const char *view = teaching ? "teaching" : "classic";
        QTest::addRow("%s: Space on the first line", view) << teaching << QList<int>{space} << 1 << QList<int>{1};
        QTest::addRow("%s: Down to line 7, Space", view)
            << teaching << QList<int>{down, down, down, down, down, down, space} << 7 << QList<int>{7};
        QTest::addRow("%s: Space twice takes it off", view)
            << teaching << QList<int>{down, down, space, space} << 3 << QList<int>{};
        QTest::addRow("%s: Up stops at line 1", view) << teaching << QList<int>{down, up, up, up, space} << 1
                                                      << QList<int>{1};
        QTest::addRow("%s: End, Space, Home, Space", view)
            << teaching << QList<int>{int(Qt::Key_End), space, int(Qt::Key_Home), space} << 1 << QList<int>{1, 10};
        QTest::addRow("%s: Down stops at line 10", view)
            << teaching << QList<int>(14, down) + QList<int>{space, up, space} << 9 << QList<int>{9, 10};
    }
}

// With the focus on the listing the arrows move along its lines and Space sets or clears the
// breakpoint of the line they are on, as a click on it does.
void TestIdleWindow::listingKeys()
{
    QFETCH(bool, teaching);
    QFETCH(QList<int>, keys);
    QFETCH(int, cursor);
    QFETCH(QList<int>, breakpoints);
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.SetTeachingView(teaching);
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("5"));
    form.Button3->click();
    QCOMPARE(FramedListingLine(form), 0);
    form.Edit1->setFocus();
    for (int k = 0; k < 10 && QApplication::focusWidget() != form.Panel2; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Panel2);
    QCOMPARE(FramedListingLine(form), 1);
    for (int key : keys)
        QTest::keyClick(form.Panel2, Qt::Key(key));
    Settle();
    QCOMPARE(int(form.ListingCursor()), cursor);
    QCOMPARE(FramedListingLine(form), cursor);
    QList<int> set;
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (form.Run().HasBreakpoint(Listing::Line(line)))
            set << line;
    }
    QCOMPARE(set, breakpoints);
    // The keys that are no listing's go on to the window: F6 still switches the view.
    QTest::keyClick(form.Panel2, Qt::Key_F6);
    QCOMPARE(form.TeachingView(), !teaching);
}

QTEST_MAIN(TestIdleWindow)
#include "tst_idlewindow.moc"
