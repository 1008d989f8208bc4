#include "Application.h"

#include "Clock.h"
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
    while (!terminated_) {
        if (AnyTimerEnabled()) {
            // A timer is due by the clock, not by a Qt event: poll as a wait does.
            ProcessMessages();
            Sleep(1);
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    forms_.clear();
    mainForm_ = nullptr;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    box.setWindowModality(Qt::ApplicationModal);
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
    box.setWindowModality(Qt::ApplicationModal);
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

bool TApplication::AnyTimerEnabled() const
{
    return std::any_of(timers_.begin(), timers_.end(), [](const TTimer *timer) { return timer->Enabled(); });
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
