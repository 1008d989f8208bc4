#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window fits a screen: the zoom it can be shown at and the place it moves to. Pure
// arithmetic on the stored client size, so it is checked without a screen.
namespace ScreenFit {

// Smaller than this a window shows nothing legible; it is not shrunk further even where it
// would not fit.
inline constexpr int kSmallest = 10;

// The window at percent of its stored client size, frame included, fits into room.
bool Fits(const QRect &room, const QMargins &frame, const QSize &client, int percent);

// The largest zoom step up to wanted at which the window fits; when not even the smallest step
// fits, the largest whole percent below it that does.
int LargestFit(const QRect &room, const QMargins &frame, const QSize &client, int wanted);

// The place nearest to position at which a window of outer size lies in room: position itself
// when it does already. A window larger than room keeps its left or top edge at room's.
QPoint NearestInside(const QRect &room, const QSize &outer, const QPoint &position);

struct Placement {
    int percent;
    QPoint position; // of the frame's top-left corner
};

// The zoom and the frame's place for a window asked to be at wanted percent and at position.
Placement Place(const QRect &room, const QMargins &frame, const QSize &client, int wanted, const QPoint &position);

// Full screen: the largest whole percent at which the client fits a screen of this size.
int FullScreenPercent(const QSize &screen, const QSize &client);

// Where the client, at percent, sits centred in an area of this size.
QPoint Centred(const QSize &area, const QSize &client, int percent);

} // namespace ScreenFit
