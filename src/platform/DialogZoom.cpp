#include "DialogZoom.h"

#include "ScreenFit.h"
#include "Zoom.h"
#include "ZoomStyle.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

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

// A message box wraps its text at a width meant for 100 % (500 px): zoomed, it would be a column
// taller than the screen. Its text may be as wide as it needs up to the box's own limit (Qt's:
// 1000 px, and 480 px less than the screen), less room for the margins and the icon.
void WidenText(QMessageBox &box, const QWidget *window, int percent)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = window ? window->screen() : box.screen();
    if (!label || !screen)
        return;
    if (percent <= Zoom::Stored) {
        label->setMinimumWidth(0);
        return;
    }
    QTextDocument text;
    text.setDefaultFont(box.font());
    if (Qt::mightBeRichText(box.text()) && box.textFormat() != Qt::PlainText)
        text.setHtml(box.text());
    else
        text.setPlainText(box.text());
    const int room = std::min(1000, screen->availableGeometry().width() - 480) - 100;
    label->setMinimumWidth(std::min(int(std::ceil(text.idealWidth())), room));
}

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
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        if (box->icon() != QMessageBox::NoIcon)
            box->setIcon(box->icon()); // drawn again at the icon size the style now gives
        WidenText(*box, window, percent);
    }
    if (!dialog.findChild<KeepOnScreen *>(QString(), Qt::FindDirectChildrenOnly))
        new KeepOnScreen(dialog, window);
}

void ScaleToolTips(int percent)
{
    static const QFont usual = QToolTip::font();
    QToolTip::setFont(Zoom::Scale(usual, percent));
}

} // namespace DialogZoom
