/*
 * Tests, finds and counts the numbers that all their digits divide, and turns such counts into
 * step positions. Single numbers are tested digit by digit, and the search jumps over whole runs
 * that contain a zero. QualifyingCounter reads n digit by digit instead: Advance extends the
 * counts from below_ into next_ slice by slice, FinishDigit adds the numbers that first fall below
 * n at this digit and swaps the buffers, and Sum picks the states that qualify. The step formulas
 * take the listed count from their caller.
 */
#include "StepCount.h"

#include <algorithm>
#include <numeric>

namespace StepCount {

bool Qualifies(std::int32_t i)
{
    // Without this, 0 and negative numbers would skip the loop and pass as qualifying.
    if (i < 1)
        return false;
    for (std::int32_t rest = i; rest > 0; rest /= 10) {
        if (!Divides(rest % 10, i))
            return false;
    }
    return true;
}

std::int32_t NextQualifying(std::int32_t from, std::int32_t last)
{
    // The 64-bit i can step past a last of 2147483647 and end the loop instead of overflowing.
    for (std::int64_t i = std::max<std::int32_t>(from, 1); i <= last;) {
        // The leading digit 0, if any: every number up to the one with a 1 there and 1s after it has it.
        std::int64_t zeroPlace = 0;
        for (std::int64_t place = 1; place <= i; place *= 10) {
            if (i / place % 10 == 0)
                zeroPlace = place;
        }
        if (zeroPlace > 0) {
            // Keeps the digits above the zero and writes 1s from there down: 1023 has zeroPlace
            // 100, so 1000 + 100 + 11 gives 1111.
            i = i / (zeroPlace * 10) * (zeroPlace * 10) + zeroPlace + (zeroPlace - 1) / 9;
            continue;
        }
        if (Qualifies(std::int32_t(i)))
            return std::int32_t(i);
        ++i;
    }
    return 0;
}

std::int64_t DigitsUpTo(std::int64_t n)
{
    std::int64_t digits = 0;
    std::int64_t width = 1;
    for (std::int64_t low = 1; low <= n; low *= 10, ++width) {
        const std::int64_t high = std::min(n, low * 10 - 1); // the numbers of this width: low .. high
        // For n = 12 this adds 9 * 1 and then 3 * 2, 15 in all.
        digits += (high - low + 1) * width;
    }
    return digits;
}

int StepsOf(std::int32_t i)
{
    int width = 0;
    for (std::int32_t rest = i; rest > 0; rest /= 10)
        ++width;
    return 3 + 5 * width + (Qualifies(i) ? 1 : 0);
}

std::int64_t FirstStepOf(std::int64_t i, std::int64_t listedBelow)
{
    // For i = 11 with 9 numbers listed below it: 1 + 30 + 5 * 11 + 9 = 95.
    return 1 + 3 * (i - 1) + 5 * DigitsUpTo(i - 1) + listedBelow;
}

std::int64_t TotalSteps(std::int32_t n, std::int64_t listed)
{
    return FirstStepOf(std::max<std::int64_t>(n, 0) + 1, listed);
}

namespace {

// The divisors of 2520 with their indexes, and the index of lcm(divisor, digit) for each digit.
struct Multiples {
    std::array<int, 48> divisor{};
    std::array<std::array<int, 10>, 48> withDigit{};
    int indexOfOne = 0;

