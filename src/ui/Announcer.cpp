/*
 * Gives every Announcer the notification role through an accessibility factory, and speaks by
 * renaming the widget and sending a show event.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *NotificationFor(const QString &, QObject *object)
{
    // For any other object the null result lets Qt ask the next factory.
    if (auto *announcer = dynamic_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    // Installed after QApplication's own factory, so it is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(NotificationFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::Say(const QString &text)
{
    // The name comes first, as a reader answering the event asks for it.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (OnSay)
        OnSay(text);
}
