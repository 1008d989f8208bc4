#pragma once

#include "Button.h"
#include "Edit.h"
#include "Label.h"
#include "Panel.h"
#include "Question.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QShortcut;

// The question asked before a step, its choices and the score, in a panel below the status line.
// Yes/no questions offer two buttons (A and N, the window's keys, do the same), number questions a
// field (digits and Enter), "which line next" ten line buttons (the digit of a line's number does
// the same, 0 for line 10; so does a click on the listing line). Skip is Esc.
class QuestionPanel : public TPanel
{
public:
    explicit QuestionPanel(QWidget *parent);

    // The question asked (retry: after a first wrong answer), or the verdict of the last answer
    // while it stays, or the run's summary after its end, with the score; hidden when nothing is
    // to be shown. runGoesOn: the run goes on, so more questions may come.
    void Show(const std::optional<Question> &asked, bool retry, const QString &verdict, const Score &score,
              bool visible, const QString &summary = QString(), bool runGoesOn = false);

    // An answer as given: "A", "N", a line's number, or the field's text.
    std::function<void(const QString &given)> OnAnswer;
    std::function<void()> OnSkip;
    // Enter, F9 or the button at a verdict: the run goes on.
    std::function<void()> OnGoOn;

    TLabel *QuestionLabel;
    TEdit *AnswerEdit;
    TButton *OkButton;
    TButton *YesButton;
    TButton *NoButton;
    std::array<TButton *, Listing::kLines> LineButtons;
    TButton *SkipButton;
    TButton *GoOnButton;
    TLabel *ScoreLabel;

protected:
    // At "which line next", a key of the number row answers as its digit does, also where the
    // layout gives a letter there without Shift (the Slovak and Czech ones: š on the key marked 3).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Answer(const QString &given);

    void GoOn();

    std::optional<Question::Kind> shownKind_;
    bool shownVerdict_ = false;
    bool shownRetry_ = false;
    std::array<QShortcut *, 2> goOnKeys_; // Enter and the keypad's Enter, while a verdict is shown
    QPointer<QWidget> focusBefore_;       // where the keys went before the question took them
    std::array<QShortcut *, Listing::kLines> digitKeys_;
};
