/*
 * Keeps a grid's texts under one running index made from column and row, which picks a chunk and a
 * place in it. A cell's length tells where its text is: in place or, for kLong, in longTexts_
 * under the same index. SetText grows the store, ForgetRowsFrom shrinks it.
 */
#include "CellStore.h"

#include <algorithm>

CellStore::CellStore(int columns) : columns_(std::max(columns, 1))
{
}

// An index depends on the column count, so cells kept across a change would turn up elsewhere.
void CellStore::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    rows_ = 0;
    chunks_.clear();
    longTexts_.clear();
}

CellStore::Cell &CellStore::At(std::size_t index)
{
    return (*chunks_.at(index / kCellsPerChunk))[index % kCellsPerChunk];
}

const CellStore::Cell &CellStore::At(std::size_t index) const
{
    return (*chunks_.at(index / kCellsPerChunk))[index % kCellsPerChunk];
}

QString CellStore::Text(int column, int row) const
{
    // A negative row becomes a huge unsigned number and reads as empty too.
    if (std::size_t(row) >= rows_)
        return QString();
    const std::size_t index = Index(column, row);
    const Cell &cell = At(index);
    if (cell.length == kLong)
        return longTexts_.at(index);
    return QString::fromLatin1(cell.chars.data(), cell.length);
}

void CellStore::SetText(int column, int row, const QString &text)
{
    const std::size_t index = Index(column, row);
    if (std::size_t(row) >= rows_) {
        if (text.isEmpty())
            return;
        rows_ = std::size_t(row) + 1;
        // Rounded up: 410 rows of 10 columns are 4100 cells and need two chunks.
        const std::size_t chunksNeeded = (rows_ * columns_ + kCellsPerChunk - 1) / kCellsPerChunk;
        while (chunks_.size() < chunksNeeded)
            chunks_.push_back(std::make_unique<Chunk>()); // value-initialised: empty
    }

    Cell &cell = At(index);
    // Keeps the side table to cells marked kLong.
    if (cell.length == kLong)
        longTexts_.erase(index);

    const bool fits = text.size() <= qsizetype(kInPlace)
        && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (fits) {
        cell.length = std::uint8_t(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            cell.chars[std::size_t(i)] = char(text.at(i).unicode());
    } else {
        cell.length = kLong;
        longTexts_[index] = text;
    }
}

void CellStore::ForgetRowsFrom(int row)
{
    const std::size_t first = std::size_t(std::max(row, 0));
    if (first >= rows_)
        return;
    const std::size_t firstIndex = first * columns_;
    for (auto it = longTexts_.begin(); it != longTexts_.end();)
        it = it->first >= firstIndex ? longTexts_.erase(it) : std::next(it);

    const std::size_t keptChunks = (firstIndex + kCellsPerChunk - 1) / kCellsPerChunk;
    chunks_.resize(keptChunks);
    // SetText reuses a kept chunk without emptying it, so its tail is cleared here: from row 5 of
    // 10 columns, cells 50 to 4095.
    for (std::size_t index = firstIndex; index < keptChunks * kCellsPerChunk; ++index)
        At(index) = Cell{};
    rows_ = first;
}
