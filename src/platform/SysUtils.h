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

// Optional leading blanks, then either an optional sign and decimal digits, or one of the prefixes
// "$", "x", "X", "0x", "0X" and hexadecimal digits; the value must fit a signed 32-bit integer.
// Anything else raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString &text);
