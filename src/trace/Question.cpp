#include "Question.h"

#include "DigitTrace.h"
#include "StepCount.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The values an answer to a number question about this line can take; a 32-bit number has at most
// ten digits, so poccif and pocdel never pass 10.
bool InRange(Listing::Line line, std::int32_t value)
{
    switch (line) {
    case Listing::Digit:
        return value <= 9;
    case Listing::CountDigit:
    case Listing::CountDivisor:
        return value <= 10;
    default:
        return true;
    }
}

// With no breakpoint set, one question for each number, the lines taking turns: line 9 (is the
// number listed?) for 1, 6, 11, ...; then line 4 (cifra), line 5 (n), line 7 (pocdel) and line 8
// (does the while loop go on?). Each is asked at its first chance in the number, its last digit.
// The harder level adds a sixth turn, after line 8 as line 9's: which number is listed next; and a
// seventh, at line 4: the whole grid row of the digit.
constexpr std::array<Listing::Line, 7> kTurns
    = {Listing::Result,   Listing::Digit,  Listing::Shift, Listing::CountDivisor,
       Listing::InnerEnd, Listing::Result, Listing::Digit};
constexpr std::size_t kNextListedTurn = 5;
constexpr std::size_t kRowTurn = 6;

std::size_t TurnsAt(QuestionLevel level)
{
    return level == QuestionLevel::Harder ? 7 : 5;
}

// The turn of the number the step shown last is at, or nothing before the first number.
std::optional<std::size_t> TurnOf(const std::optional<StepValues> &last, QuestionLevel level)
{
    if (!last || !last->after.i || *last->after.i < 1)
        return std::nullopt;
    return std::size_t((*last->after.i - 1) % std::int32_t(TurnsAt(level)));
}

std::optional<Listing::Line> LineInTurn(const std::optional<StepValues> &last, QuestionLevel level)
{
    const std::optional<std::size_t> turn = TurnOf(last, level);
    if (!turn)
        return std::nullopt;
    const Listing::Line line = kTurns[*turn];
    // The digits counted before the line's first chance: none before lines 4 and 5, the last digit
    // before lines 7 and 8; line 9 comes once a number anyway.
    const std::int32_t counted = last->after.poccif.value_or(0);
    switch (line) {
    case Listing::Digit:
    case Listing::Shift:
        return counted == 0 ? std::optional(line) : std::nullopt;
    case Listing::CountDivisor:
    case Listing::InnerEnd:
        return counted == 1 ? std::optional(line) : std::nullopt;
    default:
        return line;
    }
}

} // namespace

std::vector<Listing::Line> Question::LinesCarriedOut(const std::optional<StepValues> &last, const StepValues &next)
{
    using namespace Listing;
    if (!last)
        return {OuterLoop, OuterEnd};
    switch (last->line) {
    case OuterLoop:
        return {Init};
    case Init:
    case CountDivisor:
        return {InnerTest, InnerEnd};
    case InnerTest:
        return {Digit};
    case Digit:
        return {Shift};
    case Shift:
        return {CountDigit};
    case CountDigit:
        return {CountDivisor};
    case InnerEnd:
        // Line 9's test; a number left out goes on to line 1's test in the same step.
        if (next.line == Result)
            return {Result};
        return {Result, OuterLoop, OuterEnd};
    case Result:
        return {OuterLoop, OuterEnd};
    case OuterEnd:
        break;
    }
    return {};
}

std::optional<Listing::Line> Question::LineAsked(const std::optional<StepValues> &last, const StepValues &next,
                                                 Listing::LineSet breakpoints, QuestionLevel level)
{
    if (breakpoints.Empty()) {
        const std::optional<Listing::Line> turn = LineInTurn(last, level);
        if (!turn)
            return std::nullopt;
        breakpoints = {*turn};
    }
    for (Listing::Line line : LinesCarriedOut(last, next)) {
        if (breakpoints.Has(line))
            return line;
    }
    return std::nullopt;
}

