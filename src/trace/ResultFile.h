#pragma once

#include "Csv.h"
#include "QuestionWording.h"
#include "RunState.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A run's answers as a file a learner hands in and a teacher collects: CSV, in either of the
// program's forms. First a header, a record each: the program and its version, n, the level, the
// date, the learner's name (when given) and the score; the level is the one the questions were asked
// at ("zmiešaná" when the switch changed during the run); an empty record; then the column titles and
// a record per question asked: its step, its line, the question, each try, the right answer and
// how it went.
namespace ResultFile {

// A calendar day, the day the front end saves the file on in its own time zone.
struct Date {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

struct Header {
    std::int32_t n = 0;
    Date date;
    std::string learner; // UTF-8; empty when not given
};

// The day as the file writes it, the international way: 2026-12-17.
std::string DateText(const Date &date);

// A text the core words, translated and filled in by the front end (UTF-8).
using Say = std::function<std::string(const QuestionWording::Told &)>;

// The learner's name as the file names it: control characters (a tab, a line end) are blanks, and
// blanks around it are dropped.
std::string Learner(std::string_view typed);

// Writes the whole file into csv (made in the form wanted) and flushes it. Every text goes through
// say, in the same order on every call, so a front end can translate them all first.
void Write(CsvWriter &csv, const Header &header, const RunState &run, const Say &say);

} // namespace ResultFile
