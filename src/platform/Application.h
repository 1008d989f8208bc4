#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TForm;
class TTimer;

// The application object: the forms it owns, the message loop and the termination flag, the error
// box for exceptions that leave an event handler, and the timers. Create one after QApplication;
// while it lives, the global Application points at it.
class TApplication : public QObject
{
public:
    TApplication();
    ~TApplication() override;

    void Initialize();

    // Creates the form, stores it in reference, runs its OnCreate once every control exists, and
    // makes the first form created the main form.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and takes and dispatches messages until the terminated flag is set,
    // then frees the forms.
    void Run();

    // Dispatches every pending message once and fires the timers that are due. A quit message is
    // not dispatched: it only sets the terminated flag.
    void ProcessMessages();
    // As ProcessMessages, but when no message is pending it first blocks until one arrives, a
    // timer is due or the tick counter reaches until, whichever comes first; without until, only
    // a message or a timer ends the wait.
    void HandleMessages(std::optional<std::uint32_t> until = std::nullopt);

    // Posts the quit message; whichever message pump takes it sets the terminated flag.
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm *MainForm() const { return mainForm_; }

    // The program file's name without folder and extension, the first character as stored and the
    // rest in lower case.
    QString Title() const;
    static QString TitleFromPath(const QString &programPath);

    // A modal box with one OK button and no icon; the application's windows are disabled meanwhile.
    void MessageBox(const QString &text, const QString &caption);

    // Runs an event handler; an exception that leaves it is shown in the error box and the message
    // loop goes on. Every event of the class library comes through here.
    void Dispatch(const std::function<void()> &handler);
    // How many handlers are running now, one inside the other.
    int DispatchDepth() const { return dispatchDepth_; }

    void HandleException(const std::exception &error);
    void ShowException(const QString &message);

    // Timers register themselves; ProcessMessages and HandleMessages fire them when due.
    void AddTimer(TTimer *timer);
    void RemoveTimer(TTimer *timer);

protected:
    void customEvent(QEvent *event) override;

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    void FireDueTimers();
    // Milliseconds from now until the earliest timer tick; none when no timer can tick.
    std::optional<std::uint32_t> MsToNextTick(std::uint32_t now) const;

    std::vector<std::unique_ptr<TForm>> forms_;
    std::vector<TTimer *> timers_;
    TForm *mainForm_ = nullptr;
    bool terminated_ = false;
    int dispatchDepth_ = 0;
};

extern TApplication *Application;
