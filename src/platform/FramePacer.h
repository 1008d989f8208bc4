#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

// At full speed a run changes the window about a thousand times a second, and a screen shows some
// sixty. While paced, the window is painted at most once a frame, with all that changed since;
// nothing changes for the eye, and the run keeps the time it would spend painting.
class FramePacer : public QObject
{
public:
    static constexpr std::uint32_t kFrame = 16; // ms

    explicit FramePacer(QWidget &window);

    // Told just before a paced paint is let through, so what is only worth showing once a frame is
    // set then, and painted with the rest: one look at the clock decides both.
    std::function<void()> OnFrame;

    // Paced, or painted as usual; ending the pace paints what waits at once. The window's losing
    // the focus ends it too.
    void SetPaced(bool paced);
    // Whether the next wait's Tick paints: a frame has passed since the last paint. What is only
    // worth showing once a frame is best set just before.
    bool FrameDue() const;
    // At each wait while paced: paints what waits once its frame is due.
    void Tick();
    // The window's paints are held back: paced, or a paint waits for its frame.
    bool Holding() const { return paced_ || waiting_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PaintWaiting();

    QWidget &window_;
    bool paced_ = false;
    bool waiting_ = false; // a paint the window asked for and did not get yet
    std::uint32_t paintedAt_ = 0;
};
