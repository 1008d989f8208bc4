#pragma once

#include "Control.h"

#include <QLabel>
#include <QPixmap>

#include <array>
#include <optional>
#include <utility>

class QPainter;

// A static text. Opaque: its background colour fills its whole rectangle. Its text sits at the
// top left unless centred; it is either sized to its caption (AutoSize) or keeps its size.
class TLabel : public TControl<QLabel>
{
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetAutoSize(bool autoSize);
    void SetCentered(bool centered);
    void SetWordWrap(bool wrap);
    // The look of clRed: a background and text of these colours instead of pure red under the window's
    // text colour; none, the plain clRed again.
    void SetHighlightLook(std::optional<std::pair<QColor, QColor>> barAndText);

    void ApplyZoom(int percent) override;

    // The font the caption is drawn in: the label's own, or, for a caption that does not fit (a
    // longer language, a long verdict), the largest smaller size that does, down to two thirds: on
    // one line, its width; wrapped, the height of its lines. A label that does not shrink always
    // draws in its own font and cuts the caption at its edge.
    QFont CaptionFont() const;
    void SetShrinkToFit(bool shrink);
    bool ShrinksToFit() const { return shrinkToFit_; }

protected:
    // A listing line repaints at every step of a run, only ever plain or red: each look is drawn
    // once into a pixmap and blitted afterwards, since shaping and drawing the text anew each time
    // would cost more than the wait between two steps.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FitToCaption();
    void Invalidate();
    QPixmap Render();
    void Draw(QPainter &painter) const;

    std::array<QPixmap, 2> looks_; // by TColor

    std::optional<std::pair<QColor, QColor>> redLook_;
    TColor color_ = clBtnFace;
    bool autoSize_ = false;
    bool shrinkToFit_ = true;
    bool freshCaption_ = false; // set anew since its last paint
};
