#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

// The base of every error the class library raises; its message is what the error box shows.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);
    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// Plain decimal text: a minus sign when negative, no grouping.
QString IntToStr(std::int32_t value);

// Outside text as a message shows it: as it is, unless it holds characters that could reorder the
// message around it (right-to-left text, direction marks) or split it (control characters, line
// breaks). Then it is set in a directional isolate, so it reads as one unit in its place, and its
// control characters are shown as visible symbols.
QString QuotedForMessage(const QString &text);

// Optional leading blanks, then either an optional sign and decimal digits, or one of the prefixes
// "$", "x", "X", "0x", "0X" and hexadecimal digits; the value must fit a signed 32-bit integer.
// Anything else raises EConvertError "'<text>' is not a valid integer value", the text quoted by
// QuotedForMessage.
std::int32_t StrToInt(const QString &text);
