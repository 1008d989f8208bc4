/*
 * Words narration for the window: the core picks the sentence and values, and the functions here
 * translate and fill it, keeping nothing between calls.
 */
#include "Narrator.h"

#include <QCoreApplication>

namespace Narrator {

QString Text(const StepValues &step)
{
    const std::optional<Narration::Told> told = Narration::Tell(step);
    if (!told)
        return QString();
    QString text = QCoreApplication::translate("Narrator", told->text);
    for (int k = 0; k < told->valueCount; ++k) {
        const std::optional<std::int32_t> &value = told->values[std::size_t(k)];
        // Each arg() fills the lowest marker left, so the values must stand in marker order.
        text = text.arg(value ? QString::number(*value) : QStringLiteral("–"));
    }
    return text;
}

QString Stopping()
{
    return QCoreApplication::translate("Narrator", Narration::kStopping);
}

QString AtBreakpoint(Listing::Line line, const QString &narration)
{
    // Both go in by one call, so a "%1" inside the narration would stay as it is.
    return QCoreApplication::translate("Narrator", Narration::kAtBreakpoint).arg(QString::number(int(line)), narration);
}

} // namespace Narrator
