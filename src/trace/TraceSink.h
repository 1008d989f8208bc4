#pragma once

#include <cstdint>
#include <initializer_list>

namespace Listing {

// The ten lines of the traced program, numbered as the listing shows them.
enum Line : int {
    OuterLoop = 1,    // for i:=1 to strtoint(edit1.text) do begin
    Init = 2,         // poccif:=0; pocdel:=0; n:=i;
    InnerTest = 3,    // while n>0 do begin
    Digit = 4,        // cifra:=n mod 10;
    Shift = 5,        // n:=n div 10;
    CountDigit = 6,   // inc(poccif);
    CountDivisor = 7, // if cifra<>0 then if i mod cifra=0 then inc(pocdel);
    InnerEnd = 8,     // end;
    Result = 9,       // if (poccif=pocdel) then listbox1.Items.add(inttostr(i));
    OuterEnd = 10,    // end;
};
constexpr int kLines = 10;

// A set of listing lines: the lines lit at a step, the lines that carry a breakpoint.
class LineSet
{
public:
    constexpr LineSet() = default;
    constexpr LineSet(std::initializer_list<Line> lines)
    {
        for (Line line : lines)
            Add(line);
    }
    static constexpr LineSet FromBits(std::uint32_t bits) { return LineSet(bits); }

    constexpr bool Has(Line line) const { return (bits_ & Bit(line)) != 0; }
    constexpr void Add(Line line) { bits_ |= Bit(line); }
    constexpr void Remove(Line line) { bits_ &= ~Bit(line); }
    constexpr void Toggle(Line line) { bits_ ^= Bit(line); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Intersects(LineSet other) const { return (bits_ & other.bits_) != 0; }
    // Bit k set: line k is in the set.
    constexpr std::uint32_t Bits() const { return bits_; }

    friend constexpr bool operator==(LineSet a, LineSet b) { return a.bits_ == b.bits_; }
    friend constexpr bool operator!=(LineSet a, LineSet b) { return a.bits_ != b.bits_; }

private:
    constexpr explicit LineSet(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t Bit(Line line) { return 1u << line; }

    std::uint32_t bits_ = 0;
};

} // namespace Listing

// Where a traced run of the digit program shows what it does: the listing's highlight, the trace
// grid, the result list, the pause after every step, and the stop request. The window is one sink;
// a recorder that keeps the results and rows in memory is another, so both see the same steps.
class TraceSink
{
public:
    virtual ~TraceSink() = default;

    virtual void Highlight(Listing::Line line) = 0;
    virtual void Plain(Listing::Line line) = 0;

    virtual void AddGridRow() = 0;   // grid row count := row count + 1
    virtual void FixHeaderRow() = 0; // the grid's first row stands still as its header
    virtual void SetCell(int column, std::int64_t row, std::int32_t value) = 0;
    virtual void ClearCell(int column, std::int64_t row) = 0;

    virtual void AppendResult(std::int32_t i) = 0;

    // One step of the animation ends here.
    virtual void Wait() = 0;
    virtual bool StopRequested() = 0;
};

// A sink that lets every step pass unseen: a sink that cares for only some of them derives from
// it and overrides just those.
class QuietSink : public TraceSink
{
public:
    void Highlight(Listing::Line) override {}
    void Plain(Listing::Line) override {}
    void AddGridRow() override {}
    void FixHeaderRow() override {}
    void SetCell(int, std::int64_t, std::int32_t) override {}
    void ClearCell(int, std::int64_t) override {}
    void AppendResult(std::int32_t) override {}
    void Wait() override {}
    bool StopRequested() override { return false; }
};
