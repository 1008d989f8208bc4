#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The languages the program speaks. The window's texts are written in Slovak and the command
// line's (--help, its error lines) in English; each is translated into the other two.
enum class Language { Slovak, Czech, English };

// "sk", "cs" or "en", as --language takes them; nothing for any other value.
std::optional<Language> LanguageNamed(const QString &code);
QString LanguageCode(Language language);

// The language of the window's texts and that of the command line's.
struct Languages {
    Language window;
    Language commandLine;

    bool operator==(const Languages &other) const { return window == other.window && commandLine == other.commandLine; }
};

// --language when given; else the first of the desktop's languages (QLocale::system().uiLanguages():
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program speaks; when it speaks none of them (a C
// locale, say), each part keeps the language it is written in: Slovak for the window, English for
// the command line.
Languages ChooseLanguages(const QStringList &uiLanguages, std::optional<Language> option);
