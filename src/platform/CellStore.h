#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The texts of a grid's cells, row after row, in 8 bytes a cell: a text of up to 7 ASCII
// characters (a trace cell: a digit, a count, a number below ten million) is kept in place; any
// other text lives in a side table. Rows are kept in fixed-size chunks, so the memory grows with
// the rows and never doubles on a reallocation. Every access goes through std::array, which checks
// its bounds in builds with _GLIBCXX_ASSERTIONS (debug and sanitizer builds): cells share one
// allocation per chunk, where an address sanitizer cannot see a write into the neighbour.
class CellStore
{
public:
    explicit CellStore(int columns = 1);

    int Columns() const { return columns_; }
    // Changing the column count forgets every cell.
    void SetColumns(int columns);

    // Empty for a cell never written or forgotten.
    QString Text(int column, int row) const;
    void SetText(int column, int row, const QString &text);

    // Forgets the rows from this one on; they read back empty.
    void ForgetRowsFrom(int row);

private:
    static constexpr std::size_t kInPlace = 7;
    struct Cell {
        std::uint8_t length; // kLong: the text is in the side table
        std::array<char, kInPlace> chars;
    };
    static_assert(sizeof(Cell) == 8);
    static constexpr std::uint8_t kLong = 0xFF;
    static constexpr std::size_t kCellsPerChunk = 4096;
    using Chunk = std::array<Cell, kCellsPerChunk>;

    std::size_t Index(int column, int row) const { return std::size_t(row) * columns_ + column; }
    Cell &At(std::size_t index);
    const Cell &At(std::size_t index) const;

    int columns_;
    std::size_t rows_ = 0;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<std::size_t, QString> longTexts_;
};
