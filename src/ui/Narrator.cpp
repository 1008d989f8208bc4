#include "Narrator.h"

#include <QCoreApplication>

namespace Narrator {

namespace {

std::optional<std::int32_t> ValueOf(const StepValues &step, Value value)
{
    const Variables &a = step.after;
    switch (value) {
    case Value::I:
        return a.i;
    case Value::IBefore:
        return step.before.i;
    case Value::N:
        return a.n;
    case Value::NBefore:
        return step.before.n;
    case Value::Cifra:
        return a.cifra;
    case Value::Poccif:
        return a.poccif;
    case Value::PoccifBefore:
        return step.before.poccif;
    case Value::Pocdel:
        return a.pocdel;
    case Value::IModCifra:
        if (a.i && a.cifra && *a.cifra != 0)
            return *a.i % *a.cifra;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

const Sentence *Find(Listing::Line line, Outcome outcome)
{
    for (const Sentence &sentence : kSentences) {
        if (sentence.line == line && sentence.outcome == outcome)
            return &sentence;
    }
    return nullptr;
}

QString Text(const StepValues &step)
{
    const Sentence *sentence = Find(step.line, step.outcome);
    if (!sentence)
        return QString();
    QString text = QCoreApplication::translate("Narrator", sentence->text);
    for (int k = 0; k < sentence->valueCount; ++k) {
        const std::optional<std::int32_t> value = ValueOf(step, sentence->values[std::size_t(k)]);
        text = text.arg(value ? QString::number(*value) : QStringLiteral("–"));
    }
    return text;
}

QString Stopping()
{
    return QCoreApplication::translate("Narrator", "STOP: program sa ukončí pri ďalšom teste cyklu while (riadok 3)");
}

QString AtBreakpoint(Listing::Line line, const QString &narration)
{
    return QCoreApplication::translate("Narrator", "Bod prerušenia, riadok %1 – %2")
        .arg(QString::number(int(line)), narration);
}

} // namespace Narrator
