#include "Form.h"

#include "Application.h"
#include "DialogZoom.h"
#include "NumberRow.h"
#include "ScreenFit.h"
#include "SysUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

TForm::TForm() : QWidget(nullptr), clientSize_(size()), font_(font())
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(palette);
}

void TForm::SetPlacement(int left, int top, int clientWidth, int clientHeight)
{
    move(left, top);
    clientSize_ = QSize(clientWidth, clientHeight);
    resize(Zoom::Scale(clientSize_, zoom_));
}

void TForm::SetClientSize(int clientWidth, int clientHeight)
{
    clientSize_ = QSize(clientWidth, clientHeight);
    // Full screen keeps the screen: the new layout is fitted into it instead.
    if (fullScreen_) {
        FillScreen();
        return;
    }
    resize(Zoom::Scale(clientSize_, zoom_));
}

void TForm::SetFont(const QFont &font)
{
    font_ = font;
    setFont(Zoom::Scale(font_, zoom_));
}

void TForm::SetZoom(int percent)
{
    if (!Zoom::IsStep(percent))
        throw Exception(QStringLiteral("Zoom %1 % is not one of %2").arg(percent).arg(Zoom::StepsText()));
    asked_ = percent;
    FitScreen();
}

void TForm::ShowAt(int percent)
{
    zoom_ = percent;
    setFont(Zoom::Scale(font_, zoom_));
    for (QWidget *child : findChildren<QWidget *>()) {
        if (auto *control = dynamic_cast<Zoomable *>(child))
            control->ApplyZoom(zoom_);
    }
    DialogZoom::ScaleToolTips(zoom_);
}

QMargins TForm::FrameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void TForm::FitScreen()
{
    if (fullScreen_) {
        FillScreen();
        return;
    }
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    marginsFitted_ = FrameMargins();
    const ScreenFit::Placement placed
        = ScreenFit::Place(screen->availableGeometry(), marginsFitted_, clientSize_, asked_, pos());
    ShowAt(placed.percent);
    resize(Zoom::Scale(clientSize_, zoom_));
    if (placed.position != pos())
        move(placed.position);
}

void TForm::FillScreen()
{
    const QSize area = isVisible() ? size() : screen()->geometry().size();
    if (const std::optional<int> own = FullScreenZoom(area)) {
        origin_ = QPoint();
        ShowAt(*own);
        ArrangeFullScreen(area);
        arranged_ = true;
        return;
    }
    LeaveArrangement();
    const int percent = ScreenFit::FullScreenPercent(area, clientSize_);
    origin_ = ScreenFit::Centred(area, clientSize_, percent);
    ShowAt(percent);
}

void TForm::LeaveArrangement()
{
    if (!arranged_)
        return;
    arranged_ = false;
    ArrangeStored();
}

void TForm::SetFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (on) {
        windowed_ = geometry();
        setWindowState(windowState() | Qt::WindowFullScreen);
        // Without a window manager (no frame) nobody else gives the window the screen; with one, a
        // geometry of ours would cross the manager's and undo the full screen.
        if (isVisible() && FrameMargins().isNull())
            setGeometry(screen()->geometry());
        FillScreen();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        origin_ = QPoint();
        LeaveArrangement();
        setGeometry(windowed_);
        FitScreen();
        restoring_ = true;
    }
    if (OnFullScreen)
        OnFullScreen(this);
}

void TForm::WatchScreen()
{
    QWindow *window = windowHandle();
    if (!window)
        return;
    const auto watch = [this](QScreen *screen) {
        disconnect(screenArea_);
        if (screen)
            screenArea_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { FitScreen(); });
    };
    if (!watchingScreen_) {
        watchingScreen_ = true;
        connect(window, &QWindow::screenChanged, this, [this, watch](QScreen *screen) {
            watch(screen);
            if (fullScreen_ && screen && geometry() != screen->geometry())
                setGeometry(screen->geometry());
            FitScreen();
        });
    }
    watch(window->screen());
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    WatchScreen();
    // Before the window is mapped: a window manager makes it full screen as well, and without one
    // it is mapped on the whole screen.
    if (fullScreen_ && geometry() != screen()->geometry())
        setGeometry(screen()->geometry());
    FitScreen();
    FitWhenFramed();
}

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    FitIfFrameChanged();
}

void TForm::FitIfFrameChanged()
{
    if (!isVisible() || fullScreen_)
        return;
    // A busy window manager may also frame the window where it was asked to put the client area,
    // so that the frame sticks out though its margins were known at the last fit.
    const QScreen *screen = this->screen();
    const bool outside = screen && !screen->availableGeometry().contains(frameGeometry());
    if (FrameMargins() != marginsFitted_ || outside)
        FitScreen();
}

// An X11 window manager puts its frame round the window a moment after it is shown, or after full
// screen, and nothing tells the window when the client area stays where it was: it looks again.
void TForm::FitWhenFramed()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    for (int ms : {50, 250, 1000, 3000})
        QTimer::singleShot(ms, this, [this] { FitIfFrameChanged(); });
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (fullScreen_)
        FillScreen();
}

// A window manager leaves full screen after us, and may put the window where it thinks best: the
// client area goes back where it was, once, and the frame with it.
void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && restoring_ && !(windowState() & Qt::WindowFullScreen)) {
        restoring_ = false;
        if (!fullScreen_ && geometry() != windowed_) {
            setGeometry(windowed_);
            FitScreen();
        }
        FitWhenFramed();
    }
}

void TForm::WatchZeroKey()
{
    qApp->installEventFilter(this);
}

bool TForm::HasOpenBox() const
{
    for (const QDialog *box : findChildren<QDialog *>()) {
        if (box->isVisible())
            return true;
    }
    return false;
}

// Ctrl with the key marked 0, on a layout where that key gives another symbol (é on the Slovak and
// Czech ones): no shortcut takes it, so it comes as a key press to a control of this window.
bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const auto *widget = qobject_cast<const QWidget *>(watched);
        const Qt::KeyboardModifiers held
            = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
        if (widget && widget->window() == this && held == Qt::ControlModifier
            && NumberRow::Digit(key->nativeScanCode()) == 0 && !(key->modifiers() & Qt::KeypadModifier)) {
            ZoomByKey(Zoom::Stored);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::ZoomByKey(int percent)
{
    Application->Dispatch([this, percent] {
        if (fullScreen_)
            return;
        const QScreen *screen = this->screen();
        const int taken = screen
            ? ScreenFit::LargestFit(screen->availableGeometry(), FrameMargins(), clientSize_, percent)
            : percent;
        if (taken == zoom_)
            return;
        asked_ = Zoom::IsStep(taken) ? taken : Zoom::Stored;
        FitScreen();
        if (OnZoom && Zoom::IsStep(zoom_))
            OnZoom(this);
    });
}

void TForm::DoCreate()
{
    if (OnCreate)
        Application->Dispatch([this] { OnCreate(this); });
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose)
        Application->Dispatch([this, &action] { OnClose(this, action); });
    if (action == caNone)
        return;
    if (this == Application->MainForm())
        Application->Terminate();
    else
        hide();
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Close();
}
