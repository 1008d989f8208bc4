#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

Translations::Translations(const Languages &languages)
{
    const QString window = LanguageCode(languages.window);
    const QString commandLine = LanguageCode(languages.commandLine);
    // Qt's first: the translator installed last is asked first, and the program's own catalogues
    // say some of Qt's texts differently (its command-line parser's messages).
    if (languages.window != Language::English) {
        Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(window));
        // What Debian's catalogue lacks of Qt's texts (the Slovak one, the dialogs' buttons).
        Install(QStringLiteral(":/i18n/qt_extra_%1.qm").arg(window));
    }
    // A source language has no catalogue of its own.
    if (languages.window != Language::Slovak)
        Install(QStringLiteral(":/i18n/cifry_%1.qm").arg(window));
    if (languages.commandLine != Language::English)
        Install(QStringLiteral(":/i18n/cifry_cli_%1.qm").arg(commandLine));
}

Translations::~Translations()
{
    for (const std::unique_ptr<QTranslator> &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

QStringList Translations::Loaded() const
{
    QStringList names;
    for (const std::unique_ptr<QTranslator> &translator : installed_)
        names << QFileInfo(translator->filePath()).fileName();
    return names;
}

void Translations::Install(const QString &fileName)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName) || !QCoreApplication::installTranslator(translator.get()))
        return;
    installed_.push_back(std::move(translator));
}
