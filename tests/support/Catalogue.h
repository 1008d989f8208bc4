#pragma once

#include <QString>

#include <vector>

// A translation catalogue (.ts) of translations/, as lupdate writes it.
class Catalogue
{
public:
    struct Message {
        QString context;
        QString source;
        QString translation;
    };

    // The catalogue in translations/ of the source folder, by file name: "cifry_cs.ts".
    static Catalogue Read(const QString &fileName);

    const std::vector<Message> &Messages() const { return messages_; }
    bool Has(const QString &context, const QString &source) const;
    // A message translated into something else whose source is in the text: the whole text with its
    // placeholders standing for anything, or, for a source of some length with none, a part of it.
    const Message *UntranslatedIn(const QString &text) const;

private:
    std::vector<Message> messages_;
};
