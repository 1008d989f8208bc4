// The teaching view in full screen, laid out for the screen: the rule on its own, then the window on
// screens of 1920 x 1080 and 1024 x 768 (offscreen here; run under Xvfb by
// realwindow/classroomlayout-test.sh, one screen at a time), then the way back to the layout before.
#include "support/Driver.h"
#include "support/FormFixture.h"

#include "ClassroomLayout.h"
#include "CommandTable.h"
#include "QuestionPanel.h"
#include "StoredLayout.h"
#include "VariablesPanel.h"
#include "Zoom.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(QList<CommandTable::Command>)

namespace {

using Command = CommandTable::Command;

// The longest run of rows of a screen this high that none of the spans [top, bottom) covers.
int LongestGap(int height, const std::vector<std::pair<int, int>> &spans)
{
    std::vector<bool> covered(std::size_t(std::max(0, height)), false);
    for (const auto &[top, bottom] : spans) {
        for (int y = std::max(0, top); y < std::min(height, bottom); ++y)
            covered[std::size_t(y)] = true;
    }
    int longest = 0;
    int run = 0;
    for (bool c : covered) {
        run = c ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

QScreen *ScreenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == size)
            return screen;
    }
    return nullptr;
}

// The pixel height the label's caption is drawn in, as the font machinery resolves it.
int DrawnPixels(const TLabel *label)
{
    return QFontInfo(label->CaptionFont()).pixelSize();
}

// Every widget of the window: where it is, whether it shows, its font, in one line each.
QStringList Snapshot(TForm1 &form)
{
    QStringList lines;
    lines << QStringLiteral("form %1 zoom %2").arg(form.Zoom()).arg(form.FullScreen());
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        // Qt's own parts that are hidden keep whatever size they last had: not the layout's.
        const bool qtsOwn = widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"));
        if (widget->isWindow() || (qtsOwn && !widget->isVisibleTo(&form)))
            continue;
        const QRect g = widget->geometry();
        QString font = QString::number(widget->font().pixelSize());
        if (const auto *label = dynamic_cast<const TLabel *>(widget))
            font += QStringLiteral("/%1 wrap %2").arg(label->CaptionFont().pixelSize()).arg(label->wordWrap());
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 font %8")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), font);
    }
    if (form.ListBox1)
        lines << QStringLiteral("list items %1").arg(form.ListBox1->ShownItemHeight());
    return lines;
}

// The snapshot once the window has stopped changing. Qt lays a scroll area's bars out from events it
// posts to itself; a slow machine (the sanitizers) may not have handled them all after a short wait,
// and a look then sees a scroll bar half laid out.
QStringList SettledSnapshot(TForm1 &form)
{
    QStringList last = Snapshot(form);
    for (int look = 0; look < 100; ++look) {
        QTest::qWait(100);
        QStringList now = Snapshot(form);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// The most rows one below the other of the window's picture that are all its background.
int EmptyBandInPicture(TForm1 &form)
{
    const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = form.palette().color(QPalette::Window).rgb();
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        if (std::any_of(row, row + picture.width(), [&](QRgb pixel) { return pixel != background; }))
            drawn.emplace_back(y, y + 1);
    }
    return LongestGap(picture.height(), drawn);
}

} // namespace

class TestClassroomLayout : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void fullScreenTeaching_data();
    void fullScreenTeaching();
    void theLayoutBeforeComesBack_data();
    void theLayoutBeforeComesBack();
};

void TestClassroomLayout::rule_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("large"); // the least pixel height of the listing, narrator and question
    QTest::addColumn<int>("small"); // of the variables, grid, list and score
    // The two a classroom has, read from 8 m; the others are laid out by the same rule.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 40 << 32;
    QTest::newRow("1024x768") << QSize(1024, 768) << 28 << 22;
    QTest::newRow("1366x768") << QSize(1366, 768) << 28 << 22;
    QTest::newRow("1280x720") << QSize(1280, 720) << 24 << 19;
    QTest::newRow("1280x1024, 5:4") << QSize(1280, 1024) << 28 << 22;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 80 << 64;
    QTest::newRow("2560x1080, wide") << QSize(2560, 1080) << 40 << 32;
    QTest::newRow("800x600") << QSize(800, 600) << 20 << 16;
}

