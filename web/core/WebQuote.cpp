// Outside text as the page's messages quote it, by the core's rule and its table of characters, so
// the page quotes as the window does whatever the browser's Unicode version.
#include "MessageQuote.h"

#include "WebText.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class PageText final : public MessageQuote::Text
{
public:
    explicit PageText(std::u32string_view text) : text_(text), end_(text.size()) {}

    std::optional<char32_t> Next() override
    {
        if (begin_ >= text_.size())
            return std::nullopt;
        return text_[begin_++];
    }

    std::optional<char32_t> Previous() override
    {
        if (end_ == 0)
            return std::nullopt;
        return text_[--end_];
    }

private:
    std::u32string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_;
};

} // namespace

extern "C" {

// The text (UTF-32 at text, freed here) as a message quotes it, in UTF-8. A surrogate is always
// escaped, so the quote is valid UTF-8.
EMSCRIPTEN_KEEPALIVE const char *web_quoted(const char32_t *text, int count)
{
    static std::string quoted;
    PageText page(std::u32string_view(text, std::size_t(count)));
    const std::u32string shown = MessageQuote::Quoted(page);
    std::free(const_cast<char32_t *>(text));
    quoted.clear();
    for (char32_t c : shown)
        AppendUtf8(quoted, c);
    return quoted.c_str();
}

} // extern "C"
