#pragma once

#include "Label.h"
#include "Panel.h"
#include "StepValues.h"

#include <QString>

#include <array>
#include <optional>

// The teaching view's panel of the program's variables at the step shown: each name with its
// value (blank until the run first sets it), the ones the step assigned bold on a background of
// their own, and the step counter. Assistive tools read each variable as "name, value".
class VariablesPanel : public TPanel
{
public:
    explicit VariablesPanel(QWidget *parent);

    // In one column (the full-screen teaching view): the five variables one below the other and
    // the counter under them, on a panel of this stored width and kOneColumnHeight; or in the two
    // columns of the stored layout.
    static constexpr int kOneColumnWidth = 130;
    static constexpr int kOneColumnHeight = 124;
    void SetOneColumn(bool oneColumn, int width);

    // The values of the step shown; none before a run's first step.
    void Show(const std::optional<StepValues> &step);
    void ShowCounter(const QString &counter);

    // What the panel shows, for the tests: a variable's value text, and whether it is marked.
    QString ValueText(Variable variable) const;
    bool Marked(Variable variable) const;
    QString Counter() const { return counter_->Caption(); }

    // Tab reaches the panel; while it has the focus from the keys, a frame says so (the window
    // tells it when the focus comes).
    void SetFocusFramed(bool framed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Row {
        Variable variable;
        TLabel *name;
        TLabel *value;
    };
    const Row &RowOf(Variable variable) const;
    void ShowValue(Row &row, const std::optional<std::int32_t> &value, bool marked);

    void PlaceRows();

    std::array<Row, 5> rows_;
    TLabel *counter_;
    bool framed_ = false;
};
