#include "SysUtils.h"

#include "IntegerText.h"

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

// The longest quote shown whole, in characters as shown; a longer one keeps its start and end.
constexpr qsizetype kLongestQuote = 80;

bool IsRightToLeft(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

QString Hex(char32_t c, int digits)
{
    return QString::number(c, 16).toUpper().rightJustified(digits, u'0');
}

// The escape for a character that would be drawn as an empty box or not at all.
std::optional<QString> Escape(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return QStringLiteral("\\x") + Hex(c, 2).toLower();
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QStringLiteral("<U+%1>").arg(Hex(c, 4));
    case QChar::Separator_Space:
        if (c != u' ')
            return QStringLiteral("<U+%1>").arg(Hex(c, 4));
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Where the character (a surrogate pair counts as one) that starts at k ends.
qsizetype NextCharacter(QStringView text, qsizetype k)
{
    if (text.at(k).isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate())
        return k + 2;
    return k + 1;
}

// Where the character that ends at end starts; pairs are found as NextCharacter finds them.
qsizetype PreviousCharacter(QStringView text, qsizetype end)
{
    if (text.at(end - 1).isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return end - 2;
    return end - 1;
}

char32_t CharacterAt(QStringView text, qsizetype begin, qsizetype end)
{
    if (end - begin == 2)
        return QChar::surrogateToUcs4(text.at(begin), text.at(begin + 1));
    return text.at(begin).unicode();
}

// The character as a message shows it: itself, or its escape.
QString Shown(char32_t c)
{
    if (std::optional<QString> escape = Escape(c))
        return std::move(*escape);
    return QString::fromUcs4(&c, 1);
}

bool HasRightToLeft(const QString &shown)
{
    for (qsizetype k = 0; k < shown.size();) {
        const qsizetype next = NextCharacter(shown, k);
        if (IsRightToLeft(CharacterAt(shown, k, next)))
            return true;
        k = next;
    }
    return false;
}

} // namespace

QString QuotedForMessage(QStringView text)
{
    // Only the characters shown are escaped: a text of millions of characters costs no more than
    // the few dozen at its start and end.
    std::vector<QString> head;
    qsizetype headLength = 0;
    qsizetype k = 0;
    bool whole = true;
    while (k < text.size()) {
        const qsizetype next = NextCharacter(text, k);
        QString piece = Shown(CharacterAt(text, k, next));
        if (headLength + piece.size() > kLongestQuote) {
            whole = false;
            break;
        }
        headLength += piece.size();
        head.push_back(std::move(piece));
        k = next;
    }

    QString quoted;
    if (whole) {
        for (const QString &piece : head)
            quoted += piece;
    } else {
        // The start and the end, each whole characters, with the ellipsis between them. The text
        // shows more than kLongestQuote, so the two cannot overlap.
        qsizetype startLength = 0;
        for (const QString &piece : head) {
            if (startLength + piece.size() > kLongestQuote / 2)
                break;
            startLength += piece.size();
            quoted += piece;
        }
        quoted += QChar(0x2026);
        std::vector<QString> tail;
        qsizetype tailLength = 0;
        for (qsizetype end = text.size(); end > 0;) {
            const qsizetype begin = PreviousCharacter(text, end);
            QString piece = Shown(CharacterAt(text, begin, end));
            if (tailLength + piece.size() > kLongestQuote / 2 - 1)
                break;
            tailLength += piece.size();
            tail.push_back(std::move(piece));
            end = begin;
        }
        for (auto piece = tail.rbegin(); piece != tail.rend(); ++piece)
            quoted += *piece;
    }
    // Right-to-left text is set in a directional isolate, so it reads as one unit in its place.
    if (HasRightToLeft(quoted))
        return QChar(0x2068) + quoted + QChar(0x2069);
    return quoted;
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
