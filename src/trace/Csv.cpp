/*
 * Buffers CSV text in one block and writes records through it. A field puts its separator first,
 * then its text, quoted when needed. The caller must end with Flush, or the last partial block is
 * never written.
 */
#include "Csv.h"

#include <cstring>
#include <string>

BlockWriter::BlockWriter(ByteOutput &output)
    : output_(output), block_(new char[kBlockSize]), end_(block_.get()), limit_(block_.get() + kBlockSize)
{
}

void BlockWriter::Put(std::string_view text)
{
    if (text.size() > kBlockSize) {
        // Earlier text goes out first, so an oversized text written directly keeps its place in
        // the order.
        Flush();
        output_.Write(text.data(), text.size());
        return;
    }
    MakeRoom(text.size());
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
}

void BlockWriter::Flush()
{
    const std::size_t size = std::size_t(end_ - block_.get());
    // Emptied first: when the output throws, the block is not written a second time later.
    end_ = block_.get();
    if (size > 0)
        output_.Write(block_.get(), size);
}

CsvWriter::CsvWriter(ByteOutput &output, CsvForm form) : text_(output), rules_(RulesOf(form))
{
    if (rules_.byteOrderMark)
        text_.Put(std::string_view("\xEF\xBB\xBF"));
}

void CsvWriter::OutsideField(std::string_view text)
{
    // The apostrophe is added before quoting, so in the Excel form =1;2 ends up as "'=1;2" with
    // the quotes outside.
    if (rules_.quoteFormulas && !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        Field("'" + std::string(text));
    else
        Field(text);
}

void CsvWriter::Field(std::string_view text)
{
    Separate();
    const char needsQuotes[] = {rules_.separator, '"', '\r', '\n'};
    if (text.find_first_of(std::string_view(needsQuotes, sizeof needsQuotes)) == std::string_view::npos) {
        text_.Put(text);
        return;
    }
    text_.Put('"');
    for (std::size_t start = 0;;) {
        const std::size_t quote = text.find('"', start);
        // The piece runs up to and including the quote found, and the loop then adds the second
        // one: a"b is written as "a""b".
        text_.Put(text.substr(start, quote == std::string_view::npos ? std::string_view::npos : quote + 1 - start));
        if (quote == std::string_view::npos)
            break;
        text_.Put('"');
        start = quote + 1;
    }
    text_.Put('"');
}
