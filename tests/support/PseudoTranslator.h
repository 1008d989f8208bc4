#pragma once

#include <QString>
#include <QTranslator>

#include <set>
#include <utility>

// Translates every text into a longer one in brackets ("Zadaj číslo n:" becomes
// "[Zadaj číslo n: Za]", about 30 % longer), so a text shown without brackets was never
// translated, and there is a longer language to try the window's room with. It keeps what it was
// asked, so a test can check that every text translated is in the catalogues.
class PseudoTranslator : public QTranslator
{
public:
    static QString Pseudo(const QString &text);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // By context and source.
    const std::set<std::pair<QString, QString>> &Asked() const { return asked_; }

private:
    mutable std::set<std::pair<QString, QString>> asked_;
};