    Multiples()
    {
        std::array<int, 2521> indexOf{};
        int count = 0;
        for (int value = 1; value <= 2520; ++value) {
            if (2520 % value == 0) {
                indexOf[std::size_t(value)] = count;
                divisor[std::size_t(count++)] = value;
            }
        }
        for (std::size_t k = 0; k < divisor.size(); ++k) {
            // The multiple of a divisor and a digit from 1 to 9 still divides 2520, so indexOf has
            // a real index for it.
            for (int digit = 1; digit <= 9; ++digit)
                withDigit[k][std::size_t(digit)] = indexOf[std::size_t(std::lcm(divisor[k], digit))];
        }
        indexOfOne = indexOf[1];
    }
};

const Multiples &TheMultiples()
{
    static const Multiples multiples;
    return multiples;
}

} // namespace

QualifyingCounter::QualifyingCounter(std::int32_t n)
{
    if (n < 1) {
        done_ = true;
        return;
    }
    for (std::int32_t rest = n; rest > 0; rest /= 10)
        digits_.insert(digits_.begin(), int(rest % 10));
    below_.assign(std::size_t(kModulus) * kMultiples, 0);
    next_.assign(below_.size(), 0);
    prefixMultiple_ = TheMultiples().indexOfOne;
}

void QualifyingCounter::Advance()
{
    if (done_)
        return;
    // The sum is a slice of its own, so a three-digit n takes 3 * 10 + 1 calls.
    if (digit_ == digits_.size()) {
        Sum();
        return;
    }
    // Numbers already below n's prefix stay below it whatever digit follows; zero is never one.
    const Multiples &multiples = TheMultiples();
    const int lastMod = std::min(nextMod_ + kModsPerSlice, kModulus);
    for (int mod = nextMod_; mod < lastMod; ++mod) {
        const std::uint32_t *from = &below_[std::size_t(mod) * kMultiples];
        for (int multiple = 0; multiple < kMultiples; ++multiple) {
            const std::uint32_t count = from[multiple];
            if (count == 0)
                continue;
            for (int digit = 1; digit <= 9; ++digit) {
                // The remainder is enough to append a digit, since dropping multiples of 2520
                // first does not change the result. Different states can meet in one cell, hence
                // the addition.
                const int nextMod = (mod * 10 + digit) % kModulus;
                next_[std::size_t(nextMod) * kMultiples
                      + std::size_t(multiples.withDigit[std::size_t(multiple)][std::size_t(digit)])]
                    += count;
            }
        }
    }
    nextMod_ = lastMod;
    if (nextMod_ == kModulus)
        FinishDigit();
}

// Must wait until every remainder is extended, because the swap makes next_ the source for the
// following digit. For n = 25 the first digit adds 1; at the second, Advance has made 11 to 19,
// and this adds 21 to 24 and 1 to 9, 22 numbers in all.
void QualifyingCounter::FinishDigit()
{
    const Multiples &multiples = TheMultiples();
    const auto add = [&](int mod, int multiple) { ++next_[std::size_t(mod) * kMultiples + std::size_t(multiple)]; };
    const int digit = digits_[digit_];
    // n's prefix followed by a smaller digit falls below n.
    if (prefixValid_) {
        for (int smaller = 1; smaller < digit; ++smaller)
            add((prefixMod_ * 10 + smaller) % kModulus,
                multiples.withDigit[std::size_t(prefixMultiple_)][std::size_t(smaller)]);
    }
    // A number with fewer digits than n starts here.
    if (digit_ > 0) {
        for (int first = 1; first <= 9; ++first)
            add(first, multiples.withDigit[std::size_t(multiples.indexOfOne)][std::size_t(first)]);
    }
    // After a zero nothing more branches off n's prefix and n itself is out, but the numbers
    // already below it are still extended.
    if (digit == 0) {
        prefixValid_ = false;
    } else {
        prefixMod_ = (prefixMod_ * 10 + digit) % kModulus;
        prefixMultiple_ = multiples.withDigit[std::size_t(prefixMultiple_)][std::size_t(digit)];
    }

    below_.swap(next_);
    // Cells are only added to, so leftovers would be counted again at the next digit.
    std::fill(next_.begin(), next_.end(), 0);
    ++digit_;
    nextMod_ = 0;
}

void QualifyingCounter::Sum()
{
    const Multiples &multiples = TheMultiples();
    std::int64_t count = 0;
    for (int mod = 0; mod < kModulus; ++mod) {
        for (int multiple = 0; multiple < kMultiples; ++multiple) {
            // 24 has multiple 4 and counts; 23 has multiple 6, leaves 5 and does not.
            if (mod % multiples.divisor[std::size_t(multiple)] == 0)
                count += below_[std::size_t(mod) * kMultiples + std::size_t(multiple)];
        }
    }
    // below_ holds only numbers under n, so n is tested here: 25 has multiple 10, leaves 5 and
    // adds nothing.
    if (prefixValid_ && prefixMod_ % multiples.divisor[std::size_t(prefixMultiple_)] == 0)
        ++count; // n itself
    count_ = count;
    done_ = true;
    below_ = {};
    next_ = {};
}

std::int64_t CountQualifying(std::int32_t n)
{
    QualifyingCounter counter(n);
    while (!counter.Done())
        counter.Advance();
    return counter.Count();
}

} // namespace StepCount
