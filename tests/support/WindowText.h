#pragma once

#include "Unit1.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

// What the window shows of a run, as one text for a test to compare: the red listing lines, the
// grid's row count and rows (the header is row 0) and the list's items, for instance
// "L3 r12 |10,0,1,0 |,1,, [1,2,3]". Read from the window as shown, from the run's own state (the
// two differ only while an earlier step is shown), or from a recording of the traced algorithm.
class WindowText
{
public:
    static WindowText Shown(const TForm1 &form);
    static WindowText Live(const TForm1 &form);
    // As a run of 1 to n shows it just before its wait `step`.
    static WindowText Recorded(int n, std::int64_t step);

    // With every grid row.
    QString Text() const;
    // With only the rows given; a row past the grid shows as "-".
    QString Text(std::initializer_list<int> rows) const;
    // With the grid's last row only.
    QString LastRowText() const;

private:
    QString Joined(const QStringList &rows) const;

    std::uint32_t lines_ = 0;
    QStringList rows_;
    QStringList items_;
};
