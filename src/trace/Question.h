#pragma once

#include "QuestionLevel.h"
#include "StepValues.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The letters that answer yes and no, in the language the learner reads: A and N in Slovak and
// Czech (áno, ano / nie, ne), Y and N in English. Either case.
struct AnswerLetters {
    char yes = 'A';
    char no = 'N';
};

// A question put to the learner before a step: what will the step do? The step is known before it
// is carried out (a replay of the current number makes it), so the right answer is that step's.
//
// Before each step the program stands at a line it is about to carry out, known from the step
// shown last: after line 6 it is line 7, after line 2 or 7 the test of line 3, after line 8 the test
// of line 9, and so on. A question about a line is asked before the step that carries it out: the
// step that lights it, or the step that takes the other way at the same point. So a breakpoint on
// line 3 or line 8 asks after line 2 and after line 7 (the next step lights one of them); a digit
// that does not divide i still asks line 7's question, though line 6 stays red; line 9's question
// comes for every number, listed or not; and line 1's comes before the next number (or line 10),
// after line 9 or, for a number left out, after line 8. With no breakpoint set, each number asks
// once, the lines taking turns from one number to the next: 9, 4, 5, 7 and 8.
struct Question {
    enum class Kind {
        YesNo,    // answered with the letter of yes or of no (A or N in Slovak)
        Number,   // a value, in digits
        NextLine, // the number of the line lit next; the digit 0 stands for line 10
        Row,      // the harder level's grid row after line 7: cifra, poccif and pocdel, three numbers
                  // apart by blanks or commas; kept as one number (Question::RowAnswer)
    };
    enum class Judgement {
        Right,
        Wrong,
        OutOfRange, // no value the question could have: refused, the question stays
        NotDigits,  // a number or a line with characters other than the digits 0 to 9 (a tab, a no-break
                    // space, another script's digits, a letter): refused, the question stays
        Empty,      // nothing given: refused, the question stays
    };

    using Letters = AnswerLetters;

    Listing::Line line = Listing::OuterLoop; // the line asked about
    Kind kind = Kind::Number;
    StepValues step;         // the step asked about: its values before and after, its line and outcome
    std::int32_t answer = 0; // the right answer: 1 yes and 0 no, a value, or a line (1 to 10)
    QuestionLevel level = QuestionLevel::Basic;
    bool exercise = false; // asked in the trace-table exercise: a cell of the grid, or the line next
    // The harder level's question of which number is listed next, from the one line 9 tests now up
    // to last (the run's last number); its answer is 0 when none is.
    bool nextListed = false;
    std::int32_t last = 0;

    // A cell of the trace grid: its row (numbered as the grid numbers them, the first number's
    // first digit in row 1) and its column (DigitTrace::Column).
    struct Cell {
        std::int64_t row = 0;
        int column = 0;
        friend bool operator==(const Cell &a, const Cell &b) { return a.row == b.row && a.column == b.column; }
    };

    // The line asked about before the step next, given the step shown last (nothing before the
    // first): the first of the lines carried out there that carries a breakpoint (with none set,
    // the line whose turn it is in this number), or nothing.
    // At the harder level the turns are seven: after line 8 the sixth asks which number is listed
    // next, and at line 4 the seventh asks for the whole grid row the digit gets (Kind::Row).
    static std::optional<Listing::Line> LineAsked(const std::optional<StepValues> &last, const StepValues &next,
                                                  Listing::LineSet breakpoints,
                                                  QuestionLevel level = QuestionLevel::Basic);
    // The question before the step next, if that step is a question step: LineAsked's line as About
    // asks it, or in the harder level's sixth turn which number up to lastNumber is listed next, and
    // in its seventh the row of the number's last digit.
    static std::optional<Question> Next(const std::optional<StepValues> &last, const StepValues &next,
                                        Listing::LineSet breakpoints, QuestionLevel level, std::int32_t lastNumber);
    // The lines whose question the step next answers, first the one it is chiefly about.
    static std::vector<Listing::Line> LinesCarriedOut(const std::optional<StepValues> &last, const StepValues &next);

    // The question about line, for the step that follows, asked at level.
    static Question About(Listing::Line line, const StepValues &next, QuestionLevel level = QuestionLevel::Basic);

    // A row's three cells as one answer, and back: cifra 0 to 9, poccif and pocdel 0 to 10.
    static std::int32_t RowAnswer(std::int32_t cifra, std::int32_t poccif, std::int32_t pocdel)
    {
        return cifra * 10000 + poccif * 100 + pocdel;
    }
    struct RowCells {
        std::int32_t cifra, poccif, pocdel;
    };
    static RowCells CellsOf(std::int32_t rowAnswer)
    {
        return {rowAnswer / 10000, rowAnswer / 100 % 100, rowAnswer % 100};
    }

    // The trace-table exercise's question before the step next, given the step shown last: the
    // cell the step writes (i at line 1, cifra at line 4, poccif at line 6, pocdel at line 7), or the
    // line that comes next where the program branches (after line 2 or 7: line 3 or 8; after line 8:
    // line 9, 1 or 10). Steps that write no cell and take no branch (lines 2 and 5, and line 1 of a
    // number left out, which the branch after line 8 asks about) ask nothing. With breakpoints set,
    // only a step that carries out a line with one is asked, and one that writes no cell asks its
    // line's own question.
    static std::optional<Question> InExercise(const std::optional<StepValues> &last, const StepValues &next,
                                              Listing::LineSet breakpoints, QuestionLevel level = QuestionLevel::Basic);
    // The grid cell an exercise question fills in; nothing for the line next, or for line 1 when
    // the for loop ends (no row follows).
    std::optional<Cell> GridCell() const;

    // An answer as given: the letter of yes or of no for yes/no, the digits 0 to 9 otherwise; plain
    // blanks around it are passed over.
    Judgement Judge(std::string_view given, Letters letters = {}) const;
    // The answer the given text stands for, once judged right or wrong.
    static std::optional<std::int32_t> Parse(Kind kind, std::string_view given, Letters letters = {});
};

// The learner's score in one run: every question asked is answered or skipped. A first wrong answer
// gets a hint and one more try; right counts the first tries only, secondTry the right second ones.
struct Score {
    int right = 0;
    int asked = 0;
    int skipped = 0;
    int secondTry = 0;

    friend bool operator==(const Score &a, const Score &b)
    {
        return a.right == b.right && a.asked == b.asked && a.skipped == b.skipped && a.secondTry == b.secondTry;
    }
};
