#include "ResultFile.h"

#include "TranslateMark.h"
#include "Version.h"

namespace ResultFile {

namespace {

QuestionWording::Told Title(const char *text)
{
    return {"Results", text};
}

} // namespace

void Write(CsvWriter &csv, const Header &header, const RunState &run, const Say &say)
{
    csv.Field("cifry");
    csv.Field(CIFRY_VERSION);
    csv.EndRecord();
    csv.Field("n");
    csv.Field(header.n);
    csv.EndRecord();
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Úroveň"))));
    csv.Field(say(run.Level() == QuestionLevel::Harder ? Title(QT_TRANSLATE_NOOP("Results", "ťažšia"))
                                                       : Title(QT_TRANSLATE_NOOP("Results", "základná"))));
    csv.EndRecord();
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Dátum"))));
    csv.Field(header.date);
    csv.EndRecord();
    // Said whether or not the name is given, so that every file says the same texts in turn.
    const std::string learner = say(Title(QT_TRANSLATE_NOOP("Results", "Meno")));
    if (!header.learner.empty()) {
        csv.Field(learner);
        csv.Field(header.learner);
        csv.EndRecord();
    }
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Skóre"))));
    std::string score;
    for (const QuestionWording::Told &part : QuestionWording::Score(run.GetScore())) {
        if (!score.empty())
            score += QuestionWording::kScoreSeparator;
        score += say(part);
    }
    csv.Field(score);
    csv.EndRecord();
    csv.EndRecord();

    for (const char *title : {QT_TRANSLATE_NOOP("Results", "krok"), QT_TRANSLATE_NOOP("Results", "riadok"),
                              QT_TRANSLATE_NOOP("Results", "otázka"), QT_TRANSLATE_NOOP("Results", "1. odpoveď"),
                              QT_TRANSLATE_NOOP("Results", "2. odpoveď"), QT_TRANSLATE_NOOP("Results", "správne"),
                              QT_TRANSLATE_NOOP("Results", "výsledok")})
        csv.Field(say(Title(title)));
    csv.EndRecord();
    for (const RunState::Answered &answered : run.AnswerLog()) {
        csv.Field(std::to_string(answered.step));
        csv.Field(std::int32_t(answered.question.line));
        csv.Field(say(QuestionWording::Asked(answered.question)));
        for (std::size_t k = 0; k < 2; ++k) {
            if (k < answered.tries.size())
                csv.Field(say(QuestionWording::Given(answered.question, answered.tries[k])));
            else
                csv.EmptyField();
        }
        csv.Field(say(QuestionWording::Did(answered.question)));
        csv.Field(say(QuestionWording::Outcome(answered)));
        csv.EndRecord();
    }
    csv.Flush();
}

} // namespace ResultFile
