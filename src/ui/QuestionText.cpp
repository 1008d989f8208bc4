/*
 * Turns the wording that QuestionWording chooses into text for the window. Most functions fetch
 * one or more parts from it, pass each through Say, which translates it and fills in its values,
 * and join the results. Say takes its yes and no letters from AnswerLetters, which translates
 * without Say, so the two never call each other in a circle.
 */
#include "QuestionText.h"

#include "QuestionWording.h"

#include <QCoreApplication>

namespace QuestionText {

QString Say(const QuestionWording::Told &told)
{
    using Kind = QuestionWording::Value::Kind;
    QString text = QCoreApplication::translate(told.context, told.text);
    // Each arg() fills the lowest-numbered marker left, so values must stand in marker order: 7
    // and then a missing value turn "%1, %2" into "7, –".
    for (const QuestionWording::Value &value : told.values) {
        switch (value.kind) {
        case Kind::Number:
            text = text.arg(value.number);
            break;
        case Kind::Missing:
            text = text.arg(QStringLiteral("–"));
            break;
        case Kind::YesLetter:
            text = text.arg(QChar(AnswerLetters().yes));
            break;
        case Kind::NoLetter:
            text = text.arg(QChar(AnswerLetters().no));
            break;
        }
    }
    return text;
}

QString Entry(const RunState::Answered &answered)
{
    QStringList said;
    for (const QuestionWording::Told &told : QuestionWording::Entry(answered))
        said << Say(told);
    return said.join(QString::fromUtf8(QuestionWording::kSentenceSeparator));
}

QString Asked(const Question &question)
{
    return Say(QuestionWording::Asked(question));
}

QString Did(const Question &question)
{
    return Say(QuestionWording::Did(question));
}

QString Feedback(const RunState::Feedback &feedback)
{
    const QuestionWording::Verdict verdict = QuestionWording::Feedback(feedback);
    QString said = Say(verdict.how);
    // Say has filled the verdict's own values first, so the parts take the markers left over:
    // after one value in %1, the first part goes into %2.
    for (const QuestionWording::Told &part : verdict.parts)
        said = said.arg(Say(part));
    // The reason is joined on after the last arg(), so no part can land in it.
    return verdict.why ? said + QString::fromUtf8(QuestionWording::kWhySeparator) + Say(*verdict.why) : said;
}

QString Hint(const Question &question)
{
    return Say(QuestionWording::Hint(question));
}

QString Summary(const std::vector<RunState::Answered> &log)
{
    QStringList sentences;
    for (const QuestionWording::Told &sentence : QuestionWording::Summary(log))
        sentences << Say(sentence);
    // With no sentences the join gives an empty string, without a separator.
    return sentences.join(QString::fromUtf8(QuestionWording::kSentenceSeparator));
}

QString Refused(const Question &question, Question::Judgement judgement)
{
    return Say(QuestionWording::Refused(question, judgement));
}

Question::Letters AnswerLetters()
{
    const auto translated = [](const QuestionWording::MarkedLetter &marked) {
        // The comment goes to Qt as the disambiguation, which tells apart equal short source
        // texts.
        return QCoreApplication::translate("Questions", marked.source, marked.comment).toStdString();
    };
    return QuestionWording::LettersFrom(translated(QuestionWording::kYesLetter),
                                        translated(QuestionWording::kNoLetter));
}

QString ScoreText(const Score &score)
{
    QStringList parts;
    for (const QuestionWording::Told &part : QuestionWording::Score(score))
        parts << Say(part);
    return parts.join(QString::fromUtf8(QuestionWording::kScoreSeparator));
}

} // namespace QuestionText
