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

// Outside text as a message shows it: as it is, but every character that would be drawn as an
// empty box or not at all (C0 and C1 controls, DEL, direction marks, zero-width and other format
// characters, spaces other than the plain one) as a visible escape: "\x01", "<U+200F>". A text
// longer than 80 characters as shown keeps its start and end with "…" between. Right-to-left
// text is set in a directional isolate, so it reads as one unit in its place. Only the characters
// shown are looked at, so a text of millions costs no more than a short one.
QString QuotedForMessage(QStringView text);

// A file's path as a message names it: as it is up to 60 characters; a longer one keeps its start
// and its whole file name, "…" in place of the folders between, so a box does not cut the name
// off at its edge. A file name too long for that keeps its end (the extension with it) after the
// first 20 characters of the path.
QString PathForMessage(const QString &path);

// Optional leading blanks, then either an optional sign and decimal digits, or one of the prefixes
// "$", "x", "X", "0x", "0X" and hexadecimal digits; the value must fit a signed 32-bit integer.
// Anything else raises EConvertError "'<text>' is not a valid integer value", the text quoted by
// QuotedForMessage.
std::int32_t StrToInt(QStringView text);
