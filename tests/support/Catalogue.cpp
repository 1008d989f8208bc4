/*
 * Loads a translation XML file into a flat list of messages and searches it. Read makes one pass
 * and relies on name, source and translation arriving in that order. Has looks for an exact pair,
 * while UntranslatedIn looks for source text still present in a shown text.
 */
#include "Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

Catalogue Catalogue::Read(const QString &fileName)
{
    Catalogue catalogue;
    QFile file(QStringLiteral(CIFRY_TRANSLATIONS_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message = {context, xml.readElementText(), QString()};
        } else if (xml.name() == QLatin1String("translation")) {
            // The translation element completes a message, so a source without one is not stored.
            message.translation = xml.readElementText();
            catalogue.messages_.push_back(message);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return catalogue;
}

bool Catalogue::Has(const QString &context, const QString &source) const
{
    for (const Message &message : messages_) {
        if (message.context == context && message.source == source)
            return true;
    }
    return false;
}

const Catalogue::Message *Catalogue::UntranslatedIn(const QString &text) const
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const Message &message : messages_) {
        // Equal texts cannot show whether translation took place.
        if (message.translation == message.source)
            continue;
        const QStringList parts = message.source.split(placeholder);
        QStringList escaped;
        for (const QString &part : parts)
            escaped << QRegularExpression::escape(part);
        // Each placeholder matches anything, even nothing: "%1 =" splits into "" and " =", so "n
        // =" matches as a whole.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".*"))),
                                       QRegularExpression::DotMatchesEverythingOption);
        if (whole.match(text).hasMatch())
            return &message;
        // Inside a longer text only sources without placeholders and of at least 10 characters
        // count, since short words could occur there by chance.
        if (parts.size() == 1 && message.source.size() >= 10 && text.contains(message.source))
            return &message;
    }
    return nullptr;
}
