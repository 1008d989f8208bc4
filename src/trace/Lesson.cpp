/*
 * Turns a lesson's text into optional settings and back. ReadLesson walks the text line by line,
 * insists on the version first, and hands the other pairs to ReadValue, which fills one field
 * through the reader that suits it. The first fault ends the reading through Refused, and the
 * partly filled lesson is dropped. LessonText writes just the fields that hold a value, so a
 * setting left out stays absent when read again.
 */
#include "Lesson.h"

#include "IntegerText.h"
#include "LineList.h"
#include "Pace.h"

#include <string>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Decimal digits only, no sign, at most 9 of them: nothing else.
std::optional<std::int32_t> ReadDigits(std::string_view text)
{
    // Nine digits give at most 999999999, which fits 32 bits, so the sum below needs no overflow
    // test.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::optional<bool> ReadSwitch(std::string_view text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// The number field's reading; a byte outside ASCII stays outside it, so it is refused as there.
std::optional<std::int32_t> ReadNumber(std::string_view text)
{
    std::u32string wide;
    wide.reserve(text.size());
    for (const char ch : text)
        wide += char32_t(static_cast<unsigned char>(ch));
    return ReadInteger(wide);
}

// Reads value into the field that key names. False when the value is wrong; true for a key this
// version does not know, which is ignored.
bool ReadValue(Lesson &lesson, std::string_view key, std::string_view value, bool &known)
{
    known = true;
    if (key == "number") {
        // The field is overwritten even when the reading fails; that does no harm because
        // ReadLesson then returns no lesson at all.
        lesson.number = ReadNumber(value);
        return lesson.number.has_value();
    }
    if (key == "speed") {
        const std::optional<std::int32_t> speed = ReadDigits(value);
        if (!speed || *speed < Pace::kFastestSlider || *speed > Pace::kSlowestSlider)
            return false;
        lesson.speed = speed;
        return true;
    }
    if (key == "breakpoints") {
        // An empty value yields an empty set, not nothing, so "breakpoints =" is accepted and
        // differs from leaving the key out.
        lesson.breakpoints = ReadLineList(value);
        return lesson.breakpoints.has_value();
    }
    if (key == "teaching-view") {
        lesson.teachingView = ReadSwitch(value);
        return lesson.teachingView.has_value();
    }
    if (key == "questions") {
        lesson.questions = ReadSwitch(value);
        return lesson.questions.has_value();
    }
    if (key == "level") {
        // The text itself is compared, so "02" is refused although it has the value 2.
        if (value != "1" && value != "2")
            return false;
        lesson.level = value == "2" ? QuestionLevel::Harder : QuestionLevel::Basic;
        return true;
    }
    if (key == "exercise") {
        lesson.exercise = ReadSwitch(value);
        return lesson.exercise.has_value();
    }
    if (key == "language") {
        if (value != "sk" && value != "cs" && value != "en")
            return false;
        lesson.language = std::string(value);
        return true;
    }
    // An unknown key counts as success; known tells the caller not to remember it as seen.
    known = false;
    return true;
}

LessonReading Refused(LessonError::What what, int line, std::string_view key = {})
{
    return {std::nullopt, {what, line, std::string(key)}};
}

} // namespace

LessonReading ReadLesson(std::string_view text)
{
    // The size is tested before the byte order mark is removed, so the mark's three bytes count
    // too.
    if (text.size() > Lesson::kLargestText)
        return Refused(LessonError::What::TooLarge, 0);
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    Lesson lesson;
    bool versionRead = false;
    std::string seen; // the known keys read so far, each between newlines
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline: find then gives npos, and the whole rest is
        // consumed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The carriage return has to go first, since WithoutBlanks strips only spaces and tabs and
        // would stop at it.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = WithoutBlanks(line);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;

        // The first equals sign splits the line, so a value may contain further ones. Without any,
        // key is the whole line and the test below refuses it before value is cut.
        const std::size_t equals = line.find('=');
        const std::string_view key = WithoutBlanks(line.substr(0, equals));
        if (equals == std::string_view::npos || key.empty())
            return Refused(LessonError::What::NotKeyValue, number);
        const std::string_view value = WithoutBlanks(line.substr(equals + 1));

        // No other key is interpreted until the version is accepted. This even holds for an
        // unknown key, which is refused here but ignored later.
        if (!versionRead) {
            if (key != "version")
                return Refused(LessonError::What::NoVersion, number, key);
            const std::optional<std::int32_t> version = ReadDigits(value);
            if (!version)
                return Refused(LessonError::What::BadValue, number, key);
            if (*version != Lesson::kVersion)
                return Refused(LessonError::What::UnknownVersion, number, key);
            versionRead = true;
            continue;
        }
        // The version never enters seen, so its repetition needs a test of its own.
        if (key == "version")
            return Refused(LessonError::What::Repeated, number, key);
        // Only known keys are kept in seen: an unknown one may come any number of times.
        const std::string marked = '\n' + std::string(key) + '\n';
        // The newlines make this a match of whole keys: "\nlevel\n" is not found inside a longer
        // key. A key cannot hold a newline itself, as the lines are split there.
        if (seen.find(marked) != std::string::npos)
            return Refused(LessonError::What::Repeated, number, key);
        bool known = false;
        if (!ReadValue(lesson, key, value, known))
            return Refused(LessonError::What::BadValue, number, key);
        if (known)
            seen += marked;
    }
    // Reached with an empty text or one of blanks and comments alone, so there is no line to name.
    if (!versionRead)
        return Refused(LessonError::What::NoVersion, 0);
    return {lesson, {}};
}

std::string LessonText(const Lesson &lesson)
{
    const auto switchText = [](bool on) { return on ? "true" : "false"; };
    std::string text = "# cifry lesson\nversion = " + std::to_string(Lesson::kVersion) + '\n';
    if (lesson.number)
        text += "number = " + std::to_string(*lesson.number) + '\n';
    if (lesson.speed)
        text += "speed = " + std::to_string(*lesson.speed) + '\n';
    if (lesson.breakpoints)
        text += "breakpoints = " + LineListText(*lesson.breakpoints) + '\n';
    if (lesson.teachingView)
        text += std::string("teaching-view = ") + switchText(*lesson.teachingView) + '\n';
    if (lesson.questions)
        text += std::string("questions = ") + switchText(*lesson.questions) + '\n';
    if (lesson.level)
        text += "level = " + std::to_string(int(*lesson.level)) + '\n';
    if (lesson.exercise)
        text += std::string("exercise = ") + switchText(*lesson.exercise) + '\n';
    if (lesson.language)
        text += "language = " + *lesson.language + '\n';
    return text;
}
