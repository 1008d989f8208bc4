#include "Edit.h"

#include <QValidator>

#include <algorithm>

#include <limits>

namespace {

bool IsLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == u'\v' || ch == u'\f' || ch == QChar::LineSeparator
        || ch == QChar::ParagraphSeparator || ch == QChar(0x85);
}

// Accepts every text, after folding its line breaks into one line. The field applies the folded
// text for every kind of change: typing, paste, drag and drop, and setting it by program.
class SingleLine : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        // Looked at through const iterators: the field's text is shared with input, and a
        // non-const one would copy it, all 10 M characters of a large paste, at every keystroke.
        if (std::any_of(input.cbegin(), input.cend(), IsLineBreak)) {
            pos = std::min(int(Fold(input.left(pos), false).size()), int(input.size()));
            input = Fold(input, true);
            pos = std::min(pos, int(input.size()));
        }
        return Acceptable;
    }

private:
    // Drops the breaks at the start (and at the end, when atEnd), and turns each run of breaks
    // in between ("\r\n" among them) into one blank.
    static QString Fold(const QString &text, bool atEnd)
    {
        QString folded;
        folded.reserve(text.size());
        bool inBreak = false;
        for (QChar ch : text) {
            if (IsLineBreak(ch)) {
                inBreak = true;
                continue;
            }
            if (inBreak && !folded.isEmpty())
                folded += u' ';
            inBreak = false;
            folded += ch;
        }
        if (inBreak && !atEnd && !folded.isEmpty())
            folded += u' ';
        return folded;
    }
};

} // namespace

TEdit::TEdit(QWidget *parent) : TControl<QLineEdit>(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new SingleLine(this));
}
