#pragma once

#include "Control.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QShortcut;

enum TCloseAction { caNone, caHide };

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;

// A top-level window. Closing it (close box, system menu, window manager) runs the close sequence
// of Close(); the window itself stays shown, because the main form's close only asks the
// application to terminate, and the program ends when control is back in the main loop.
// Its client size and font are the stored ones, shown at the form's zoom like its controls'.
// The whole window, frame included, stays inside the available area of its screen: at show, at
// every zoom, and when the screen or its area changes.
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
    // A new stored client size, shown at the form's zoom; the place stays. In full screen the
    // window keeps the screen, and the layout takes the factor that fits the new size there.
    void SetClientSize(int clientWidth, int clientHeight);
    void SetFont(const QFont &font);

    // Asks for percent of the stored layout, one of Zoom::Steps, and raises an Exception for any
    // other value. The form and every control on it are shown at the largest step up to percent
    // at which the window fits its screen (below the steps when not even 100 % fits); the
    // window's client size follows, and it moves the least that keeps it on the screen.
    void SetZoom(int percent);
    // The factor in use, in percent: a step, or what fits a small screen or the full screen.
    int Zoom() const { return zoom_; }
    // The zoom as the user chose it (the zoom keys): a step up that does not fit the screen takes
    // the largest that does, nothing changes in full screen, and OnZoom follows a change.
    void ZoomByKey(int percent);
    // Ctrl with the key marked 0 returns to 100 % whatever that key gives on the layout (é on the
    // Slovak and Czech ones), whichever control of the window has the focus.
    void WatchZeroKey();

    // Full screen: the stored layout at the largest factor that fits the screen, centred on the
    // window's background, unless the form lays itself out for the screen (FullScreenZoom).
    // Leaving it (also by Esc, when no box of the window is open) gives the window back its place,
    // zoom and stored layout.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }
    // A box of the window is open (help, error, a dialog): Esc is the box's, not the window's.
    bool HasOpenBox() const;

    void ApplyZoom(int percent) override { SetZoom(percent); }
    int ZoomPercent() const override { return zoom_; }
    QFont StoredFont() const override { return font_; }
    QPoint ChildOrigin() const override { return origin_; }

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    // After the zoom keys changed the zoom.
    TNotifyEvent OnZoom;
    // After full screen was turned on or off.
    TNotifyEvent OnFullScreen;

    // Runs OnClose with the close action; unless the handler sets caNone, the main form asks the
    // application to terminate and any other form hides.
    void Close();

    // Called by the application once every control exists.
    void DoCreate();

protected:
    // A form that lays itself out for the screen's shape in full screen: the zoom to show it at on
    // a screen of this size, or none for the stored layout scaled to fit. ArrangeFullScreen then
    // places the controls, and ArrangeStored puts them back before the stored layout shows again.
    virtual std::optional<int> FullScreenZoom(const QSize &) const { return std::nullopt; }
    virtual void ArrangeFullScreen(const QSize &) {}
    virtual void ArrangeStored() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the stored layout at percent, whatever the factor; the size of the window is the caller's.
    void ShowAt(int percent);
    // Places and zooms the window to fit its screen, or fills the screen in full screen.
    void FitScreen();
    void FillScreen();
    void LeaveArrangement();
    QMargins FrameMargins() const;
    void FitIfFrameChanged();
    void FitWhenFramed();
    void WatchScreen();

    QSize clientSize_;
    QFont font_;
    int zoom_ = Zoom::Stored;
    int asked_ = Zoom::Stored;
    bool fullScreen_ = false;
    QRect windowed_; // the client area before full screen
    bool restoring_ = false;
    bool arranged_ = false; // ArrangeFullScreen's layout is shown
    QPoint origin_;
    QMargins marginsFitted_;
    bool watchingScreen_ = false;
    QMetaObject::Connection screenArea_;
};
