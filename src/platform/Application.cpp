#include "Application.h"

#include "Clock.h"
#include "DialogZoom.h"
#include "Form.h"
#include "SysUtils.h"
#include "Timer.h"
#include "ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

TApplication *Application = nullptr;

namespace {

const QEvent::Type QuitMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    // The window stays shown after a close until the program ends; Qt must not end anything itself.
    QApplication::setQuitOnLastWindowClosed(false);
    // The classic look the layout was drawn for; it also paints far cheaper than Fusion, which
    // matters when the grid's scroll bar repaints at every added row.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new ZoomStyle(classic));
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm *created = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_)
        mainForm_ = created;
    created->DoCreate();
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->show();
    while (!terminated_)
        HandleMessages();
    forms_.clear();
    mainForm_ = nullptr;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FireDueTimers();
}

void TApplication::HandleMessages(std::optional<std::uint32_t> until)
{
    const std::uint32_t now = GetTickCount();
    std::optional<std::uint32_t> wakeAt = until;
    if (const std::optional<std::uint32_t> toTick = MsToNextTick(now)) {
        const std::uint32_t tickAt = now + *toTick;
        // The earlier of the two, told apart by their distance from now across the wrap.
        if (!wakeAt || static_cast<std::int32_t>(tickAt - *wakeAt) < 0)
            wakeAt = tickAt;
    }
    AwaitMessage(wakeAt);
    FireDueTimers();
}

void TApplication::Terminate()
{
    QCoreApplication::postEvent(this, new QEvent(QuitMessage));
}

void TApplication::customEvent(QEvent *event)
{
    if (event->type() == QuitMessage)
        terminated_ = true;
}

QString TApplication::Title() const
{
    return TitleFromPath(QCoreApplication::applicationFilePath());
}

QString TApplication::TitleFromPath(const QString &programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::MessageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    DialogZoom::Apply(box, mainForm_);
    box.exec();
}

void TApplication::Dispatch(const std::function<void()> &handler)
{
    ++dispatchDepth_;
    try {
        handler();
    } catch (const std::exception &error) {
        HandleException(error);
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    --dispatchDepth_;
}

void TApplication::HandleException(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        ShowException(own->Message());
    else
        ShowException(QString::fromUtf8(error.what()));
}

void TApplication::ShowException(const QString &message)
{
    QString text = message;
    if (!text.endsWith(u'.'))
        text += u'.';
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok);
    // Never rich text: the message may quote what the user typed, tags and all.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    DialogZoom::Apply(box, mainForm_);
    box.exec();
}

void TApplication::AddTimer(TTimer *timer)
{
    timers_.push_back(timer);
}

void TApplication::RemoveTimer(TTimer *timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

std::optional<std::uint32_t> TApplication::MsToNextTick(std::uint32_t now) const
{
    std::optional<std::uint32_t> earliest;
    for (const TTimer *timer : timers_) {
        const std::optional<std::uint32_t> toTick = timer->MsToTick(now);
        if (toTick && (!earliest || *toTick < *earliest))
            earliest = toTick;
    }
    return earliest;
}

void TApplication::FireDueTimers()
{
    // A handler may add or remove timers, so walk a copy and check each is still registered.
    const std::vector<TTimer *> snapshot = timers_;
    for (TTimer *timer : snapshot) {
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end())
            timer->FireIfDue();
    }
}
