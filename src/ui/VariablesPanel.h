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

    // The values of the step shown; none before a run's first step.
    void Show(const std::optional<StepValues> &step);
    void ShowCounter(const QString &counter);

    // What the panel shows, for the tests: a variable's value text, and whether it is marked.
    QString ValueText(Variable variable) const;
    bool Marked(Variable variable) const;
    QString Counter() const { return counter_->Caption(); }

private:
    struct Row {
        Variable variable;
        TLabel *name;
        TLabel *value;
    };
    const Row &RowOf(Variable variable) const;
    void ShowValue(Row &row, const std::optional<std::int32_t> &value, bool marked);

    std::array<Row, 5> rows_;
    TLabel *counter_;
};