std::optional<Question> Question::Next(const std::optional<StepValues> &last, const StepValues &next,
                                       Listing::LineSet breakpoints, QuestionLevel level, std::int32_t lastNumber)
{
    const std::optional<Listing::Line> line = LineAsked(last, next, breakpoints, level);
    if (!line)
        return std::nullopt;
    Question question = About(*line, next, level);
    const std::optional<std::size_t> turn = breakpoints.Empty() ? TurnOf(last, level) : std::nullopt;
    if (turn == kNextListedTurn) {
        question.kind = Kind::Number;
        question.nextListed = true;
        question.last = lastNumber;
        question.answer = StepCount::NextQualifying(next.before.i.value_or(0), lastNumber);
    } else if (turn == kRowTurn) {
        // The row as line 7 leaves it: this digit, counted, and pocdel one more if it divides i.
        const Variables &before = next.before;
        const std::int32_t cifra = next.after.cifra.value_or(0);
        const std::int32_t i = before.i.value_or(0);
        question.kind = Kind::Row;
        question.answer = RowAnswer(cifra, before.poccif.value_or(0) + 1,
                                    before.pocdel.value_or(0) + (StepCount::Divides(cifra, i) ? 1 : 0));
    }
    return question;
}

Question Question::About(Listing::Line line, const StepValues &next, QuestionLevel level)
{
    Question question;
    question.line = line;
    question.level = level;
    question.step = next;
    const Variables &after = next.after;
    switch (line) {
    case Listing::OuterLoop:
        question.kind = Kind::Number;
        question.answer = next.line == Listing::OuterLoop ? after.i.value_or(0) : 0;
        break;
    case Listing::Init:
    case Listing::Shift:
        question.kind = Kind::Number;
        question.answer = after.n.value_or(0);
        break;
    case Listing::InnerTest:
        question.kind = Kind::YesNo;
        question.answer = next.line == Listing::InnerTest ? 1 : 0;
        break;
    case Listing::Digit:
        question.kind = Kind::Number;
        question.answer = after.cifra.value_or(0);
        break;
    case Listing::CountDigit:
        question.kind = Kind::Number;
        question.answer = after.poccif.value_or(0);
        break;
    case Listing::CountDivisor:
        question.kind = Kind::Number;
        question.answer = after.pocdel.value_or(0);
        break;
    case Listing::InnerEnd:
    case Listing::OuterEnd:
        question.kind = Kind::NextLine;
        question.answer = next.line;
        break;
    case Listing::Result:
        question.kind = Kind::YesNo;
        question.answer = next.line == Listing::Result ? 1 : 0;
        break;
    }
    return question;
}

std::optional<Question> Question::InExercise(const std::optional<StepValues> &last, const StepValues &next,
                                             Listing::LineSet breakpoints, QuestionLevel level)
{
    using namespace Listing;
    const std::vector<Line> carriedOut = LinesCarriedOut(last, next);
    if (!breakpoints.Empty()
        && std::none_of(carriedOut.begin(), carriedOut.end(), [&](Line line) { return breakpoints.Has(line); }))
        return std::nullopt;
    std::optional<Question> question;
    switch (last ? last->line : OuterEnd) {
    case OuterEnd: // before the first step
    case Result:
        question = About(OuterLoop, next, level);
        break;
    case Init:
    case CountDivisor:
        question = About(InnerEnd, next, level); // line 3's test: 3 or 8 comes next
        break;
    case InnerTest:
        question = About(Digit, next, level);
        break;
    case Shift:
        question = About(CountDigit, next, level);
        break;
    case CountDigit:
        question = About(CountDivisor, next, level);
        break;
    case InnerEnd:
        // Line 9's test: the number is listed (line 9), or the for loop goes on (1) or ends (10).
        question = About(Result, next, level);
        question->kind = Kind::NextLine;
        question->answer = next.line;
        break;
    case OuterLoop:
    case Digit:
        break;
    }
    // A breakpoint on a line that writes no cell (2 or 5) asks that line's own question there.
    if (!question && !breakpoints.Empty()) {
        for (Line line : carriedOut) {
            if (breakpoints.Has(line)) {
                question = About(line, next, level);
                break;
            }
        }
    }
    if (question)
        question->exercise = true;
    return question;
}

