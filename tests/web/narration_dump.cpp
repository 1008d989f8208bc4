// The desktop's narrator and questions on every step of a run, for the web page's tests to hold the
// page against.
//   narration_dump N [CATALOGUE.qm]              the sentence of each step of a run of N, one a line
//   narration_dump --questions N [CATALOGUE.qm]  a run of N with questions on, answered by a fixed
//                                                rule, as the window words it: for each question
//                                                "P" the status line, "Q" the question, then for
//                                                each try "A" the answer given (Esc: skipped) and
//                                                "V" the status line after it (the hint, or the
//                                                verdict, which the learner then goes on from);
//                                                at the end "S" the score and "Z" the summary,
//                                                "L" each entry of the log of answers (its heading
//                                                and question, a tab, its verdict), and "R" each
//                                                record of the result file (dated 2026-12-17,
//                                                the learner Ján Novák).
// In Slovak, or in the catalogue's language.
#include "DigitTrace.h"
#include "Narrator.h"
#include "QuestionText.h"
#include "ResultFile.h"
#include "Csv.h"
#include "RunState.h"
#include "StatusText.h"
#include "ValueTracker.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

namespace {

// The answers to question k (from 1), a try each: right; wrong, then right; wrong twice; skipped,
// in turn. A wrong yes/no answer is the other letter; a wrong line is 4, or 3 where 4 is right
// (the while loop's end and its test); a wrong number one too many.
QString Given(const Question &question, Question::Letters letters, bool right)
{
    switch (question.kind) {
    case Question::Kind::YesNo:
        return QChar((question.answer == 1) == right ? letters.yes : letters.no);
    case Question::Kind::NextLine:
        if (right)
            return QString::number(question.answer % 10);
        return question.answer == 4 ? QStringLiteral("3") : QStringLiteral("4");
    case Question::Kind::Number:
        break;
    }
    return QString::number(right ? question.answer : question.answer + 1);
}

QStringList Tries(int k, const Question &question, Question::Letters letters)
{
    switch (k % 4) {
    case 1:
        return {Given(question, letters, true)};
    case 2:
        return {Given(question, letters, false), Given(question, letters, true)};
    case 3:
        return {Given(question, letters, false), Given(question, letters, false)};
    default:
        return {QStringLiteral("Esc")};
    }
}

// The window's run with questions on: the run state follows the steps, and each question step is
// asked and answered before it is carried out.
class QuestionRun final : public TraceSink
{
public:
    explicit QuestionRun(QTextStream &out) : out_(out)
    {
        state_.SetAnswerLetters(QuestionText::AnswerLetters());
        state_.SetQuestions(true);
    }

    void Run(std::int32_t count)
    {
        state_.RunPrepares();
        state_.RunStarts(count);
        AskBeforeNextStep();
        state_.RunEnds(DigitTrace::Run(count, *this) == DigitTrace::End::Stopped);
        out_ << "S " << QuestionText::ScoreText(state_.GetScore()) << '\n';
        out_ << "Z " << QuestionText::Summary(state_.AnswerLog()) << '\n';
        for (const RunState::Answered &answered : state_.AnswerLog())
            out_ << "L " << QuestionText::Entry(answered) << '\t'
                 << QuestionText::Feedback(RunState::FeedbackOf(answered)) << '\n';
        StringOutput output;
        CsvWriter csv(output);
        ResultFile::Write(csv, {count, {2026, 12, 17}, "Ján Novák"}, state_,
                          [](const QuestionWording::Told &told) { return QuestionText::Say(told).toStdString(); });
        for (const QString &record : QString::fromStdString(output.text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out_ << "R " << record << '\n';
    }

    void Highlight(Listing::Line line) override { state_.Tracker().Highlight(line); }
    void Plain(Listing::Line line) override { state_.Tracker().Plain(line); }
    void AddGridRow() override {}
    void FixHeaderRow() override {}
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        state_.Tracker().SetCell(column, row, value);
    }
    void ClearCell(int, std::int64_t) override {}
    void AppendResult(std::int32_t i) override { state_.Listed(i); }
    bool StopRequested() override { return false; }
    void Wait() override
    {
        state_.Tracker().Wait();
        state_.StepEnds();
        state_.GoOn(); // the learner reads the verdict and goes on
        AskBeforeNextStep();
    }

private:
    void AskBeforeNextStep()
    {
        if (!state_.AskBeforeNextStep())
            return;
        const int k = state_.GetScore().asked;
        out_ << "P " << StatusText::Line(state_, false) << '\n';
        out_ << "Q " << QuestionText::Asked(*state_.Asked()) << '\n';
        for (const QString &given : Tries(k, *state_.Asked(), state_.AnswerLetters())) {
            if (!state_.Asking())
                break; // a yes/no question has one try
            out_ << "A " << given << '\n';
            if (given == QStringLiteral("Esc"))
                state_.SkipQuestion();
            else
                state_.Answer(given.toStdString());
            out_ << "V " << StatusText::Line(state_, false) << '\n';
        }
    }

    QTextStream &out_;
    RunState state_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    const bool questions = arguments.size() > 1 && arguments[1] == QStringLiteral("--questions");
    if (questions)
        arguments.removeAt(1);
    bool isNumber = false;
    const int count = arguments.value(1).toInt(&isNumber);
    QTranslator translator;
    if (!isNumber || arguments.size() > 3
        || (arguments.size() == 3 && !(translator.load(arguments[2]) && application.installTranslator(&translator)))) {
        QTextStream(stderr) << "usage: narration_dump [--questions] N [CATALOGUE.qm]\n";
        return 2;
    }
    QTextStream out(stdout);
    if (questions) {
        QuestionRun(out).Run(count);
        return 0;
    }
    struct Teller : ValueTracker {
        QTextStream &out;
        explicit Teller(QTextStream &stream) : out(stream) {}
        void Wait() override
        {
            ValueTracker::Wait();
            out << Narrator::Text(Last()) << '\n';
        }
    } teller(out);
    DigitTrace::Run(count, teller);
    return 0;
}
