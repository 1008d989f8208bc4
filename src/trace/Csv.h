#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Where written text goes: standard output, a file being saved, a string in a test.
class ByteOutput
{
public:
    virtual ~ByteOutput() = default;
    // Writes all of it, or throws.
    virtual void Write(const char *data, std::size_t size) = 0;
};

// Keeps everything written in memory, and how many writes it came in: a file the page offers as a
// download, or what a test looks at.
class StringOutput final : public ByteOutput
{
public:
    void Write(const char *data, std::size_t size) override
    {
        text.append(data, size);
        ++writes;
    }

    std::string text;
    int writes = 0;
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

// The two forms of CSV the program writes.
enum class CsvForm {
    // RFC 4180, for other programs: what --trace writes, and Ctrl+S unless asked otherwise.
    Rfc4180,
    // For a spreadsheet set to a Slovak or Czech locale, whose list separator is ';' (',' is its
    // decimal comma): without the byte-order mark Excel reads the file in the system's code page
    // and the letters of the column titles come out wrong. The grid's form adds a column that says
    // whether the number was listed.
    Excel,
};

// What sets the two forms apart.
struct CsvRules {
    char separator;
    bool byteOrderMark; // UTF-8's EF BB BF before the first record
    bool listedColumn;  // the grid's CSV ends each record with whether its number was listed
    bool quoteFormulas; // outside text that starts as a formula (= + - @) is opened as text: '=...
};

constexpr CsvRules RulesOf(CsvForm form)
{
    return form == CsvForm::Excel ? CsvRules{';', true, true, true} : CsvRules{',', false, false, false};
}

// Records as RFC 4180 has them, in either form: fields parted by the form's separator, every record
// ended by CR LF, and a field that holds the separator, a double quote, CR or LF put in double
// quotes, with its quotes doubled.
class CsvWriter
{
public:
    explicit CsvWriter(ByteOutput &output, CsvForm form = CsvForm::Rfc4180);

    void Field(std::string_view text);
    // Text from outside the program (a name typed in): in the Excel form, one that a spreadsheet
    // would take for a formula gets an apostrophe in front, which shows it as the text it is.
    void OutsideField(std::string_view text);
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
            text_.Put(rules_.separator);
        recordStart_ = false;
    }

    BlockWriter text_;
    CsvRules rules_;
    bool recordStart_ = true;
};
