#pragma once

#include "Control.h"

#include <QString>
#include <QWidget>

#include <functional>

enum TCloseAction { caNone, caHide };

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;

// A top-level window. Closing it (close box, system menu, window manager) runs the close sequence
// of Close(); the window itself stays shown, because the main form's close only asks the
// application to terminate, and the program ends when control is back in the main loop.
class TForm : public QWidget
{
public:
    TForm();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetPlacement(int left, int top, int clientWidth, int clientHeight);

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

    // Runs OnClose with the close action; unless the handler sets caNone, the main form asks the
    // application to terminate and any other form hides.
    void Close();

    // Called by the application once every control exists.
    void DoCreate();

protected:
    void closeEvent(QCloseEvent *event) override;
};
