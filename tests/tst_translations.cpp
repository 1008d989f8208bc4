#include "CommandTable.h"
#include "DigitTrace.h"
#include "QuestionPanel.h"
#include "GridCsv.h"
#include "StoredLayout.h"
#include "Translations.h"

#include "support/Catalogue.h"
#include "support/Driver.h"
#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"
#include "support/PseudoTranslator.h"
#include "support/ShownTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(Language)

using Command = CommandTable::Command;

namespace {

using Look = std::function<void(const QString &state, const QWidget *window)>;

// Takes a fresh window through the states whose texts differ and hands each look to `look`: idle,
// paused after a step, an earlier step shown, the help box, stopped, the save dialog, the question
// panel, the teaching view idle, paused and on an earlier step, and the box of a close during a run.
void VisitWindow(FormFixture &fixture, const Look &look)
{
    TForm1 &form = fixture.form();
    form.show();
    look(QStringLiteral("idle"), &form);
    form.Edit1->SetText(QStringLiteral("30"));
    const std::uint64_t start = fixture.clock.Slept();
    fixture.clock.At(start + 1000, [&] { PostAction([&] { form.RunCommand(Command::Step); }); });
    fixture.clock.At(start + 2000, [&] {
        PostAction([&] {
            look(QStringLiteral("paused"), &form);
            form.RunCommand(Command::StepBack);
            look(QStringLiteral("an earlier step"), &form);
            form.RunCommand(Command::Help);
            auto *help = form.findChild<QDialog *>(QStringLiteral("KeyHelp"));
            QVERIFY(help);
            look(QStringLiteral("the help box"), help);
            help->close();
            form.RunCommand(Command::RunOrPlay);
        });
    });
    fixture.clock.At(start + 4000, [&] { PostClick(form.Button5); });
    form.Button3->click();
    look(QStringLiteral("stopped"), &form);

    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        look(QStringLiteral("the save dialog"), dialog);
        dialog->reject();
    });
    form.RunCommand(Command::Save);

    form.RunCommand(Command::Questions);
    look(QStringLiteral("questions on"), &form);
    form.RunCommand(Command::Questions);

    // The teaching view: its panel and the narrator, paused and running, until the window is closed.
    form.RunCommand(Command::TeachingView);
    look(QStringLiteral("the teaching view, idle"), &form);
    ModalAnswerer answerer;
    answerer.WhileShown = [&] { look(QStringLiteral("the close box"), QApplication::activeModalWidget()); };
    const std::uint64_t second = fixture.clock.Slept();
    fixture.clock.At(second + 1000, [&] { PostAction([&] { form.RunCommand(Command::Step); }); });
    fixture.clock.At(second + 2000, [&] {
        PostAction([&] {
            look(QStringLiteral("the teaching view, paused"), &form);
            form.RunCommand(Command::StepBack);
            look(QStringLiteral("the teaching view, an earlier step"), &form);
            form.RunCommand(Command::RunOrPlay);
        });
    });
    fixture.clock.At(second + 4000, [&] { PostClose(&form); });
    form.Button3->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
}

// The texts that stay as they are in every language: the listing, the grid's header and the
// variables' names (the program's identifiers), the buttons' names and OK, numbers, and the keys' names.
bool StaysTheSame(const QString &text)
{
    static const QRegularExpression same(QStringLiteral("^(RUN|PAUSE|PLAY|STOP|i|n|cifra|poccif|pocdel|OK|Esc|Enter|\\d+|F\\d+|[A-Z]|Num|CSV|csv)$"));
    const QString trimmed = text.trimmed();
    for (const StoredLayout::ListingText &line : StoredLayout::kListing) {
        if (trimmed == QLatin1String(line.text))
            return true;
    }
    for (const std::string_view title : DigitTrace::ColumnTitles) {
        if (trimmed == QLatin1String(title.data(), qsizetype(title.size())))
            return true;
    }
    return same.match(trimmed).hasMatch();
}