void TestClassroomLayout::rule()
{
    QFETCH(QSize, screen);
    QFETCH(int, large);
    QFETCH(int, small);
    const ClassroomLayout::Plan plan = ClassroomLayout::ForScreen(screen);
    QVERIFY2(plan.large >= large, qPrintable(QString::number(plan.large)));
    QVERIFY2(plan.small >= small, qPrintable(QString::number(plan.small)));
    // The fonts as the zoom shows them: the listing's stored 16 px, the others' stored heights.
    QVERIFY(Zoom::Scale(StoredLayout::kLargeFont, plan.zoom) >= plan.large);
    QVERIFY(Zoom::Scale(ClassroomLayout::StoredFont(plan.large, plan.zoom), plan.zoom) >= plan.large);
    QVERIFY(Zoom::Scale(ClassroomLayout::StoredFont(plan.small, plan.zoom), plan.zoom) >= plan.small);
    // The controls' panel at a zoom of its own, smaller than the rest.
    QVERIFY(plan.controlsZoom > 0 && plan.controlsZoom <= plan.zoom);

    const std::vector<std::pair<const char *, QRect>> parts = {
        {"listing", plan.listing}, {"controls", plan.controls}, {"variables", plan.variables},
        {"list", plan.list},       {"narrator", plan.narrator}, {"questions", plan.questions},
        {"grid", plan.grid}};
    const QRect whole(QPoint(), screen);
    std::vector<std::pair<int, int>> spans;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const auto &[name, rect] = parts[k];
        QVERIFY2(!rect.isEmpty() && whole.contains(rect), name);
        for (std::size_t j = k + 1; j < parts.size(); ++j)
            QVERIFY2(!rect.intersects(parts[j].second), qPrintable(QStringLiteral("%1 and %2").arg(name, parts[j].first)));
        spans.emplace_back(rect.top(), rect.bottom() + 1);
    }
    QVERIFY2(LongestGap(screen.height(), spans) <= screen.height() / 10,
             qPrintable(QString::number(LongestGap(screen.height(), spans))));
    // Across too: no column of the screen is left empty for more than a tenth of its width.
    std::vector<std::pair<int, int>> across;
    for (const auto &part : parts)
        across.emplace_back(part.second.left(), part.second.right() + 1);
    QVERIFY(LongestGap(screen.width(), across) <= screen.width() / 10);
    // Room enough for what each part shows: a grid row and the title, three list items, the
    // question's two lines and its choices.
    QVERIFY(plan.grid.height() >= 3 * plan.small * 3 / 2);
    QVERIFY(plan.list.height() >= 2 * plan.small);
    QVERIFY(plan.questions.height() >= 3 * plan.large);
    QVERIFY(plan.narrator.height() >= 2 * plan.large);
}

void TestClassroomLayout::fullScreenTeaching_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("small");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 40 << 32;
    QTest::newRow("1024x768") << QSize(1024, 768) << 28 << 22;
}

