#pragma once

#include "Language.h"

#include <QTranslator>

#include <memory>
#include <vector>

// Qt's translators for one start of the program, installed in the application object while this
// lives: the window's texts and Qt's own (the dialogs' buttons) in the window's language, the
// command line's in its language. The program's catalogues are built into it, with what Debian's
// catalogues of Qt's texts lack; those come from qt6-translations-l10n and are simply not used
// when missing.
class Translations
{
public:
    explicit Translations(const Languages &languages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The catalogues loaded, by file name, for the tests.
    QStringList Loaded() const;

private:
    void Install(const QString &fileName);

    std::vector<std::unique_ptr<QTranslator>> installed_;
};
