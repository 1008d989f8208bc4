/*
 * Reads a window's widgets for two checks: ShownTexts gathers their texts, each with the place it
 * was found, and CutOffTexts measures labels and buttons against the room they have. ShownTexts
 * takes in hidden widgets as well, while CutOffTexts passes over them. Both tell the kinds of
 * widget apart by casts and name them through NameOf.
 */
#include "ShownTexts.h"

#include "Label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace {

QString NameOf(const QWidget *widget)
{
    // Unnamed widgets go by their class, so two unnamed labels both read "QLabel".
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

void Add(std::vector<ShownText> &texts, const QString &where, const QString &text)
{
    // Blank texts are dropped here, so callers pass whatever they find; a text that is kept is
    // stored untrimmed.
    if (!text.trimmed().isEmpty())
        texts.push_back({where, text});
}

// Rich text as a person reads it: each paragraph and each table cell on its own.
void AddRich(std::vector<ShownText> &texts, const QString &where, const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    // Qt keeps the text of a table cell in blocks of its own, and next() passes through them too,
    // which is what separates the cells.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        Add(texts, where, block.text());
}

} // namespace

std::vector<ShownText> ShownTexts(const QWidget *window)
{
    std::vector<ShownText> texts;
    // findChildren does not return the window itself, so it is put in first.
    QList<const QWidget *> widgets{window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets << child;
    Add(texts, NameOf(window) + QStringLiteral(" caption"), window->windowTitle());
    for (const QWidget *widget : widgets) {
        const QString name = NameOf(widget);
        Add(texts, name + QStringLiteral(" tooltip"), widget->toolTip());
        Add(texts, name + QStringLiteral(" accessible name"), widget->accessibleName());
        Add(texts, name + QStringLiteral(" accessible description"), widget->accessibleDescription());
        // toHtml gives HTML even for plain contents, so a text edit always goes the rich way.
        if (const auto *text = qobject_cast<const QTextEdit *>(widget))
            AddRich(texts, name + QStringLiteral(" text"), text->toHtml());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // A label set to plain text shows its tags as typed, so its text is kept whole.
            if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText)
                AddRich(texts, name + QStringLiteral(" text"), label->text());
            else
                Add(texts, name + QStringLiteral(" text"), label->text());
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            Add(texts, name + QStringLiteral(" text"), button->text());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            Add(texts, name + QStringLiteral(" placeholder"), edit->placeholderText());
        // isVisibleTo asks whether the header would show if the window did, so the window itself
        // need not be on screen.
        if (const auto *view = qobject_cast<const QTableView *>(widget);
            view && view->model() && view->horizontalHeader()->isVisibleTo(window)) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                Add(texts, name + QStringLiteral(" header"),
                    view->model()->headerData(column, Qt::Horizontal).toString());
        }
        // An action added to several widgets is listed under each of them.
        for (const QAction *action : widget->actions()) {
            const QString where = name + QStringLiteral(" action ") + action->objectName();
            Add(texts, where + QStringLiteral(" text"), action->text());
            // Without a tooltip of its own, an action gives back its text stripped of mnemonic
            // marks. "Run" is thus listed once, but "&Run" as the text and again as the tooltip
            // "Run".
            if (action->toolTip() != action->text())
                Add(texts, where + QStringLiteral(" tooltip"), action->toolTip());
        }
    }
    return texts;
}

QStringList CutOffTexts(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        // Only labels and buttons fill this in; any other widget leaves it empty and is skipped
        // below.
        QString text;
        QFont font = widget->font();
        int room = widget->width();
        bool wraps = false;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // Trailing blanks only widen a label's background (the listing's red bar): cut, they lose nothing.
            text = label->text();
            while (text.endsWith(u' '))
                text.chop(1);
            wraps = label->wordWrap();
            // The room inside the label's frame and margins, where the text is drawn.
            room = label->contentsRect().width();
            if (const auto *own = dynamic_cast<const TLabel *>(label))
                font = own->CaptionFont();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
            // A button 75 wide leaves 69 for its text.
            room = widget->width() - 6; // the frame and a little air
        }
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetricsF metrics(font);
        // A wrapping label is laid out in its width with practically endless height, and fits when
        // the result is no higher than the control. Any other text is measured as a single line.
        const bool fits = wraps
            ? metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, text).height() <= widget->height()
            : metrics.horizontalAdvance(text) <= room;
        const QWidget *parent = widget->parentWidget();
        // The geometry is in the parent's coordinates, so it compares directly with the parent's
        // rect: at x 150 and 60 wide, a control reaches past a parent 200 wide.
        const bool inside = !parent || parent->rect().contains(widget->geometry());
        if (!fits || !inside) {
            // Each control is listed once; when both checks fail, the reason given is the text.
            cut << QStringLiteral("%1 '%2' (%3)")
                       .arg(NameOf(widget), text,
                            !fits ? QStringLiteral("wider than the control")
                                  : QStringLiteral("past its parent's edge"));
        }
    }
    return cut;
}
