#include "SysUtils.h"

#include <algorithm>
#include <limits>

Exception::Exception(const QString &message) : message_(message), utf8_(message.toUtf8())
{
}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

namespace {

int DigitValue(QChar ch, int base)
{
    const char16_t c = ch.unicode();
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value;
}

bool CouldReorderOrBreak(QChar ch)
{
    switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    switch (ch.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

} // namespace

QString QuotedForMessage(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), CouldReorderOrBreak))
        return text;
    QString shown;
    shown.reserve(text.size() + 2);
    shown += QChar(0x2068); // first strong isolate
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20)
            shown += QChar(0x2400 + c); // the control's visible symbol
        else if (c == 0x7F)
            shown += QChar(0x2421);
        else if (ch.category() == QChar::Other_Control || ch.category() == QChar::Separator_Line
                 || ch.category() == QChar::Separator_Paragraph)
            shown += QChar(QChar::ReplacementCharacter);
        else if (c >= 0x2066 && c <= 0x2069)
            continue; // an isolate of its own would unbalance the one around the text
        else
            shown += ch;
    }
    shown += QChar(0x2069); // pop directional isolate
    return shown;
}

std::int32_t StrToInt(const QString &text)
{
    const auto fail = [&text]() {
        return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QuotedForMessage(text)));
    };

    qsizetype pos = 0;
    const qsizetype length = text.size();
    while (pos < length && text.at(pos) == u' ')
        ++pos;

    bool negative = false;
    int base = 10;
    if (pos < length && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    } else if (pos < length && (text.at(pos) == u'$' || text.at(pos) == u'x' || text.at(pos) == u'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < length && text.at(pos) == u'0' && (text.at(pos + 1) == u'x' || text.at(pos + 1) == u'X')) {
        base = 16;
        pos += 2;
    }

    if (pos == length)
        throw fail();

    // The magnitude may reach 2^31 only for a negative decimal number.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; pos < length; ++pos) {
        const int digit = DigitValue(text.at(pos), base);
        if (digit < 0)
            throw fail();
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            throw fail();
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
