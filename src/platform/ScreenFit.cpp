/*
 * Works out zoom percentages and positions from sizes alone. Each question of fit scales the
 * client first and then adds the unscaled frame, so Place tests and positions the same outer size.
 */
#include "ScreenFit.h"

#include "Zoom.h"

#include <algorithm>

namespace ScreenFit {

namespace {

QSize Outer(const QMargins &frame, const QSize &client, int percent)
{
    return Zoom::Scale(client, percent).grownBy(frame);
}

} // namespace

bool Fits(const QRect &room, const QMargins &frame, const QSize &client, int percent)
{
    const QSize outer = Outer(frame, client, percent);
    return outer.width() <= room.width() && outer.height() <= room.height();
}

int LargestFit(const QRect &room, const QMargins &frame, const QSize &client, int wanted)
{
    for (auto step = Zoom::Steps.rbegin(); step != Zoom::Steps.rend(); ++step) {
        if (*step <= wanted && Fits(room, frame, client, *step))
            return *step;
    }
    // No step fits or is small enough, so single percents are tried downwards. The result is at
    // least kSmallest, even for a smaller wanted.
    int percent = std::min(wanted, Zoom::Steps.front() - 1);
    while (percent > kSmallest && !Fits(room, frame, client, percent))
        --percent;
    return std::max(percent, kSmallest);
}

QPoint NearestInside(const QRect &room, const QSize &outer, const QPoint &position)
{
    const auto along = [](int at, int length, int roomStart, int roomLength) {
        // In a room from 0 to 1000, a length of 300 asked to be at 900 moves to 700. A length of
        // 1200 gives -200, which the outer max lifts to 0.
        return std::max(roomStart, std::min(at, roomStart + roomLength - length));
    };
    return QPoint(along(position.x(), outer.width(), room.x(), room.width()),
                  along(position.y(), outer.height(), room.y(), room.height()));
}

Placement Place(const QRect &room, const QMargins &frame, const QSize &client, int wanted, const QPoint &position)
{
    const int percent = LargestFit(room, frame, client, wanted);
    return {percent, NearestInside(room, Outer(frame, client, percent), position)};
}

int FullScreenPercent(const QSize &screen, const QSize &client)
{
    // An empty client would divide by zero below.
    if (client.isEmpty())
        return Zoom::Stored;
    // The ratio rounded down fits; the edges are rounded half up, so a percent more may fit too.
    int percent
        = std::max(kSmallest, std::min(screen.width() * 100 / client.width(), screen.height() * 100 / client.height()));
    // A client 199 wide on a screen 300 wide starts at 150; 151 percent is 300.49, rounded to 300,
    // and still fits if the height does.
    while (Fits(QRect(QPoint(), screen), QMargins(), client, percent + 1))
        ++percent;
    return percent;
}

QPoint Centred(const QSize &area, const QSize &client, int percent)
{
    const QSize shown = Zoom::Scale(client, percent);
    return QPoint(std::max(0, (area.width() - shown.width()) / 2), std::max(0, (area.height() - shown.height()) / 2));
}

} // namespace ScreenFit