// In full screen with the teaching view and a question asked: each part's text at least as large
// as the back row needs, no part outside the screen or over another, and no empty band across the
// window taller than a tenth of the screen, by the parts' places and in the window's picture.
void TestClassroomLayout::fullScreenTeaching()
{
    QFETCH(QSize, screen);
    QFETCH(int, large);
    QFETCH(int, small);
    QScreen *shown = ScreenOfSize(screen);
    if (!shown)
        QSKIP("no screen of this size here");
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.move(shown->geometry().topLeft() + QPoint(10, 10));
    QVERIFY(ShowActive(&form));
    QTRY_VERIFY(form.screen() == shown);
    form.RunCommand(Command::TeachingView);
    form.RunCommand(Command::Questions);
    form.RunCommand(Command::FullScreen);
    QTRY_COMPARE(form.geometry(), shown->geometry());
    form.TrackBar1->SetPosition(0);

    QStringList measured;
    int asked = 0;
    Driver driver(fixture);
    const auto measure = [&] {
        ++asked;
        QCoreApplication::processEvents();
        const auto atLeast = [&](const QString &what, int pixels, int least) {
            if (pixels < least)
                measured << QStringLiteral("%1: %2 px, less than %3").arg(what).arg(pixels).arg(least);
        };
        for (int line = 1; line <= Listing::kLines; ++line)
            atLeast(QStringLiteral("listing line %1").arg(line), DrawnPixels(form.ListingLine(Listing::Line(line))),
                    large);
        atLeast(QStringLiteral("narrator"), DrawnPixels(form.Label1), large);
        QuestionPanel &questions = *form.Questions();
        atLeast(QStringLiteral("question"), DrawnPixels(questions.QuestionLabel), large);
        for (QWidget *choice : questions.findChildren<QWidget *>()) {
            if (choice->isVisibleTo(&questions) && choice != questions.ScoreLabel)
                atLeast(QStringLiteral("choice %1").arg(choice->objectName()), QFontInfo(choice->font()).pixelSize(),
                        large);
        }
        atLeast(QStringLiteral("score"), DrawnPixels(questions.ScoreLabel), small);
        // Every choice, Skip and the score within the panel: none cut at its edge.
        for (QWidget *part : questions.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisibleTo(&questions) && !questions.rect().contains(part->geometry()))
                measured << QStringLiteral("%1 past the question panel's edge").arg(part->objectName());
        }
        for (TLabel *variable : form.Variables()->findChildren<TLabel *>())
            atLeast(QStringLiteral("variables %1").arg(variable->objectName()), DrawnPixels(variable), small);
        atLeast(QStringLiteral("grid"), QFontInfo(form.StringGrid1->font()).pixelSize(), small);
        atLeast(QStringLiteral("list"), QFontInfo(form.ListBox1->font()).pixelSize(), small);
        if (form.ListBox1->ShownItemHeight() < small)
            measured << QStringLiteral("list items %1 px high").arg(form.ListBox1->ShownItemHeight());

        // The parts' places in the window.
        const std::vector<QWidget *> parts = {form.Panel1, form.Panel2, form.Label1, form.Variables(),
                                              form.StringGrid1, form.ListBox1, form.Questions()};
        std::vector<std::pair<int, int>> spans;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const QRect at = parts[k]->geometry();
            if (!parts[k]->isVisible())
                measured << parts[k]->objectName() + QStringLiteral(" hidden");
            if (!form.rect().contains(at))
                measured << parts[k]->objectName() + QStringLiteral(" off the screen");
            for (std::size_t j = k + 1; j < parts.size(); ++j) {
                if (at.intersects(parts[j]->geometry()))
                    measured << parts[k]->objectName() + QStringLiteral(" over ") + parts[j]->objectName();
            }
            spans.emplace_back(at.top(), at.bottom() + 1);
        }
        const int tenth = screen.height() / 10;
        if (LongestGap(form.height(), spans) > tenth)
            measured << QStringLiteral("an empty band of %1 rows").arg(LongestGap(form.height(), spans));
        if (EmptyBandInPicture(form) > tenth)
            measured << QStringLiteral("an empty band of %1 rows in the picture").arg(EmptyBandInPicture(form));
        // The grid shows fewer rows, the step's in view.
        if (!form.StringGrid1->RowInView(form.StringGrid1->MarkedRow()))
            measured << QStringLiteral("the step's row out of view");
    };
    // Two questions skipped (Esc), then F9 lets the run end without questions.
    const auto asking = [&] { return form.Run().Asking(); };
    driver.When(asking, [&] { measure(); form.RunCommand(Command::SkipQuestion); })
        .When(asking, [&] { measure(); form.RunCommand(Command::SkipQuestion); })
        .When(asking, [&] { measure(); form.RunCommand(Command::RunOrPlay); });
    // Before the first run the grid and the list show empty: no band is bare then either.
    QCoreApplication::processEvents();
    QVERIFY(form.StringGrid1->isVisible() && form.ListBox1->isVisible());
    QVERIFY2(EmptyBandInPicture(form) <= screen.height() / 10, qPrintable(QString::number(EmptyBandInPicture(form))));
    form.RunCommand(Command::RunOrPlay);
    QVERIFY(driver.Done());
    QCOMPARE(asked, 3);
    QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral("; "))));
    QVERIFY(form.FullScreen());
}

