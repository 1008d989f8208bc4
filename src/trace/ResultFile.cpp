/*
 * Writes a finished or running quiz as CSV: first a head of label and value records, then an empty
 * record, then a table with one record for each answered question. The sentences come from
 * QuestionWording, and each one passes through the caller's say, which turns a Told into text.
 * Write reads the run without changing it and flushes the writer at the end.
 */
#include "ResultFile.h"

#include "TranslateMark.h"
#include "Version.h"

#include <cstdio>

namespace ResultFile {

namespace {

// Labels have a catalogue context of their own, apart from the questions' texts. No values are
// given, so none of these texts may hold a placeholder.
QuestionWording::Told Title(const char *text)
{
    return {"Results", text};
}

// The level the run's questions were asked at (the switch may have changed since): the one of them
// all, or mixed; with none asked, the switch's.
QuestionWording::Told LevelName(const RunState &run)
{
    const std::vector<RunState::Answered> &log = run.AnswerLog();
    QuestionLevel level = log.empty() ? run.Level() : log.front().question.level;
    for (const RunState::Answered &answered : log) {
        // One entry that differs from the first is enough to call the run mixed.
        if (answered.question.level != level)
            return Title(QT_TRANSLATE_NOOP("Results", "zmiešaná"));
    }
    return level == QuestionLevel::Harder ? Title(QT_TRANSLATE_NOOP("Results", "ťažšia"))
                                          : Title(QT_TRANSLATE_NOOP("Results", "základná"));
}

} // namespace

// Makes a typed name fit for one cell: control characters become spaces, then the ends are trimmed
// while inner spaces stay. Input of nothing but these gives an empty string.
std::string Learner(std::string_view typed)
{
    std::string name;
    // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
    // negative, fall below 0x20 and be replaced by spaces.
    for (char c : typed)
        name += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // The length counts both ends: in " a b " the first is at 1 and the last at 3, so 3 - 1 + 1 =
    // 3 characters are kept.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string DateText(const Date &date)
{
    // The usual form takes 10 characters and the closing zero; snprintf cuts off anything longer
    // than the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

void Write(CsvWriter &csv, const Header &header, const RunState &run, const Say &say)
{
    csv.Field("cifry");
    csv.Field(CIFRY_VERSION);
    csv.EndRecord();
    csv.Field("n");
    csv.Field(header.n);
    csv.EndRecord();
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Úroveň"))));
    csv.Field(say(LevelName(run)));
    csv.EndRecord();
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Dátum"))));
    csv.Field(DateText(header.date));
    csv.EndRecord();
    // Said whether or not the name is given, so that every file says the same texts in turn.
    const std::string learner = say(Title(QT_TRANSLATE_NOOP("Results", "Meno")));
    // Tests the cleaned name, so one typed as spaces alone leaves the whole record out.
    if (!Learner(header.learner).empty()) {
        csv.Field(learner);
        csv.OutsideField(Learner(header.learner));
        csv.EndRecord();
    }
    csv.Field(say(Title(QT_TRANSLATE_NOOP("Results", "Skóre"))));
    // All parts of the score share one cell, joined as on screen: "Správne 7 z 9, 1 vynechaná".
    std::string score;
    for (const QuestionWording::Told &part : QuestionWording::Score(run.GetScore())) {
        if (!score.empty())
            score += QuestionWording::kScoreSeparator;
        score += say(part);
    }
    csv.Field(score);
    csv.EndRecord();
    // A second end with no field between them leaves an empty record that sets the head apart from
    // the table.
    csv.EndRecord();

    // Seven columns; each record below has to write seven cells in this same order.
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
        // Always two cells, whatever the number of tries, so that the later columns stay under
        // their titles.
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
