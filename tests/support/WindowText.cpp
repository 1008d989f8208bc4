/*
 * Collects the red lines as bits, the grid's rows and the list's items from one of three sources,
 * and formats them all in Joined, so texts from different sources can be compared directly.
 */
#include "WindowText.h"

#include "FormFixture.h"
#include "GridRows.h"
#include "RowText.h"

#include "DigitTrace.h"
#include "TraceRecorder.h"

WindowText WindowText::Shown(const TForm1 &form)
{
    WindowText text;
    text.lines_ = RedLines(form);
    text.rows_ = ShownGridRows(*form.StringGrid1);
    // Only the items shown now; Live goes by Count and takes them all.
    for (int k = 0; k < form.ListBox1->ShownCount(); ++k)
        text.items_ << form.ListBox1->Item(k);
    return text;
}

WindowText WindowText::Live(const TForm1 &form)
{
    WindowText text;
    text.lines_ = form.Run().LiveLines().Bits();
    text.rows_ = GridRows(*form.StringGrid1);
    for (int k = 0; k < form.ListBox1->Count(); ++k)
        text.items_ << form.ListBox1->Item(k);
    return text;
}

WindowText WindowText::Recorded(int n, std::int64_t step)
{
    TraceRecorder trace(1, std::size_t(step));
    DigitTrace::Run(n, trace);
    WindowText text;
    // Takes the highlights of the last recorded wait, so there must be at least one.
    text.lines_ = trace.HighlightsAtWaits().back().Bits();
    // The recorded rows come without a header; it is added so that row numbers agree with the
    // grid's.
    text.rows_ << QStringLiteral("i,cifra,poccif,pocdel");
    for (const TraceRecorder::Row &row : trace.Rows())
        text.rows_ << RowText(row);
    for (std::int32_t i : trace.Results())
        text.items_ << QString::number(i);
    return text;
}

QString WindowText::Text() const
{
    return Joined(rows_);
}

QString WindowText::Text(std::initializer_list<int> rows) const
{
    QStringList chosen;
    // A missing row keeps its place: rows 0 and 99 of a grid of 12 give the header and then "-".
    for (int row : rows)
        chosen << (row >= 0 && row < rows_.size() ? rows_[row] : QStringLiteral("-"));
    return Joined(chosen);
}

QString WindowText::LastRowText() const
{
    // With no rows at all the index is -1, which also reads as "-".
    return Text({int(rows_.size()) - 1});
}

QString WindowText::Joined(const QStringList &rows) const
{
    QStringList lines;
    for (int line = 1; line <= Listing::kLines; ++line) {
        if (lines_ & (1u << line))
            lines << QString::number(line);
    }
    // The count is of all the rows held, even when only a few are printed, so a comparison of the
    // last row alone still notices a missing one.
    QString text = QStringLiteral("L%1 r%2").arg(lines.join(u','), QString::number(rows_.size()));
    for (const QString &row : rows)
        text += QStringLiteral(" |") + row;
    return text + QStringLiteral(" [") + items_.join(u',') + u']';
}
