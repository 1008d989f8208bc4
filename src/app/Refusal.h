#pragma once

#include <QString>

#include <cstdio>

// The program's lines on standard error, refusals and ignored settings alike: "cifry: " and the
// message, one line each, whatever the values in it hold.
namespace Refusal {

// A value from outside (an argument, an option's value, a file's name) as such a line shows it:
// control characters and invisible ones escaped ("\x0a", "\x1b"), so a value can neither break the
// line nor reach the terminal as a command, and a value longer than 80 characters cut to its start
// and end with "…" between (the same form as the number field's conversion error).
QString Value(const QString &value);

// The system's reason for the error number, in the language of the line that tells it: in English
// the C library's own words (whatever locale and LANGUAGE say, since the C library may speak
// another language than the line), in another language the catalogue's translation of them; an
// error the catalogue does not name is told by its number there.
QString SystemReason(int error);

// "cifry: " and the message.
QString Line(const QString &message);

// The line and a line break, to the stream.
void Write(std::FILE *stream, const QString &message);

} // namespace Refusal
