/*
 * Trims spaces and tabs from both ends of the text, leaves the parsing to StrToInt and rewords its
 * failure for the learner.
 */
#include "TeachingNumber.h"

#include "SysUtils.h"

#include <QCoreApplication>

#include <limits>

namespace TeachingNumber {

std::int32_t Read(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar ch) { return ch == u' ' || ch == u'\t'; };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    // For blanks alone begin has already reached end, so StrToInt gets an empty view.
    while (end > begin && blank(text.at(end - 1)))
        --end;
    try {
        return StrToInt(QStringView(text).mid(begin, end - begin));
    } catch (const EConvertError &) {
        // Quotes the text as typed, before trimming.
        throw EConvertError(
            QCoreApplication::translate("TeachingNumber", "„%1“ nie je celé číslo. Zadaj celé číslo od %2 do %3.")
                .arg(QuotedForMessage(text), QString::number(std::numeric_limits<std::int32_t>::min()),
                     QString::number(std::numeric_limits<std::int32_t>::max())));
    }
}

} // namespace TeachingNumber
