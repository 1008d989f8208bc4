#pragma once

#include <QObject>

class TStringGrid;

// Keeps the grid's row of the step shown marked and in view, for the teaching view. Once the user
// scrolls the grid so that the row is out of view, the grid stays where the user put it, until the
// user scrolls the row back into view or a new run starts.
class GridFollower : public QObject
{
public:
    explicit GridFollower(TStringGrid &grid);

    // The grid shows a step: its last shown row is that step's.
    void Follow();
    // A new run: the grid follows again.
    void Restart();
    // The teaching view is off: no mark, and the grid is left alone.
    void Stop();
    bool Following() const { return following_; }

private:
    void UserScrolled();

    TStringGrid &grid_;
    int row_ = -1;
    bool active_ = false;
    bool following_ = true;
    bool userAction_ = false;
};
