/*
 * Makes one QAction for each row of the command table and uses it for the shortcut keys, the menu
 * and other windows alike. actions_ keeps the table's order, so an index into one is valid for the
 * other. A triggered action runs its command through Application->Dispatch, and Refresh sets what
 * is enabled and checked from the run's state and the window.
 */
#include "CommandActions.h"

#include "Application.h"
#include "DialogZoom.h"
#include "RunState.h"
#include "Unit1.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

#include <algorithm>

CommandActions::CommandActions(TForm1 &window, Runner run) : window_(window)
{
    for (const CommandTable::Row &row : CommandTable::kRows) {
        // The menu shows the short name; its tooltip says what the command does.
        auto *action = new QAction(QCoreApplication::translate("CommandTable", row.title), &window);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcuts(CommandTable::Keys(row));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(row.checkable);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CommandTable", row.label),
                                                         CommandTable::KeyName(row.command)));
        const Command command = row.command;
        // run and command are captured by value, as the constructor's locals are gone when the
        // action fires.
        QObject::connect(action, &QAction::triggered, &window,
                         [run, command] { Application->Dispatch([run, command] { run(command); }); });
        window.addAction(action);
        actions_.push_back(action);
    }
    // The menu key opens the menu of commands wherever the focus is.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_Menu), &window);
    // The handler holds this, so the object must stay in place while the window can receive keys.
    QObject::connect(menuKey, &QShortcut::activated, &window, [this] {
        QWidget *focus = window_.focusWidget() ? window_.focusWidget() : &window_;
        ShowMenu(focus->mapToGlobal(focus->rect().center()));
    });
}

QAction *CommandActions::Action(Command command) const
{
    for (std::size_t k = 0; k < CommandTable::kRows.size(); ++k) {
        if (CommandTable::kRows[k].command == command)
            return actions_[k];
    }
    return nullptr;
}

void CommandActions::Refresh(const RunState &state)
{
    for (std::size_t k = 0; k < actions_.size(); ++k) {
        const CommandTable::Row &row = CommandTable::kRows[k];
        actions_[k]->setEnabled(state.Allows(row.command, window_.FullScreen()));
        // checked points to a member function of the window and is null for rows with no state to
        // show.
        if (row.checked)
            actions_[k]->setChecked((window_.*row.checked)());
    }
}

void CommandActions::LendKeysTo(QWidget &other) const
{
    // Plain keys stay behind, so that typing in the other window does not set off commands.
    const auto lent = [](const QKeySequence &key) {
        const QKeyCombination combination = key[0];
        return (combination.key() >= Qt::Key_F1 && combination.key() <= Qt::Key_F35)
            || combination.keyboardModifiers().testFlag(Qt::ControlModifier);
    };
    for (QAction *action : actions_) {
        const QList<QKeySequence> keys = action->shortcuts();
        // An action is lent whole, so one unsuitable key keeps it back. The empty check is needed
        // because all_of is true for an empty list.
        if (!keys.isEmpty() && std::all_of(keys.begin(), keys.end(), lent))
            other.addAction(action);
    }
}

void CommandActions::ShowMenu(const QPoint &globalPosition)
{
    auto *menu = new QMenu(&window_);
    menu->setObjectName(QStringLiteral("CommandMenu"));
    // popup returns while the menu is still open, so the menu lives on the heap and deletes itself
    // when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    DialogZoom::Apply(*menu, &window_);
    for (QAction *action : actions_)
        menu->addAction(action);
    menu->popup(globalPosition);
}
