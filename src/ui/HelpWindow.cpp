#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A line of the text at most this many times the font's height: about 80 characters.
constexpr int kLineHeights = 40;
// Room for a window manager's title bar and borders, which the dialog does not know until shown.
constexpr int kFrameRoom = 48;

} // namespace

HelpWindow::HelpWindow(QWidget *window, const QString &html) : QDialog(window)
{
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("KeyHelpText"));
    Text->setHtml(html);
    Text->setOpenLinks(false);
    Text->setFrameShape(QFrame::NoFrame);
    Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Drawn on the dialog's own background, as a message box's text is.
    QPalette palette = Text->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    Text->setPalette(palette);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    OkButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addWidget(buttons);
    // The keys scroll the text at once; Enter and Escape still close the box.
    Text->setFocus();
}

void HelpWindow::FitTo(const QScreen &screen)
{
    const QRect room = screen.availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    const int lineHeight = QFontMetrics(Text->font()).height();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text->verticalScrollBar());
    const int outside = margins.left() + margins.right() + 2 * Text->frameWidth() + scrollBar;
    const int textWidth = std::max(lineHeight * 10, std::min(lineHeight * kLineHeights, room.width() - outside));

    // Laid out at that width to learn its height; the pane lays it out again at its own.
    QTextDocument *document = Text->document();
    const qreal before = document->textWidth();
    document->setTextWidth(textWidth);
    const int textHeight = int(std::ceil(document->size().height()));
    document->setTextWidth(before);

    const int wanted = textHeight + 2 * Text->frameWidth() + layout()->spacing() + OkButton->sizeHint().height()
        + margins.top() + margins.bottom();
    resize(textWidth + outside, std::min(wanted, room.height() - kFrameRoom));
}
