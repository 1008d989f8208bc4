#include "SysUtils.h"

#include "IntegerText.h"
#include "MessageQuote.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

Exception::Exception(const QString &message) : message_(message), utf8_(message.toUtf8())
{
}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

namespace {

// The longest path a message names whole, and the least of its start kept when it is shortened.
constexpr qsizetype kLongestPath = 60;
constexpr qsizetype kShortestPathStart = 20;

// A UTF-16 text read from each of its ends, a surrogate pair as one character and a lone
// surrogate as itself, without copying it.
class QuotedText final : public MessageQuote::Text
{
public:
    explicit QuotedText(QStringView text) : text_(text), end_(text.size()) {}

    std::optional<char32_t> Next() override
    {
        if (begin_ >= end_)
            return std::nullopt;
        const QChar first = text_.at(begin_++);
        if (first.isHighSurrogate() && begin_ < end_ && text_.at(begin_).isLowSurrogate())
            return QChar::surrogateToUcs4(first, text_.at(begin_++));
        return first.unicode();
    }

    std::optional<char32_t> Previous() override
    {
        if (end_ <= 0)
            return std::nullopt;
        const QChar last = text_.at(--end_);
        if (last.isLowSurrogate() && end_ > 0 && text_.at(end_ - 1).isHighSurrogate())
            return QChar::surrogateToUcs4(text_.at(--end_), last);
        return last.unicode();
    }

private:
    QStringView text_;
    qsizetype begin_ = 0;
    qsizetype end_;
};

} // namespace

QString QuotedForMessage(QStringView text)
{
    QuotedText quoted(text);
    const std::u32string shown = MessageQuote::Quoted(quoted);
    return QString::fromUcs4(shown.data(), qsizetype(shown.size()));
}

QString PathForMessage(const QString &path)
{
    if (path.size() <= kLongestPath)
        return path;
    const qsizetype room = kLongestPath - 1; // less the ellipsis
    // The file name with the separator before it, or as much of its end as leaves the path's start.
    qsizetype tail = std::min(path.size() - path.lastIndexOf(u'/'), room - kShortestPathStart);
    if (path.at(path.size() - tail).isLowSurrogate())
        --tail;
    qsizetype head = room - tail;
    if (path.at(head - 1).isHighSurrogate())
        --head;
    return path.left(head) + QChar(0x2026) + path.right(tail);
}

std::int32_t StrToInt(QStringView text)
{
    // The rule of what reads as a number is the core's, which the web page reads by too.
    const std::optional<std::int32_t> value
        = ReadInteger(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
    if (!value)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QuotedForMessage(text)));
    return *value;
}
