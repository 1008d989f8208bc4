// The page's questions read their words from the core, as the window does: which text, in which
// catalogue context, with which values. The page translates and fills them in.
#include "QuestionWording.h"
#include "ResultFile.h"
#include "WebRun.h"
#include "WebText.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Texts to the page: each text as its context, its Slovak source and its values, split by unit
// separators (0x1F); texts split by record separators (0x1E). A value is "#" and its number, "-"
// for none yet, "Y" or "N" for the letter of yes or of no.
void Write(std::string &out, const QuestionWording::Told &told)
{
    using Kind = QuestionWording::Value::Kind;
    if (!out.empty())
        out += '\x1e';
    out += told.context;
    out += '\x1f';
    out += told.text;
    for (const QuestionWording::Value &value : told.values) {
        out += '\x1f';
        switch (value.kind) {
        case Kind::Number:
            out += '#' + std::to_string(value.number);
            break;
        case Kind::Missing:
            out += '-';
            break;
        case Kind::YesLetter:
            out += 'Y';
            break;
        case Kind::NoLetter:
            out += 'N';
            break;
        }
    }
}

std::string written;

} // namespace

extern "C" {

static_assert(int(Question::Kind::YesNo) == 0 && int(Question::Kind::Number) == 1 && int(Question::Kind::NextLine) == 2
              && int(Question::Kind::Row) == 3);

// The question asked: its kind (0 yes/no, 1 a number, 2 the next line, 3 a row of three numbers), or
// -1 when none is.
EMSCRIPTEN_KEEPALIVE int web_question_kind()
{
    const std::optional<Question> &asked = WebRunState().Asked();
    return asked ? int(asked->kind) : -1;
}

// Questions are on for this run (the switch, unless F9 turned them off for the run).
EMSCRIPTEN_KEEPALIVE int web_questions_on()
{
    return WebRunState().QuestionsOn() ? 1 : 0;
}

// The exercise is on, and asks while questions are on for this run.
EMSCRIPTEN_KEEPALIVE int web_exercise()
{
    return WebRunState().ExerciseOn() ? 1 : 0;
}

// The exercise's cells the program wrote for the learner, up to the step shown: "row,column"
// each, split by ";" (rows counted from 1 below the header).
EMSCRIPTEN_KEEPALIVE const char *web_given_cells()
{
    written.clear();
    for (const Question::Cell &cell : WebRunState().GivenCells()) {
        if (!written.empty())
            written += ';';
        written += std::to_string(cell.row) + ',' + std::to_string(cell.column);
    }
    return written.c_str();
}

// The status line's note on the question (RunState::Status::Note): 0 none, 1 the prompt, 2 why an
// answer was refused, 3 the verdict, 4 the hint after a first wrong answer.
EMSCRIPTEN_KEEPALIVE int web_status_note()
{
    return int(WebRunState().StatusLine(WebRunTeaching()).note);
}

// The verdict of the last answer is open: the run waits until the learner goes on.
EMSCRIPTEN_KEEPALIVE int web_verdict_open()
{
    return WebRunState().VerdictOpen() ? 1 : 0;
}

// The question asked waits for its second try.
EMSCRIPTEN_KEEPALIVE int web_question_retry()
{
    return WebRunState().FirstTry() ? 1 : 0;
}

// The questions asked in this run, the one open included (the prompt's number).
EMSCRIPTEN_KEEPALIVE int web_questions_asked()
{
    return WebRunState().GetScore().asked;
}

// The letter that answers yes (0) or no (1), as the core reads it.
EMSCRIPTEN_KEEPALIVE int web_answer_letter(int which)
{
    const Question::Letters letters = WebRunState().AnswerLetters();
    return which == 0 ? letters.yes : letters.no;
}

// The words, written as above; null when there are none: 0 the question asked, 1 why its last
// answer was refused, 2 the verdict (how, then the parts that fill it in turn), 3 the score as
// shown (its first part, then the parts after a comma), 4 why the verdict's answer is wrong, when
// it betrays a known confusion, 5 the hint after a first wrong answer, 6 the run's summary once it
// has ended (a sentence each).
EMSCRIPTEN_KEEPALIVE const char *web_question_words(int which)
{
    const RunState &state = WebRunState();
    written.clear();
    switch (which) {
    case 0:
        if (state.Asked())
            Write(written, QuestionWording::Asked(*state.Asked()));
        break;
    case 1:
        if (state.Asked() && state.Refusal())
            Write(written, QuestionWording::Refused(*state.Asked(), *state.Refusal()));
        break;
    case 2:
        if (const std::optional<RunState::Feedback> &feedback = state.LastFeedback()) {
            const QuestionWording::Verdict verdict = QuestionWording::Feedback(*feedback);
            Write(written, verdict.how);
            for (const QuestionWording::Told &part : verdict.parts)
                Write(written, part);
        }
        break;
    case 4:
        if (const std::optional<RunState::Feedback> &feedback = state.LastFeedback()) {
            if (const std::optional<QuestionWording::Told> why = QuestionWording::Feedback(*feedback).why)
                Write(written, *why);
        }
        break;
    case 5:
        if (state.Asked() && state.FirstTry())
            Write(written, QuestionWording::Hint(*state.Asked()));
        break;
    case 6:
        if (state.ShowsSummary()) {
            for (const QuestionWording::Told &sentence : QuestionWording::Summary(state.AnswerLog()))
                Write(written, sentence);
        }
        break;
    case 3:
        if (const std::optional<Score> score = state.ShownScore()) {
            for (const QuestionWording::Told &part : QuestionWording::Score(*score))
                Write(written, part);
        }
        break;
    default:
        break;
    }
    return written.empty() ? nullptr : written.c_str();
}

// The run's own number (RunState::RunNumber): a new run's log is listed anew.
EMSCRIPTEN_KEEPALIVE double web_run_number()
{
    return double(WebRunState().RunNumber());
}

// The run's log of answers: how many entries.
EMSCRIPTEN_KEEPALIVE int web_answer_count()
{
    return int(WebRunState().AnswerLog().size());
}

// An entry of the log, written as above: 0 its heading and question, 1 its verdict (how, then the
// parts), 2 why its answer is wrong when it betrays a known confusion; null for none.
EMSCRIPTEN_KEEPALIVE const char *web_answer_words(int index, int which)
{
    const std::vector<RunState::Answered> &log = WebRunState().AnswerLog();
    written.clear();
    if (index < 0 || std::size_t(index) >= log.size())
        return nullptr;
    const RunState::Answered &answered = log[std::size_t(index)];
    if (which == 0) {
        for (const QuestionWording::Told &told : QuestionWording::Entry(answered))
            Write(written, told);
    } else if (which == 1 || which == 2) {
        const QuestionWording::Verdict verdict = QuestionWording::Feedback(RunState::FeedbackOf(answered));
        if (which == 2) {
            if (verdict.why)
                Write(written, *verdict.why);
        } else {
            Write(written, verdict.how);
            for (const QuestionWording::Told &part : verdict.parts)
                Write(written, part);
        }
    }
    return written.empty() ? nullptr : written.c_str();
}

// The result file's texts, written as above, in the order the file says them: the page translates
// them and hands them back to web_result_file.
EMSCRIPTEN_KEEPALIVE const char *web_result_words()
{
    written.clear();
    StringOutput discarded;
    CsvWriter csv(discarded);
    ResultFile::Write(csv, {}, WebRunState(), [](const QuestionWording::Told &told) {
        Write(written, told);
        return std::string();
    });
    return written.c_str();
}

// The result file (excel: 1 for the Excel form), dated year-month-day: text holds count UTF-32
// units, each of web_result_words' texts translated, split by record separators (0x1E); learner
// the learner's name as typed, learnerCount units; both freed here.
EMSCRIPTEN_KEEPALIVE const char *web_result_file(const char32_t *text, int count, const char32_t *learner,
                                                 int learnerCount, int excel, int year, int month, int day)
{
    std::vector<std::string> fields(1);
    for (int k = 0; k < count; ++k) {
        if (text[k] == U'\x1e')
            fields.emplace_back();
        else
            AppendUtf8(fields.back(), text[k]);
    }
    std::free(const_cast<char32_t *>(text));
    std::string name;
    for (int k = 0; k < learnerCount; ++k)
        AppendUtf8(name, learner[k]);
    std::free(const_cast<char32_t *>(learner));
    const RunState &state = WebRunState();
    const ResultFile::Header header{state.Count(), {year, month, day}, name};
    std::size_t next = 0;
    StringOutput output;
    CsvWriter csv(output, excel ? CsvForm::Excel : CsvForm::Rfc4180);
    ResultFile::Write(csv, header, state, [&](const QuestionWording::Told &) {
        return next < fields.size() ? fields[next++] : std::string();
    });
    written = std::move(output.text);
    return written.c_str();
}

// What joins the verdict to its why (0), the score's parts (1), the summary's sentences (2) and
// the status line's parts (3).
EMSCRIPTEN_KEEPALIVE const char *web_question_separator(int which)
{
    switch (which) {
    case 0:
        return QuestionWording::kWhySeparator;
    case 1:
        return QuestionWording::kScoreSeparator;
    case 2:
        return QuestionWording::kSentenceSeparator;
    default:
        return QuestionWording::kPartSeparator;
    }
}

} // extern "C"
