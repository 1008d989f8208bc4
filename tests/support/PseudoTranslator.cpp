#include "PseudoTranslator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString PseudoTranslator::Pseudo(const QString &text)
{
    if (text.isEmpty())
        return text;
    // 30 % longer, the brackets and a blank included. The padding repeats the text's own letters,
    // so it is about as wide as the text, and adds no placeholder.
    const int wanted = int(std::ceil(text.size() * 1.3)) - text.size() - 3;
    QString letters = text;
    letters.remove(QRegularExpression(QStringLiteral("%\\d|[^\\p{L} ]")));
    QString padding;
    while (wanted > 0 && !letters.trimmed().isEmpty() && padding.size() < wanted)
        padding += letters;
    padding = padding.left(std::max(wanted, 0)).trimmed();
    if (padding.isEmpty() && wanted > 0)
        padding = QString(wanted, u'~');
    return u'[' + text + (padding.isEmpty() ? QString() : u' ' + padding) + u']';
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!sourceText || !*sourceText)
        return QString();
    asked_.emplace(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    return Pseudo(QString::fromUtf8(sourceText));
}
