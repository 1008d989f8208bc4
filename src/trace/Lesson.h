#pragma once

#include "QuestionLevel.h"
#include "TraceSink.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A lesson prepared before class: the start-up values of the window, kept in a small text file.
//
//   # cifry lesson
//   version = 1
//   number = 24
//   speed = 0
//   breakpoints = 7,9
//   teaching-view = true
//   questions = true
//   level = 2
//   exercise = true
//   language = en
//
// UTF-8, with or without a byte order mark, lines ending in LF or CR LF. Blank lines and lines
// starting with # or ; are comments. Every other line is "key = value", the keys named as the
// command line's long options; blanks around the key and the value are passed over. The first
// key must be version, and this program reads version 1; a later version may add keys. A key this
// version does not know is ignored; a key it knows is read strictly: a wrong value, a line that is
// no "key = value", a key given twice or a text larger than kLargestText refuses the whole text,
// naming the line. A key left out leaves that value as it is.
struct Lesson {
    static constexpr int kVersion = 1;
    // Far more than a lesson's few lines; a larger text is not a lesson.
    static constexpr std::size_t kLargestText = 64 * 1024;

    std::optional<std::int32_t> number;          // read as the number field reads it
    std::optional<std::int32_t> speed;           // the slider, Pace::kFastestSlider to kSlowestSlider
    std::optional<Listing::LineSet> breakpoints; // "7,9", as ReadLineList reads it; empty: none
    std::optional<bool> teachingView;            // teaching-view: true or false
    std::optional<bool> questions;               // true or false
    std::optional<QuestionLevel> level;          // the questions' level: 1 or 2
    std::optional<bool> exercise;                // the trace-table exercise: true or false
    std::optional<std::string> language;         // sk, cs or en

    friend bool operator==(const Lesson &a, const Lesson &b)
    {
        return a.number == b.number && a.speed == b.speed && a.breakpoints == b.breakpoints
            && a.teachingView == b.teachingView && a.questions == b.questions && a.level == b.level
            && a.exercise == b.exercise && a.language == b.language;
    }
};

// Why a text is no lesson, and where.
struct LessonError {
    enum class What {
        TooLarge,       // the text is larger than Lesson::kLargestText (line 0)
        NoVersion,      // the first key is not version (or there is no key at all: line 0)
        UnknownVersion, // a version other than the one this program reads
        NotKeyValue,    // a line that is neither blank, a comment nor "key = value"
        Repeated,       // a key given a second time
        BadValue,       // a value the key does not take
    };
    What what = What::BadValue;
    int line = 0;    // from 1; 0: the text as a whole
    std::string key; // the key of the line, when it has one
};

struct LessonReading {
    std::optional<Lesson> lesson; // nothing when refused
    LessonError error;            // why, when refused
};

LessonReading ReadLesson(std::string_view text);
// The lesson as a text that ReadLesson reads back as it is: the version line, then the keys
// given, in the order above.
std::string LessonText(const Lesson &lesson);
