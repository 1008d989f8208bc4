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
// Its client size and font are the stored ones, shown at the form's zoom like its controls'.
class TForm : public QWidget, public Zoomable
{
public:
    TForm();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int ClientWidth() const { return clientSize_.width(); }
    int ClientHeight() const { return clientSize_.height(); }
    void SetPlacement(int left, int top, int clientWidth, int clientHeight);
    // A new stored client size, shown at the form's zoom; the place stays.
    void SetClientSize(int clientWidth, int clientHeight);
    void SetFont(const QFont &font);

    // Shows the form and every control on it at percent of the stored layout, one of Zoom::Steps;
    // the window's client size follows. Raises an Exception for any other value.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // The zoom as the user chose it (the zoom keys): OnZoom follows a change.
    void ZoomByKey(int percent);

    void ApplyZoom(int percent) override { SetZoom(percent); }
    int ZoomPercent() const override { return zoom_; }
    QFont StoredFont() const override { return font_; }

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    // After the zoom keys changed the zoom.
    TNotifyEvent OnZoom;

    // Runs OnClose with the close action; unless the handler sets caNone, the main form asks the
    // application to terminate and any other form hides.
    void Close();

    // Called by the application once every control exists.
    void DoCreate();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QSize clientSize_;
    QFont font_;
    int zoom_ = Zoom::Stored;
};
