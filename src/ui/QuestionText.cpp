#include "QuestionText.h"

#include "Misconception.h"

#include <QCoreApplication>

namespace QuestionText {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("Questions", text);
}

QString Value(const std::optional<std::int32_t> &value)
{
    return value ? QString::number(*value) : QStringLiteral("–");
}

} // namespace

QString Asked(const Question &question)
{
    const Variables &before = question.step.before;
    switch (question.line) {
    case Listing::OuterLoop:
        if (!before.i)
            return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)"));
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 1: i = %1. S akým i pokračuje cyklus for? (0, ak skončí)"))
            .arg(Value(before.i));
    case Listing::Init:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 2: i = %1. Akú hodnotu dostane n?")).arg(Value(before.i));
    case Listing::InnerTest:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 3: n = %1. Platí n > 0?")).arg(Value(before.n));
    case Listing::Digit:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 4: n = %1. Aká bude cifra?")).arg(Value(before.n));
    case Listing::Shift:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 5: n = %1. Aké bude n?")).arg(Value(before.n));
    case Listing::CountDigit:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 6: poccif = %1. Aké bude poccif?")).arg(Value(before.poccif));
    case Listing::CountDivisor:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 7: i = %1, cifra = %2, pocdel = %3. Aké bude pocdel?"))
            .arg(Value(before.i), Value(before.cifra), Value(before.pocdel));
    case Listing::InnerEnd:
        return Tr(QT_TRANSLATE_NOOP("Questions", "n = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"))
            .arg(Value(before.n));
    case Listing::Result:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadok 9: poccif = %1, pocdel = %2. Pridá sa %3 do zoznamu?"))
            .arg(Value(before.poccif), Value(before.pocdel), Value(before.i));
    case Listing::OuterEnd:
        if (!before.i)
            return Tr(QT_TRANSLATE_NOOP("Questions", "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
        return Tr(QT_TRANSLATE_NOOP("Questions", "i = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"))
            .arg(Value(before.i));
    }
    return QString();
}

QString Did(const Question &question)
{
    const QString answer = QString::number(question.answer);
    switch (question.line) {
    case Listing::OuterLoop:
        if (question.answer == 0)
            return Tr(QT_TRANSLATE_NOOP("Questions", "cyklus for skončil"));
        return QStringLiteral("i = %1").arg(answer);
    case Listing::Init:
    case Listing::Shift:
        return QStringLiteral("n = %1").arg(answer);
    case Listing::InnerTest:
        return question.answer ? Tr(QT_TRANSLATE_NOOP("Questions", "n > 0 platí"))
                               : Tr(QT_TRANSLATE_NOOP("Questions", "n > 0 neplatí"));
    case Listing::Digit:
        return QStringLiteral("cifra = %1").arg(answer);
    case Listing::CountDigit:
        return QStringLiteral("poccif = %1").arg(answer);
    case Listing::CountDivisor:
        return QStringLiteral("pocdel = %1").arg(answer);
    case Listing::InnerEnd:
    case Listing::OuterEnd:
        return Tr(QT_TRANSLATE_NOOP("Questions", "ďalej riadok %1")).arg(answer);
    case Listing::Result:
        return (question.answer ? Tr(QT_TRANSLATE_NOOP("Questions", "%1 sa pridá do zoznamu"))
                                : Tr(QT_TRANSLATE_NOOP("Questions", "%1 sa do zoznamu nepridá")))
            .arg(Value(question.step.before.i));
    }
    return QString();
}

QString Feedback(const RunState::Feedback &feedback)
{
    using How = RunState::Feedback::How;
    switch (feedback.how) {
    case How::Right:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Správne: %1")).arg(Did(feedback.question));
    case How::Wrong: {
        const QString wrong = Tr(QT_TRANSLATE_NOOP("Questions", "Nesprávne: %1")).arg(Did(feedback.question));
        // An answer that betrays a known confusion is told why it is wrong.
        const Misconception::Row *row
            = feedback.given ? Misconception::Of(feedback.question, *feedback.given) : nullptr;
        if (!row)
            return wrong;
        QString why = QCoreApplication::translate("Misconceptions", row->text);
        for (std::int32_t value : Misconception::Values(*row, feedback.question, *feedback.given))
            why = why.arg(value);
        return QStringLiteral("%1 — %2").arg(wrong, why);
    }
    case How::Skipped:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Vynechaná: %1")).arg(Did(feedback.question));
    }
    return QString();
}

QString Refused(const Question &question, Question::Judgement judgement)
{
    if (judgement == Question::Judgement::Empty) {
        if (question.kind == Question::Kind::YesNo)
            return Tr(QT_TRANSLATE_NOOP("Questions", "Odpovedz %1 (áno) alebo %2 (nie), Esc preskočí"))
                .arg(QChar(AnswerLetters().yes), QChar(AnswerLetters().no));
        return Tr(QT_TRANSLATE_NOOP("Questions", "Napíš číslo a stlač Enter, Esc preskočí"));
    }
    if (judgement == Question::Judgement::NotDigits)
        return Tr(QT_TRANSLATE_NOOP("Questions", "Čítajú sa len číslice 0 až 9"));
    switch (question.kind) {
    case Question::Kind::YesNo:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Len %1 (áno) alebo %2 (nie)"))
            .arg(QChar(AnswerLetters().yes), QChar(AnswerLetters().no));
    case Question::Kind::NextLine:
        return Tr(QT_TRANSLATE_NOOP("Questions", "Riadky sú 1 až 10 (0 je riadok 10)"));
    case Question::Kind::Number:
        break;
    }
    if (question.line == Listing::Digit)
        return Tr(QT_TRANSLATE_NOOP("Questions", "Cifra je 0 až 9"));
    if (question.line == Listing::CountDigit || question.line == Listing::CountDivisor)
        return Tr(QT_TRANSLATE_NOOP("Questions", "Číslo má najviac 10 cifier: 0 až 10"));
    return Tr(QT_TRANSLATE_NOOP("Questions", "Len číslice, najviac 2147483647"));
}

Question::Letters AnswerLetters()
{
    struct Marked {
        const char *source;
        const char *comment;
    };
    static const Marked kYes = QT_TRANSLATE_NOOP3("Questions", "A", "the key that answers yes (áno)");
    static const Marked kNo = QT_TRANSLATE_NOOP3("Questions", "N", "the key that answers no (nie)");
    // One letter each; a catalogue that gives anything else keeps the Slovak ones.
    const auto letter = [](const Marked &marked) {
        const QString text = QCoreApplication::translate("Questions", marked.source, marked.comment);
        return text.size() == 1 && text[0].isLetter() && text[0].unicode() < 128 ? char(text[0].unicode())
                                                                                 : marked.source[0];
    };
    return {letter(kYes), letter(kNo)};
}

QString ScoreText(const Score &score)
{
    QString text = Tr(QT_TRANSLATE_NOOP("Questions", "Správne %1 z %2")).arg(score.right).arg(score.asked);
    if (score.skipped > 0) {
        // Slovak counts: 1 vynechaná, 2 to 4 vynechané, 5 and more vynechaných.
        const char *skipped = score.skipped == 1 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechaná")
            : score.skipped <= 4                 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechané")
                                                 : QT_TRANSLATE_NOOP("Questions", "%1 vynechaných");
        text += QStringLiteral(", ") + Tr(skipped).arg(score.skipped);
    }
    return text;
}

} // namespace QuestionText