// Whether the text went through the pseudo translator: what is left outside its brackets is only
// punctuation, blanks and what stays the same in every language.
bool Marked(const QString &text)
{
    if (StaysTheSame(text))
        return true;
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString outside = text;
    while (outside.contains(bracketed))
        outside.replace(bracketed, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\w+"));
    for (const QRegularExpressionMatch &match : word.globalMatch(outside)) {
        if (!StaysTheSame(match.captured()))
            return false;
    }
    return true;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void pseudoTranslationMarksEveryText();
    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void sameCsvInEveryLanguage_data();
    void sameCsvInEveryLanguage();
    void yesAndNoFollowTheLanguage_data();
    void yesAndNoFollowTheLanguage();
    void qtDialogsInTheWindowsLanguage_data();
    void qtDialogsInTheWindowsLanguage();
};

// Under a translation that brackets every text and makes it 30 % longer, every text of the window,
// its boxes and its dialog is bracketed, none is cut off at 100 %, and every text of the program's
// own that was translated is in the catalogues (none was marked through a variable alone).
void TestTranslations::pseudoTranslationMarksEveryText()
{
    PseudoTranslator pseudo;
    QVERIFY(QCoreApplication::installTranslator(&pseudo));
    FormFixture fixture;
    QStringList unmarked;
    QStringList cut;
    QSet<QString> states;
    VisitWindow(fixture, [&](const QString &state, const QWidget *window) {
        states << state;
        for (const ShownText &shown : ShownTexts(window)) {
            if (!Marked(shown.text))
                unmarked << QStringLiteral("%1: %2 '%3'").arg(state, shown.where, shown.text);
        }
        if (window == &fixture.form()) {
            for (const QString &text : CutOffTexts(window))
                cut << state + QStringLiteral(": ") + text;
        }
    });
    QCOMPARE(states.size(), 11);
    QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("not marked for translation:\n") + unmarked.join(u'\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut off:\n") + cut.join(u'\n')));
    QVERIFY(fixture.form().Label2->Caption().startsWith(u'['));

    const Catalogue catalogue = Catalogue::Read(QStringLiteral("cifry_cs.ts"));
    QStringList missing;
    for (const auto &[context, source] : pseudo.Asked()) {
        if (!context.startsWith(u'Q') && !catalogue.Has(context, source))
            missing << context + QStringLiteral(": ") + source;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogues:\n") + missing.join(u'\n')));
}

void TestTranslations::windowInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("dialogButtons"); // Qt's own, as its catalogues say them
    QTest::newRow("Czech") << Language::Czech << "cifry_cs.ts" << QStringList{"Uložit", "Zrušit"};
    QTest::newRow("English") << Language::English << "cifry_en.ts" << QStringList{"Save", "Cancel"};
}

// In each language, no text of the window, its boxes or its dialog is left in Slovak where the
// catalogue has a translation, and Qt's own texts (the dialog's buttons) are in that language too.
void TestTranslations::windowInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, catalogue);
    QFETCH(QStringList, dialogButtons);

    const Translations translations({language, language});
    const Catalogue messages = Catalogue::Read(catalogue);
    FormFixture fixture;
    QStringList untranslated;
    QStringList buttons;
    VisitWindow(fixture, [&](const QString &state, const QWidget *window) {
        for (const ShownText &shown : ShownTexts(window)) {
            if (const Catalogue::Message *message = messages.UntranslatedIn(shown.text))
                untranslated << QStringLiteral("%1: %2 '%3' (%4)").arg(state, shown.where, shown.text, message->source);
        }
        if (qobject_cast<const QFileDialog *>(window)) {
            for (const QAbstractButton *button : window->findChild<QDialogButtonBox *>()->buttons())
                buttons << button->text().remove(u'&');
        }
    });
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("left in Slovak:\n") + untranslated.join(u'\n')));
    for (const QString &button : dialogButtons)
        QVERIFY2(buttons.contains(button), qPrintable(buttons.join(u',')));

    for (const Catalogue::Message &message : messages.Messages()) {
        if (message.source == QLatin1String(StoredLayout::kCaption))
            QCOMPARE(fixture.form().windowTitle(), message.translation);
    }
}

void TestTranslations::sameCsvInEveryLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Czech") << Language::Czech;
    QTest::newRow("English") << Language::English;
}