std::optional<Question::Cell> Question::GridCell() const
{
    if (!exercise || kind != Kind::Number)
        return std::nullopt;
    const Variables &after = step.after;
    if (line == Listing::OuterLoop)
        return answer > 0 ? std::optional(Cell{DigitTrace::FirstRowOf(answer), DigitTrace::ColumnI}) : std::nullopt;
    if (!after.i || !after.poccif)
        return std::nullopt;
    // The digit's row: the number's first row and one more for each digit counted before it.
    const std::int64_t digit = DigitTrace::FirstRowOf(*after.i) + std::max(0, *after.poccif - 1);
    switch (line) {
    case Listing::Digit:
        return Cell{DigitTrace::FirstRowOf(*after.i) + *after.poccif, DigitTrace::ColumnCifra};
    case Listing::CountDigit:
        return Cell{digit, DigitTrace::ColumnPoccif};
    case Listing::CountDivisor:
        return Cell{digit, DigitTrace::ColumnPocdel};
    default:
        return std::nullopt;
    }
}

namespace {

// A row's three numbers, apart by blanks or commas; nothing when there are not three, or one is no
// number of digits (too long, or with another character).
std::optional<std::array<std::int32_t, 3>> RowNumbers(std::string_view given)
{
    std::array<std::int32_t, 3> numbers{};
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < given.size()) {
        if (given[at] == ' ' || given[at] == ',') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(given.find_first_of(" ,", at), given.size());
        const std::optional<std::int32_t> number
            = Question::Parse(Question::Kind::Number, given.substr(at, end - at), {});
        if (!number || count == numbers.size())
            return std::nullopt;
        numbers[count++] = *number;
        at = end;
    }
    if (count != numbers.size())
        return std::nullopt;
    return numbers;
}

} // namespace

std::optional<std::int32_t> Question::Parse(Kind kind, std::string_view given, Letters letters)
{
    given = Trimmed(given);
    if (kind == Kind::Row) {
        const std::optional<std::array<std::int32_t, 3>> cells = RowNumbers(given);
        if (!cells || (*cells)[0] > 9 || (*cells)[1] > 10 || (*cells)[2] > 10)
            return std::nullopt;
        return RowAnswer((*cells)[0], (*cells)[1], (*cells)[2]);
    }
    if (kind == Kind::YesNo) {
        const auto is = [given](char letter) {
            const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
            return given.size() == 1 && upper(given[0]) == upper(letter);
        };
        if (is(letters.yes))
            return 1;
        if (is(letters.no))
            return 0;
        return std::nullopt;
    }
    if (given.empty() || given.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : given) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    if (kind == Kind::NextLine) {
        if (value == 0)
            return Listing::OuterEnd; // the digit of line 10
        if (value > Listing::kLines)
            return std::nullopt;
    }
    return std::int32_t(value);
}

Question::Judgement Question::Judge(std::string_view given, Letters letters) const
{
    given = Trimmed(given);
    if (given.empty())
        return Judgement::Empty;
    // A sign before digits makes a number, out of range; any other character is not read at all.
    if (kind == Kind::Row && given.find_first_not_of("0123456789 ,") != std::string_view::npos)
        return Judgement::NotDigits;
    const std::string_view digits = given.substr(given.front() == '-' || given.front() == '+' ? 1 : 0);
    if (kind != Kind::YesNo && kind != Kind::Row
        && (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos))
        return Judgement::NotDigits;
    const std::optional<std::int32_t> value = Parse(kind, given, letters);
    if (!value || (kind == Kind::Number && !InRange(line, *value)))
        return Judgement::OutOfRange;
    return *value == answer ? Judgement::Right : Judgement::Wrong;
}
