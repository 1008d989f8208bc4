#include "DialogZoom.h"

#include "ScreenFit.h"
#include "Zoom.h"
#include "ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

namespace DialogZoom {

namespace {

// Moves its dialog into the available area of the window's screen whenever it shows.
class KeepOnScreen : public QObject
{
public:
    KeepOnScreen(QWidget &dialog, const QWidget *window) : QObject(&dialog), window_(window)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = static_cast<QWidget *>(watched);
            const QScreen *screen = window_ ? window_->screen() : dialog->screen();
            if (screen) {
                const QRect frame = dialog->frameGeometry();
                const QPoint at = ScreenFit::NearestInside(screen->availableGeometry(), frame.size(), frame.topLeft());
                if (at != frame.topLeft())
                    dialog->move(at);
            }
        }
        return false;
    }

private:
    QPointer<const QWidget> window_;
};

int ZoomOf(const QWidget *window)
{
    const auto *zoomable = dynamic_cast<const Zoomable *>(window);
    return zoomable ? zoomable->ZoomPercent() : Zoom::Stored;
}

} // namespace

void Apply(QWidget &dialog, const QWidget *window)
{
    const int percent = ZoomOf(window);
    dialog.setProperty(ZoomStyle::kZoomProperty, percent);
    // From the font a dialog of its class has, so that applying it again changes nothing.
    dialog.setFont(Zoom::Scale(QApplication::font(&dialog), percent));
    if (auto *box = qobject_cast<QMessageBox *>(&dialog); box && box->icon() != QMessageBox::NoIcon)
        box->setIcon(box->icon()); // drawn again at the icon size the style now gives
    if (!dialog.findChild<KeepOnScreen *>(QString(), Qt::FindDirectChildrenOnly))
        new KeepOnScreen(dialog, window);
}

void ScaleToolTips(int percent)
{
    static const QFont usual = QToolTip::font();
    QToolTip::setFont(Zoom::Scale(usual, percent));
}

} // namespace DialogZoom
