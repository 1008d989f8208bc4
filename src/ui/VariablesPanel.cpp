/*
 * Builds five name and value label pairs plus a counter label, then refreshes them as steps are
 * shown. The constructor creates the labels once; later calls only move them or change their text,
 * colour and font. Show passes each row to ShowValue, which does all the updating. What is shown
 * is stored nowhere else: ValueText and Marked read the caption and colour back from the labels.
 */
#include "VariablesPanel.h"

#include "StoredLayout.h"
#include "TeachingLayout.h"
#include "TeachingPalette.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// Entry k here is paired with kVariables[k] in the constructor, so both must keep the same order
// and length. It is also the top-to-bottom order in one column.
constexpr Variable kOrder[] = {Variable::I, Variable::N, Variable::Cifra, Variable::Poccif, Variable::Pocdel};

std::optional<std::int32_t> ValueOf(const Variables &v, Variable variable)
{
    switch (variable) {
    case Variable::I:
        return v.i;
    case Variable::N:
        return v.n;
    case Variable::Cifra:
        return v.cifra;
    case Variable::Poccif:
        return v.poccif;
    case Variable::Pocdel:
        return v.pocdel;
    }
    // Reached only when no case matches; the row then shows as blank.
    return std::nullopt;
}

} // namespace

VariablesPanel::VariablesPanel(QWidget *parent) : TPanel(parent)
{
    using namespace TeachingLayout;
    setObjectName(QString::fromLatin1(kVariablesPanel.name));
    SetFont(DesignFont(kVariableFont));
    SetBounds(kVariablesPanel.left, kVariablesPanel.top, kVariablesPanel.width, kVariablesPanel.height);
    setAccessibleName(QCoreApplication::translate("VariablesPanel", "Premenné"));
    setFocusPolicy(Qt::TabFocus);
    const std::pair<QColor, QColor> marked{TeachingPalette::ToQColor(TeachingPalette::kChangedBackground),
                                           TeachingPalette::ToQColor(TeachingPalette::kValueText)};
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const VariablePlace &place = kVariables[k];
        Row &row = rows_[k];
        row.variable = kOrder[k];
        row.name = new TLabel(this);
        row.name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.name->SetCaption(QStringLiteral("%1 =").arg(QString::fromLatin1(place.name)));
        // Must be set before ShowValue below, which builds the value's spoken text from it.
        row.name->setAccessibleName(QString::fromLatin1(place.name));
        row.value = new TLabel(this);
        row.value->setObjectName(QStringLiteral("Value_%1").arg(QString::fromLatin1(place.name)));
        row.value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.value->setIndent(3);
        row.value->SetHighlightLook(marked);
        ShowValue(row, std::nullopt, false);
    }
    counter_ = new TLabel(this);
    counter_->setObjectName(QStringLiteral("StepCounter"));
    counter_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Comes last because it positions the counter as well as the rows, so all the labels must
    // exist.
    PlaceRows();
}

void VariablesPanel::PlaceRows()
{
    using namespace TeachingLayout;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const VariablePlace &place = kVariables[k];
        const int top = kVariableTop + place.row * kVariablePitch;
        rows_[k].name->SetBounds(place.nameLeft, top, place.valueLeft - place.nameLeft - 4, kVariableHeight);
        rows_[k].value->SetBounds(place.valueLeft, top, place.valueWidth, kVariableHeight);
    }
    counter_->SetBounds(kCounterLeft, kCounterTop, kCounterWidth, kVariableHeight);
}

void VariablesPanel::SetOneColumn(bool oneColumn, int width)
{
    if (!oneColumn) {
        PlaceRows();
        return;
    }
    // A name right-aligned before its value, each row as high as the counter's.
    constexpr int kTop = 6;
    // Five rows start at 6, 25, 44, 63 and 82; the counter follows at 6 + 5 * 19 = 101 and ends at
    // 119, inside kOneColumnHeight.
    constexpr int kPitch = 19;
    constexpr int kHeight = 18;
    constexpr int kNameWidth = 54;
    constexpr int kValueLeft = 58;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const int top = kTop + int(k) * kPitch;
        rows_[k].name->SetBounds(2, top, kNameWidth, kHeight);
        // A width of 130 leaves 130 - 58 - 4 = 68 for the value; the lower limit of 1 keeps the
        // size positive on a very narrow panel.
        rows_[k].value->SetBounds(kValueLeft, top, std::max(1, width - kValueLeft - 4), kHeight);
    }
    counter_->SetBounds(4, kTop + int(rows_.size()) * kPitch, std::max(1, width - 8), kHeight);
}

const VariablesPanel::Row &VariablesPanel::RowOf(Variable variable) const
{
    for (const Row &row : rows_) {
        if (row.variable == variable)
            return row;
    }
    return rows_[0];
}

void VariablesPanel::ShowValue(Row &row, const std::optional<std::int32_t> &value, bool marked)
{
    const QString text = value ? QString::number(*value) : QString();
    // The second test lets a row's first call through even if its blank caption already matches,
    // so that the spoken "blank" gets set. After that the accessible name is never empty, and only
    // a changed text is written.
    if (row.value->Caption() != text || row.value->accessibleName().isEmpty()) {
        row.value->SetCaption(text);
        // A screen reader says the name, then the value; a blank is said as such.
        const QString said = value ? text : QCoreApplication::translate("VariablesPanel", "prázdne");
        row.value->setAccessibleName(QStringLiteral("%1, %2").arg(row.name->accessibleName(), said));
    }
    // This colour is also the record of the mark: Marked compares against clRed, so the two must
    // change together.
    row.value->SetColor(marked ? clRed : clBtnFace);
    QFont font = row.value->StoredFont();
    // The font is replaced only when the weight has to change, starting from the stored one so
    // that its other properties stay.
    if (font.bold() != marked) {
        font.setBold(marked);
        row.value->SetFont(font);
    }
}

void VariablesPanel::Show(const std::optional<StepValues> &step)
{
    for (Row &row : rows_) {
        if (step)
            ShowValue(row, ValueOf(step->after, row.variable), step->Changed(row.variable));
        else
            ShowValue(row, std::nullopt, false);
    }
}

void VariablesPanel::ShowCounter(const QString &counter)
{
    counter_->SetCaption(counter);
}

QString VariablesPanel::ValueText(Variable variable) const
{
    return RowOf(variable).value->Caption();
}

bool VariablesPanel::Marked(Variable variable) const
{
    return RowOf(variable).value->Color() == clRed;
}

void VariablesPanel::paintEvent(QPaintEvent *event)
{
    TPanel::paintEvent(event);
    if (!framed_ || !hasFocus())
        return;
    QPainter canvas(this);
    canvas.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // With a 1-pixel pen drawRect reaches one pixel past the rectangle's width and height, so -3
    // on the right and bottom matches the 2-pixel gap on the left and top.
    canvas.drawRect(rect().adjusted(2, 2, -3, -3));
}

void VariablesPanel::SetFocusFramed(bool framed)
{
    framed_ = framed;
    update();
}

void VariablesPanel::focusOutEvent(QFocusEvent *event)
{
    TPanel::focusOutEvent(event);
    // Cleared here so that focus coming back later shows no frame until SetFocusFramed asks for it
    // again.
    framed_ = false;
    update();
}
