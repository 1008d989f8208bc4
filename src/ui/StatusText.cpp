/*
 * Turns what RunState reports into translated text. Line asks the state for one status, words its
 * note and its body separately and joins them; Announcement builds on Line and Reread on Counter,
 * adding the question where one is asked. Nothing is stored here, so each call words the state as
 * it is at that moment.
 */
#include "StatusText.h"

#include "Narrator.h"
#include "QuestionText.h"
#include "StoredLayout.h"

#include <QCoreApplication>

namespace StatusText {

namespace {

// The macro only marks the text for the translation tools; the lookup happens in Body at each
// call, so the language in use then applies.
const char *const kStoppedMessage = QT_TRANSLATE_NOOP("TForm1", "Program bol predčasne ukončený...");

// An earlier step, told as it was.
QString Earlier(const QString &text)
{
    return QCoreApplication::translate("TForm1", "%1 (späť)").arg(text);
}

QString Note(const RunState &state, RunState::Status::Note note)
{
    using Note = RunState::Status::Note;
    // The state must hold the question, the refusal or the feedback whenever it reports the
    // matching note, since these cases dereference them.
    switch (note) {
    case Note::None:
        break;
    case Note::Prompt:
        return QCoreApplication::translate("TForm1", "Otázka %1: odpovedz, Esc preskočí").arg(state.GetScore().asked);
    case Note::Refused:
        return QuestionText::Refused(*state.Asked(), *state.Refusal());
    case Note::Feedback:
        return QuestionText::Feedback(*state.LastFeedback());
    case Note::Hint:
        return QuestionText::Hint(*state.Asked());
    }
    return QString();
}

QString Body(const RunState &state, const RunState::Status &status)
{
    using Body = RunState::Status::Body;
    switch (status.body) {
    case Body::None:
        break;
    case Body::Step:
        return status.earlier ? Earlier(Step(state, status.step)) : Step(state, status.step);
    case Body::Narration: {
        const QString said = Narrator::Text(*state.ShownValues());
        // Tested before the breakpoint, so an earlier step is told without the breakpoint wording
        // even if both are set.
        if (status.earlier)
            return Earlier(said);
        if (status.breakpoint)
            return Narrator::AtBreakpoint(*status.breakpoint, said);
        return said;
    }
    case Body::Stopped:
        return QCoreApplication::translate("TForm1", kStoppedMessage);
    case Body::Stopping:
        return Narrator::Stopping();
    }
    return QString();
}

} // namespace

QString Step(const RunState &state, std::int64_t step)
{
    if (const std::optional<std::int64_t> total = state.Total())
        return QCoreApplication::translate("TForm1", "Krok %1 z %2").arg(step).arg(*total);
    return QCoreApplication::translate("TForm1", "Krok %1").arg(step);
}

QString Line(const RunState &state, bool teaching)
{
    const RunState::Status status = state.StatusLine(teaching);
    const QString note = Note(state, status.note);
    const QString body = Body(state, status);
    // With one part empty the sum is just the other part, so no separator is left dangling; with
    // both empty the line is empty.
    if (note.isEmpty() || body.isEmpty())
        return note + body;
    return note + QString::fromUtf8(QuestionWording::kPartSeparator) + body;
}

QString Counter(const RunState &state)
{
    const std::optional<RunState::Counter> counter = state.StepCounter();
    if (!counter)
        return QString();
    const QString step = Step(state, counter->step);
    // An earlier step looked at during a pause is marked as earlier, not as paused.
    if (counter->earlier)
        return Earlier(step);
    if (counter->paused)
        return QCoreApplication::translate("TForm1", "%1 – pozastavené").arg(step);
    return step;
}

QString Announcement(const RunState &state, bool teaching, RunState::Announcement said)
{
    using Said = RunState::Announcement;
    switch (said) {
    case Said::None:
        break;
    case Said::Step:
    case Said::Refused:
    case Said::Verdict:
        return Line(state, teaching);
    case Said::Question:
    case Said::Hint:
        return Line(state, teaching) + QString::fromUtf8(QuestionWording::kPartSeparator)
            + QuestionText::Asked(*state.Asked());
    }
    return QString();
}

QString Reread(const RunState &state)
{
    const std::optional<StepValues> shown = state.ShownValues();
    if (!shown)
        return QCoreApplication::translate("Narrator", Narration::kNothingShown);
    const int line = int(shown->line);
    QString said = QCoreApplication::translate("Narrator", Narration::kReread)
                       .arg(Counter(state), QString::number(line),
                            QString::fromLatin1(StoredLayout::kListing.at(std::size_t(line - 1)).text),
                            QString::fromStdString(Narration::VariablesSaid(shown->after)), Narrator::Text(*shown));
    if (state.Asking())
        said += QString::fromUtf8(QuestionWording::kPartSeparator) + QuestionText::Asked(*state.Asked());
    return said;
}

} // namespace StatusText