void TestClassroomLayout::theLayoutBeforeComesBack_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<Command>>("before");  // keys to the layout held against
    QTest::addColumn<QList<Command>>("through"); // keys through the full-screen teaching layout and back
    const QList<Command> none;
    // On 1024 x 768 the window is shown below 100 % (91 %), and leaving full screen there has it at
    // 92 % in this offscreen test already without the teaching view: windowed rows on full HD.
    QTest::addRow("fullhd: before any run, windowed teaching, F11 twice")
        << "fullhd:norun" << QList<Command>{Command::TeachingView}
        << QList<Command>{Command::FullScreen, Command::FullScreen};
    QTest::addRow("old: before any run, full-screen classic, F6 twice")
        << "old:norun" << QList<Command>{Command::FullScreen}
        << QList<Command>{Command::TeachingView, Command::TeachingView};
    QTest::addRow("fullhd: windowed classic, F11 twice")
        << "fullhd" << none << QList<Command>{Command::FullScreen, Command::FullScreen};
    QTest::addRow("fullhd: windowed teaching, F11 twice")
        << "fullhd" << QList<Command>{Command::TeachingView} << QList<Command>{Command::FullScreen, Command::FullScreen};
    QTest::addRow("fullhd: windowed classic, F6 F11 F6 F11")
        << "fullhd" << none
        << QList<Command>{Command::TeachingView, Command::FullScreen, Command::TeachingView, Command::FullScreen};
    QTest::addRow("fullhd: windowed classic, F11 F6 Esc F6")
        << "fullhd" << none
        << QList<Command>{Command::FullScreen, Command::TeachingView, Command::SkipQuestion, Command::TeachingView};
    QTest::addRow("fullhd: windowed teaching with questions, F11 F7 F7 F11")
        << "fullhd" << QList<Command>{Command::TeachingView, Command::Questions}
        << QList<Command>{Command::FullScreen, Command::Questions, Command::Questions, Command::FullScreen};
    for (const char *screen : {"fullhd", "old"}) {
        QTest::addRow("%s: full-screen classic, F6 twice", screen)
            << QString::fromLatin1(screen) << QList<Command>{Command::FullScreen}
            << QList<Command>{Command::TeachingView, Command::TeachingView};
        QTest::addRow("%s: full-screen classic, F6 F7 F7 F6", screen)
            << QString::fromLatin1(screen) << QList<Command>{Command::FullScreen}
            << QList<Command>{Command::TeachingView, Command::Questions, Command::Questions, Command::TeachingView};
    }
}

void TestClassroomLayout::theLayoutBeforeComesBack()
{
    QFETCH(QString, screen);
    QFETCH(QList<Command>, before);
    QFETCH(QList<Command>, through);
    const bool run = !screen.endsWith(QLatin1String(":norun"));
    screen = screen.section(u':', 0, 0);
    QScreen *shown = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == screen)
            shown = s;
    }
    if (!shown)
        QSKIP("the offscreen screens are not here");
    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.move(shown->geometry().topLeft() + QPoint(10, 10));
    QVERIFY(ShowActive(&form));
    QTRY_VERIFY(form.screen() == shown);
    // A run first, so the grid and the list show; or none, and they stay hidden.
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("30"));
    if (run) {
        // The run ends first: rows still coming would change the grid's scroll bar between the looks.
        form.RunCommand(Command::RunOrPlay);
        QTRY_VERIFY_WITH_TIMEOUT(form.Run().IsIdle(), 60000);
    }
    for (Command command : before)
        form.RunCommand(command);
    const QStringList expected = SettledSnapshot(form);
    bool sawClassroom = false;
    for (Command command : through) {
        form.RunCommand(command);
        QTest::qWait(50);
        if (form.FullScreen() && form.TeachingView()) {
            sawClassroom = true;
            // Every part shows, before a run too.
            QVERIFY(form.StringGrid1->isVisible() && form.ListBox1->isVisible() && form.Panel2->isVisible());
        }
    }
    QCOMPARE(sawClassroom, through.count(Command::TeachingView) > 0 || before.contains(Command::TeachingView));
    const QStringList now = SettledSnapshot(form);
    for (qsizetype k = 0; k < std::min(now.size(), expected.size()); ++k)
        QCOMPARE(now[k], expected[k]);
    QCOMPARE(now.size(), expected.size());
}

QTEST_MAIN(TestClassroomLayout)
#include "tst_classroomlayout.moc"
