#pragma once

#include <array>
#include <cstdint>
#include <vector>

// How many steps (waits) a run of the listing takes, without carrying it out. A run from 1 to n
// waits 1 + the sum over i of (3 + 5 d(i) + q(i)) times, d(i) being the number of digits of i and
// q(i) 1 when i is listed: lines 1, 2 and 8 once per number, five lines per digit, line 9 for a
// listed number, and line 10 once at the end.
namespace StepCount {

// Whether line 7 counts the digit: it is not 0 (tested first, so nothing is divided by zero) and it
// divides i.
constexpr bool Divides(std::int32_t digit, std::int32_t i)
{
    return digit != 0 && i % digit == 0;
}

// Whether every digit of i divides i, so that the listing appends i.
bool Qualifies(std::int32_t i);

// The first number from `from` to last that qualifies; 0 for none. Numbers with a digit 0 are passed
// over a run at a time, so that even the gap after 1 000 000 000 takes no time.
std::int32_t NextQualifying(std::int32_t from, std::int32_t last);

// The digits of all numbers from 1 to n together; 0 for n below 1.
std::int64_t DigitsUpTo(std::int64_t n);

// The steps of i alone: 3 + 5 d(i) + q(i).
int StepsOf(std::int32_t i);

// The step at which a run from 1 shows i's line 1 (i at least 1), given how many numbers below i
// are listed. For i one past the run's last number it is the step of line 10.
std::int64_t FirstStepOf(std::int64_t i, std::int64_t listedBelow);

// Every step of a run from 1 to n, given how many numbers up to n are listed.
std::int64_t TotalSteps(std::int32_t n, std::int64_t listed);

// Counts the listed numbers from 1 to n a slice at a time, so that a caller can spread the work
// over its event loop. It works through n's digits, keeping for the numbers below n's leading
// digits (no digit zero) how many leave each remainder modulo 2520 with each least common multiple
// of their digits; 2520 is the multiple of every digit, so the remainder tells divisibility by
// any of them. The work grows with the number of digits, not with n.
class QualifyingCounter
{
public:
    explicit QualifyingCounter(std::int32_t n);

    bool Done() const { return done_; }
    // One slice: a tenth of a digit's work, or the final sum. Does nothing once done.
    void Advance();
    // The count, once done.
    std::int64_t Count() const { return count_; }

private:
    static constexpr int kModulus = 2520;
    static constexpr int kMultiples = 48; // divisors of 2520, each the multiple of some digits
    static constexpr int kModsPerSlice = kModulus / 10;

    void FinishDigit();
    void Sum();

    std::vector<int> digits_; // n's, the most significant first
    std::size_t digit_ = 0;
    int nextMod_ = 0;
    // Counts by remainder * kMultiples + multiple's index; each is at most n, below 2^32.
    std::vector<std::uint32_t> below_;
    std::vector<std::uint32_t> next_;
    // n's leading digits read so far: their remainder and multiple, and whether none is zero.
    int prefixMod_ = 0;
    int prefixMultiple_ = 0;
    bool prefixValid_ = true;
    bool done_ = false;
    std::int64_t count_ = 0;
};

// The listed numbers from 1 to n, counted at once.
std::int64_t CountQualifying(std::int32_t n);

} // namespace StepCount
