/*
 * Builds the help box and the shown key names from the kKeys table. HelpText makes one table row
 * for each entry, in the table's order, and ShowHelp puts the result into a message box that it
 * reuses while it is open.
 */
#include "KeyTable.h"

#include "DialogZoom.h"

#include <QMessageBox>

namespace KeyTable {

namespace {

const QString kHelpTitle = QStringLiteral("Klávesy");
const QString kClickHelp = QStringLiteral("Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: "
                                          "program sa zastaví po každom kroku, ktorý ten riadok vyznačí.");

QString HelpText()
{
    QString rows;
    for (const Key &key : kKeys) {
        rows += QStringLiteral("<tr><td style=\"padding-right: 12px\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(QKeySequence(QString::fromLatin1(key.sequence))
                             .toString(QKeySequence::NativeText)
                             .toHtmlEscaped(),
                         QString::fromUtf8(key.help).toHtmlEscaped());
    }
    return QStringLiteral("<table>%1</table><p>%2</p>").arg(rows, kClickHelp.toHtmlEscaped());
}

} // namespace

// Gives the first entry that matches, so Zoom, which has three, is named by Ctrl++ alone. A
// command without an entry gives an empty string.
QString KeyName(Command command)
{
    for (const Key &key : kKeys) {
        if (key.command == command)
            return QKeySequence(QString::fromLatin1(key.sequence)).toString(QKeySequence::NativeText);
    }
    return QString();
}

void ShowHelp(QWidget *window)
{
    const QString name = QStringLiteral("KeyHelp");
    // A closed box deletes itself, so one found here is still there to be brought forward;
    // otherwise a new one is made with the window as its owner.
    QMessageBox *open = window->findChild<QMessageBox *>(name, Qt::FindDirectChildrenOnly);
    if (!open) {
        open = new QMessageBox(QMessageBox::NoIcon, kHelpTitle, HelpText(), QMessageBox::Ok, window);
        open->setObjectName(name);
        open->setTextFormat(Qt::RichText);
        open->setWindowModality(Qt::NonModal);
        open->setAttribute(Qt::WA_DeleteOnClose);
        // The window's keys act again at once, with or without a window manager to hand back focus.
        QObject::connect(open, &QDialog::finished, window, [window] { window->activateWindow(); });
    }
    DialogZoom::Apply(*open, window);
    open->show();
    open->raise();
    open->activateWindow();
}

} // namespace KeyTable
