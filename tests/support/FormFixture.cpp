/*
 * Builds the application and its main form on the virtual clock, and feeds it input through Qt's
 * event queue. Clicks and keys are queued calls on the application object, so they run when the
 * program next processes messages and not inside the posting call.
 */
#include "FormFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

FormFixture::FormFixture(std::uint32_t startTick) : clock(startTick)
{
    clock.limits.steps = kMostSteps;
    clock.limits.slept = kMostMs;
    application.Initialize();
    application.CreateForm(Form1);
}

FormFixture::~FormFixture()
{
    // An action posted for this window that the run never took must not reach the next test's.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    // A handler such as Driver's refers to an object that ends before the fixture does, so it is
    // dropped before the members go.
    clock.OnSleep = nullptr;
    Form1 = nullptr;
}

void FormFixture::StepEveryMillisecond()
{
    // Each call books the next one a millisecond on, so the chain never runs out by itself.
    clock.At(clock.Slept() + 1, [this] { StepEveryMillisecond(); });
}

void PostAction(std::function<void()> fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void PostClick(TButton *button)
{
    PostAction([button] { button->click(); });
}

void PostClose(TForm *form)
{
    QCoreApplication::postEvent(form, new QCloseEvent);
}

void PostKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    PostAction([window, key, modifiers] {
        // Typed keys go to the control with the focus.
        QWidget *target = QApplication::focusWidget();
        // With no focus, or with the focus in another window, the key goes to the window itself.
        if (!target || target->window() != window)
            target = window;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    });
}

void Settle()
{
    // Handling one event may post another, hence several rounds.
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
}

bool ShowActive(TForm *form)
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

std::uint32_t RedLines(const TForm1 &form)
{
    std::uint32_t mask = 0;
    for (int line = 1; line <= 10; ++line) {
        if (form.ListingLine(Listing::Line(line))->Color() == clRed)
            mask |= 1u << line;
    }
    return mask;
}