// The grid saved with Ctrl+S is written for other programs: the same bytes in every language.
void TestTranslations::sameCsvInEveryLanguage()
{
    QFETCH(Language, language);
    QTemporaryDir folder;
    const auto savedRun = [&](const QString &name) {
        FormFixture fixture;
        TForm1 &form = fixture.form();
        form.Edit1->SetText(QStringLiteral("120"));
        form.TrackBar1->SetPosition(0);
        form.Button3->click();
        const QString path = folder.filePath(name);
        SaveGridCsv(*form.StringGrid1, path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray slovak = savedRun(QStringLiteral("sk.csv"));
    QVERIFY(slovak.startsWith("i,cifra,poccif,pocdel\r\n"));
    const Translations translations({language, language});
    QCOMPARE(savedRun(QStringLiteral("other.csv")), slovak);
}

void TestTranslations::yesAndNoFollowTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("other"); // the yes of another language, which answers nothing here
    QTest::addColumn<QString>("yesButton");
    QTest::newRow("Slovak") << Language::Slovak << "A" << "Y" << "Áno (A)";
    QTest::newRow("Czech") << Language::Czech << "A" << "Y" << "Ano (A)";
    QTest::newRow("English") << Language::English << "Y" << "A" << "Yes (Y)";
}

// The letters that answer yes and no are the language's, wherever they are shown or typed: the
// key, the button, the menu and the F1 box.
void TestTranslations::yesAndNoFollowTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, yes);
    QFETCH(QString, other);
    QFETCH(QString, yesButton);
    const Translations translations({language, language});
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QVERIFY(ShowActive(&form));
    form.TrackBar1->SetPosition(0);
    form.SetQuestions(true);
    QCOMPARE(CommandTable::KeyName(Command::AnswerYes), yes);
    QCOMPARE(CommandTable::KeyName(Command::AnswerNo), QStringLiteral("N"));
    QVERIFY(form.CommandAction(Command::AnswerYes)->toolTip().endsWith(QStringLiteral("(%1)").arg(yes)));
    QCOMPARE(form.Questions()->YesButton->Caption(), yesButton);
    bool otherIgnored = false;
    bool answered = false;
    Driver driver(fixture);
    driver.When([&] { return form.Run().Asking(); },
                [&] {
                    QTest::keyClick(&form, other.at(0).toLatin1());
                    otherIgnored = form.Run().Asking() && !form.Run().Refusal();
                    QTest::keyClick(&form, yes.at(0).toLatin1());
                    answered = !form.Run().Asking() && form.Run().GetScore().asked == 1;
                })
        .When([&] { return form.Run().VerdictOpen(); }, [&] { QTest::keyClick(&form, Qt::Key_Return); })
        .When([&] { return form.Run().Asking(); }, [&] { QTest::keyClick(&form, Qt::Key_F9); });
    form.Button3->click();
    QVERIFY(driver.Done());
    QVERIFY(otherIgnored);
    QVERIFY(answered);
}

QTEST_MAIN(TestTranslations)

void TestTranslations::qtDialogsInTheWindowsLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("dialogButtons");
    QTest::addColumn<QString>("folderType");
    QTest::addColumn<QStringList>("promptButtons");
    QTest::newRow("Slovak") << Language::Slovak << QStringList{"Uložiť", "Zrušiť"} << "Priečinok"
                            << QStringList{"Áno", "Nie"};
    QTest::newRow("Czech") << Language::Czech << QStringList{"Uložit", "Zrušit"} << "Složka"
                           << QStringList{"Ano", "Ne"};
}

// Qt's own texts in the save dialog and its prompt before overwriting a file are in the window's
// language, also those Debian's catalogues lack (the Slovak buttons, a folder's type), and none
// is left in English.
void TestTranslations::qtDialogsInTheWindowsLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, dialogButtons);
    QFETCH(QString, folderType);
    QFETCH(QStringList, promptButtons);

    const Translations translations({language, language});
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("priecinok")));
    QFile existing(dir.filePath(QStringLiteral("priebeh.csv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    FormFixture fixture;
    TForm1 &form = fixture.form();
    form.show();
    form.TrackBar1->SetPosition(0);
    form.Edit1->SetText(QStringLiteral("3"));
    form.Button3->click();

    QStringList dialogTexts;
    QString shownType;
    QStringList promptTexts;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(dir.path());
        for (const QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            dialogTexts << button->text().remove(u'&');
        // The type column of the file list, for a folder.
        const auto *files = dialog->findChild<QFileSystemModel *>();
        QVERIFY(files);
        const QString folder = dir.filePath(QStringLiteral("priecinok"));
        QTRY_VERIFY(!files->index(folder, 2).data().toString().isEmpty());
        shownType = files->index(folder, 2).data().toString();

        QTimer::singleShot(0, [&] {
            auto *prompt = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(prompt);
            for (const QAbstractButton *button : prompt->buttons())
                promptTexts << button->text().remove(u'&');
            prompt->button(QMessageBox::No)->click();
        });
        dialog->selectFile(existing.fileName());
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click(); // the prompt, answered no
        dialog->reject();
    });
    form.RunCommand(Command::Save);

    for (const QString &button : dialogButtons)
        QVERIFY2(dialogTexts.contains(button), qPrintable(dialogTexts.join(u',')));
    QCOMPARE(shownType, folderType);
    QCOMPARE(promptTexts.size(), promptButtons.size());
    for (const QString &button : promptButtons)
        QVERIFY2(promptTexts.contains(button), qPrintable(promptTexts.join(u',')));
    static const QStringList english
        = {"OK", "Save", "Cancel", "Yes", "No", "Open", "Close", "Folder", "Help", "Discard", "Apply"};
    for (const QString &text : dialogTexts + promptTexts + QStringList{shownType}) {
        if (text != QLatin1String("OK"))
            QVERIFY2(!english.contains(text), qPrintable(text));
    }
}

#include "tst_translations.moc"
