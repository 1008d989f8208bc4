/*
 * Converts between the program's languages and their codes, and chooses the languages of the
 * window and the command line. Both searches walk kSpoken, so a language missing there is found
 * neither by its code nor among the desktop's.
 */
#include "Language.h"

#include <QLocale>

#include <array>
#include <utility>

namespace {

const std::array<std::pair<Language, QLocale::Language>, 3> kSpoken = {{
    {Language::Slovak, QLocale::Slovak},
    {Language::Czech, QLocale::Czech},
    {Language::English, QLocale::English},
}};

} // namespace

std::optional<Language> LanguageNamed(const QString &code)
{
    for (const auto &[language, locale] : kSpoken) {
        if (code == LanguageCode(language))
            return language;
    }
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    switch (language) {
    case Language::Slovak:
        return QStringLiteral("sk");
    case Language::Czech:
        return QStringLiteral("cs");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

Languages ChooseLanguages(const QStringList &uiLanguages, std::optional<Language> option)
{
    if (option)
        return {*option, *option};
    for (const QString &name : uiLanguages) {
        // Only the language part counts, so "cs_CZ" matches Czech. The desktop's order decides,
        // not the table's: "de", "cs", "sk" gives Czech.
        const QLocale::Language asked = QLocale(name).language();
        for (const auto &[language, locale] : kSpoken) {
            if (asked == locale)
                return {language, language};
        }
    }
    return {Language::Slovak, Language::English};
}
