#include "Label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>

#include <algorithm>

TLabel::TLabel(QWidget *parent) : TControl<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::SetCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    freshCaption_ = true;
    Invalidate();
    FitToCaption();
}

void TLabel::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void TLabel::SetHighlightLook(std::optional<std::pair<QColor, QColor>> barAndText)
{
    if (barAndText == redLook_)
        return;
    redLook_ = barAndText;
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToCaption();
}

void TLabel::SetCentered(bool centered)
{
    setAlignment(centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    Invalidate();
}

void TLabel::SetWordWrap(bool wrap)
{
    setWordWrap(wrap);
    Invalidate();
}

void TLabel::SetShrinkToFit(bool shrink)
{
    if (shrink == shrinkToFit_)
        return;
    shrinkToFit_ = shrink;
    Invalidate();
}

void TLabel::FitToCaption()
{
    if (!autoSize_)
        return;
    QSize fitted = sizeHint();
    // Never past the edge of the panel it is on: a longer caption is drawn smaller instead.
    if (parentWidget() && !parentWidget()->isWindow())
        fitted.setWidth(std::min(fitted.width(), parentWidget()->width() - x()));
    resize(fitted);
    StoreShownSize(size());
}

QFont TLabel::CaptionFont() const
{
    QFont drawn = font();
    if (!shrinkToFit_ || text().isEmpty())
        return drawn;
    // Short enough that even its widest characters fit on one line: no need to lay it out to know.
    // The values and counters that change at every step mostly are.
    const QFontMetricsF metrics(drawn);
    if (text().size() * metrics.maxWidth() <= width())
        return drawn;
    const auto fits = [this](const QFont &font) {
        const QFontMetricsF shown(font);
        if (!wordWrap())
            return shown.horizontalAdvance(text()) <= width();
        return shown.boundingRect(QRectF(0, 0, width(), 1e6), Qt::TextWordWrap, text()).height() <= height();
    };
    const bool inPixels = drawn.pixelSize() > 0;
    const qreal size = inPixels ? drawn.pixelSize() : drawn.pointSizeF();
    for (qreal smaller = size; smaller >= size * 2 / 3; smaller -= size / 20) {
        if (inPixels)
            drawn.setPixelSize(qRound(smaller));
        else
            drawn.setPointSizeF(smaller);
        if (fits(drawn))
            return drawn;
    }
    return drawn;
}

// Sized to its caption in the zoomed font, since text does not grow exactly with the factor.
void TLabel::ApplyZoom(int percent)
{
    TControl<QLabel>::ApplyZoom(percent);
    FitToCaption();
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange
        || event->type() == QEvent::PaletteChange)
        Invalidate();
    QLabel::changeEvent(event);
}

void TLabel::Invalidate()
{
    looks_ = {};
    update();
}

QPixmap TLabel::Render()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap look(size() * ratio);
    look.setDevicePixelRatio(ratio);
    QPainter painter(&look);
    Draw(painter);
    return look;
}

void TLabel::Draw(QPainter &painter) const
{
    const bool ownLook = color_ == clRed && redLook_;
    painter.fillRect(rect(), ownLook ? redLook_->first : ToQColor(color_));

    QStaticText layout(text());
    layout.setTextFormat(Qt::PlainText);
    layout.setTextWidth(wordWrap() ? width() : -1);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);

    const QFont captionFont = CaptionFont();
    painter.setFont(captionFont);
    painter.setPen(ownLook
                       ? redLook_->second
                       : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    layout.prepare(QTransform(), captionFont);
    const QSizeF textSize = layout.size();
    QPointF origin(0, 0);
    if (!wordWrap() && (alignment() & Qt::AlignHCenter))
        origin.setX((width() - textSize.width()) / 2);
    if (alignment() & Qt::AlignVCenter)
        origin.setY((height() - textSize.height()) / 2);
    painter.drawStaticText(origin, layout);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPixmap &look = looks_[std::size_t(color_)];
    const bool kept = !look.isNull() && look.deviceIndependentSize().toSize() == size()
        && look.devicePixelRatio() == devicePixelRatioF();
    if (!kept && freshCaption_) {
        // A caption shown once, as the teaching view's values and status are at every step, is
        // drawn straight away: a pixmap would only pay for itself at the caption's next paint.
        freshCaption_ = false;
        Draw(painter);
        return;
    }
    if (!kept)
        look = Render();
    painter.drawPixmap(0, 0, look);
}
