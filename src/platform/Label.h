#pragma once

#include "Control.h"

#include <QLabel>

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
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetCentered(bool centered);
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }

private:
    void FitToCaption();

    TColor color_ = clBtnFace;
    bool autoSize_ = false;
};
