#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// Where written text goes: standard output, a file being saved, a string in a test.
class ByteOutput
{
public:
    virtual ~ByteOutput() = default;
    // Writes all of it, or throws.
    virtual void Write(const char *data, std::size_t size) = 0;
};

// Collects text in a block of its own and hands it to the output a full block at a time, so a
// trace of millions of rows costs a few large writes. Numbers are formatted straight into the
// block. Nothing reaches the output before Flush or a full block.
class BlockWriter
{
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit BlockWriter(ByteOutput &output);
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    void Put(char ch)
    {
        MakeRoom(1);
        *end_++ = ch;
    }
    void Put(std::string_view text);
    void Put(std::int32_t value)
    {
        MakeRoom(kLongestNumber);
        end_ = std::to_chars(end_, limit_, value).ptr;
    }

    // Hands everything collected so far to the output.
    void Flush();

private:
    static constexpr std::size_t kLongestNumber = 11; // "-2147483648"

    void MakeRoom(std::size_t size)
    {
        if (std::size_t(limit_ - end_) < size)
            Flush();
    }

    ByteOutput &output_;
    std::unique_ptr<char[]> block_;
    char *end_;
    char *limit_;
};

// Records as RFC 4180 has them: fields parted by commas, every record ended by CR LF, and a field
// that holds a comma, a double quote, CR or LF put in double quotes, with its quotes doubled.
class CsvWriter
{
public:
    explicit CsvWriter(ByteOutput &output) : text_(output) {}

    void Field(std::string_view text);
    void Field(std::int32_t value)
    {
        Separate();
        text_.Put(value);
    }
    void EmptyField() { Separate(); }
    void EndRecord()
    {
        text_.Put('\r');
        text_.Put('\n');
        recordStart_ = true;
    }
    void Flush() { text_.Flush(); }

private:
    void Separate()
    {
        if (!recordStart_)
            text_.Put(',');
        recordStart_ = false;
    }

    BlockWriter text_;
    bool recordStart_ = true;
};
