#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

// Presentation zoom: the sizes a form can be shown at, in percent of its stored layout, and the
// arithmetic that scales the stored layout. Scaling always starts from the stored values, so
// going back to 100 % gives them exactly, whatever steps were taken before.
namespace Zoom {

inline constexpr std::array<int, 7> Steps = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int Stored = 100;

bool IsStep(int percent);
// The next step up or down from percent, or percent itself at the end of the steps.
int Larger(int percent);
int Smaller(int percent);
// "100, 125, ... or 300", for messages and help.
QString StepsText();
// The steps as numbers: "100", "125", ... "300".
QStringList StepNames();

// A length times percent / 100, rounded half up.
int Scale(int length, int percent);
// The edges are scaled, not the size, so controls that touch at 100 % still touch.
QRect Scale(const QRect &bounds, int percent);
QSize Scale(const QSize &size, int percent);
// The same font at a scaled pixel size (or point size, for a font given in points): real glyphs
// at the larger size, drawn sharp.
QFont Scale(const QFont &font, int percent);

} // namespace Zoom

// A widget that keeps its stored bounds and font and shows them at its form's zoom.
class Zoomable
{
public:
    virtual void ApplyZoom(int percent) = 0;
    virtual int ZoomPercent() const = 0;
    virtual QFont StoredFont() const = 0;
    // Where the stored layout's corner lies in this widget, for the controls on it: its own corner,
    // except on a full-screen form, whose layout is centred.
    virtual QPoint ChildOrigin() const { return {}; }

protected:
    ~Zoomable() = default;
};
