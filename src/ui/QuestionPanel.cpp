#include "QuestionPanel.h"

#include "Application.h"
#include "Graphics.h"
#include "NumberRow.h"
#include "QuestionText.h"
#include "StoredLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace {

template <class Control>
Control *Placed(QWidget *parent, const StoredLayout::Control &stored)
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(stored.name));
    control->SetBounds(stored.left, stored.top, stored.width, stored.height);
    return control;
}

} // namespace

QuestionPanel::QuestionPanel(QWidget *parent) : TPanel(parent)
{
    setObjectName(QString::fromLatin1(StoredLayout::kQuestionPanel.name));
    SetBounds(StoredLayout::kQuestionPanel.left, StoredLayout::kQuestionPanel.top, StoredLayout::kQuestionPanel.width,
              StoredLayout::kQuestionPanel.height);
    SetFont(DesignFont(StoredLayout::kQuestionFont));
    setAccessibleName(QCoreApplication::translate("QuestionPanel", "Otázka"));

    QuestionLabel = Placed<TLabel>(this, StoredLayout::kQuestionText);
    QuestionLabel->SetWordWrap(true);
    AnswerEdit = Placed<TEdit>(this, StoredLayout::kAnswerEdit);
    AnswerEdit->setAccessibleName(QCoreApplication::translate("QuestionPanel", "Odpoveď"));
    OkButton = Placed<TButton>(this, StoredLayout::kAnswerOk);
    OkButton->SetCaption(QStringLiteral("OK"));
    YesButton = Placed<TButton>(this, StoredLayout::kAnswerYes);
    const Question::Letters letters = QuestionText::AnswerLetters();
    YesButton->SetCaption(QCoreApplication::translate("QuestionPanel", "Áno (%1)").arg(QChar(letters.yes)));
    NoButton = Placed<TButton>(this, StoredLayout::kAnswerNo);
    NoButton->SetCaption(QCoreApplication::translate("QuestionPanel", "Nie (%1)").arg(QChar(letters.no)));
    for (int k = 0; k < Listing::kLines; ++k) {
        const int line = k + 1;
        StoredLayout::Control stored = StoredLayout::kAnswerLine;
        stored.left += k * StoredLayout::kAnswerLinePitch;
        TButton *button = Placed<TButton>(this, stored);
        button->setObjectName(QStringLiteral("AnswerLine%1").arg(line));
        button->SetCaption(QString::number(line));
        // Named as the listing names the line, so a screen reader says which code it stands for.
        const QString name = QCoreApplication::translate("TForm1", "Riadok %1: %2")
                                 .arg(line)
                                 .arg(QString::fromStdString(StoredLayout::ListingCodeStart(line)));
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->OnClick = [this, line](TObject *) { Answer(QString::number(line)); };
        LineButtons[std::size_t(k)] = button;

        // The digit of a line's number answers too, 0 for line 10, while such a question is shown.
        auto *key = new QShortcut(QKeySequence(Qt::Key_0 + line % 10), parent);
        key->setContext(Qt::WindowShortcut);
        key->setEnabled(false);
        QObject::connect(key, &QShortcut::activated, this,
                         [this, line] { Application->Dispatch([this, line] { Answer(QString::number(line)); }); });
        digitKeys_[std::size_t(k)] = key;
    }
    SkipButton = Placed<TButton>(this, StoredLayout::kSkipQuestion);
    SkipButton->SetCaption(QCoreApplication::translate("QuestionPanel", "Preskočiť"));
    SkipButton->setAccessibleDescription(QStringLiteral("Esc"));
    GoOnButton = Placed<TButton>(this, StoredLayout::kGoOn);
    GoOnButton->SetCaption(QCoreApplication::translate("QuestionPanel", "Ďalej"));
    GoOnButton->setAccessibleDescription(QStringLiteral("Enter, F9"));
    GoOnButton->OnClick = [this](TObject *) { GoOn(); };
    for (std::size_t k = 0; k < goOnKeys_.size(); ++k) {
        auto *key = new QShortcut(QKeySequence(k == 0 ? Qt::Key_Return : Qt::Key_Enter), parent);
        key->setContext(Qt::WindowShortcut);
        key->setEnabled(false);
        QObject::connect(key, &QShortcut::activated, this, [this] { Application->Dispatch([this] { GoOn(); }); });
        goOnKeys_[k] = key;
    }
    ScoreLabel = Placed<TLabel>(this, StoredLayout::kScore);
    ScoreLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ScoreLabel->SetWordWrap(true);
    ScoreLabel->setAccessibleDescription(QCoreApplication::translate("QuestionPanel", "Skóre"));

    OkButton->OnClick = [this](TObject *) { Answer(AnswerEdit->Text()); };
    QObject::connect(AnswerEdit, &QLineEdit::returnPressed, this,
                     [this] { Application->Dispatch([this] { Answer(AnswerEdit->Text()); }); });
    YesButton->OnClick = [this](TObject *) { Answer(QChar(QuestionText::AnswerLetters().yes)); };
    NoButton->OnClick = [this](TObject *) { Answer(QChar(QuestionText::AnswerLetters().no)); };
    SkipButton->OnClick = [this](TObject *) {
        if (OnSkip)
            OnSkip();
    };

    setTabOrder(AnswerEdit, OkButton);
    SetVisible(false);
    qApp->installEventFilter(this);
}

bool QuestionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || shownKind_ != Question::Kind::NextLine)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // A digit itself is the shortcut's; typed into a field, a key is the field's.
    if (!widget || widget->window() != window() || qobject_cast<const QLineEdit *>(widget)
        || (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)))
        return false;
    const std::optional<int> digit = NumberRow::Digit(key->nativeScanCode());
    if (!digit)
        return false;
    const int line = *digit == 0 ? 10 : *digit;
    Application->Dispatch([this, line] { Answer(QString::number(line)); });
    return true;
}

void QuestionPanel::Answer(const QString &given)
{
    if (shownKind_ && OnAnswer)
        OnAnswer(given);
}

void QuestionPanel::GoOn()
{
    if (shownVerdict_ && OnGoOn)
        OnGoOn();
}

void QuestionPanel::Show(const std::optional<Question> &asked, bool retry, const QString &verdict, const Score &score,
                         bool visible, const QString &summary, bool runGoesOn)
{
    using Kind = Question::Kind;
    const std::optional<Kind> kind = asked ? std::optional<Kind>(asked->kind) : std::nullopt;
    const bool showsVerdict = !kind && !verdict.isEmpty();
    const bool newQuestion = kind != shownKind_ || (kind && retry != shownRetry_);
    const bool newVerdict = showsVerdict && !shownVerdict_;
    const bool wasShowing = shownKind_.has_value() || shownVerdict_;
    const bool shows = kind.has_value() || showsVerdict;
    shownKind_ = kind;
    shownVerdict_ = showsVerdict;
    shownRetry_ = kind && retry;
    QWidget *focus = QApplication::focusWidget();
    if (!wasShowing && shows) {
        focusBefore_ = focus && !isAncestorOf(focus) ? focus : nullptr;
    } else if (wasShowing && !shows && focus && isAncestorOf(focus)) {
        // The choice with the focus is about to hide: the focus goes back to where it was, not on
        // to the next control in the chain (the list of numbers). While the run goes on, to the
        // window itself: a digit typed ahead of the next question must not change n in its field.
        QWidget *back = !runGoesOn && focusBefore_ && focusBefore_->isVisible() && focusBefore_->isEnabled()
            ? focusBefore_.data()
            : window();
        back->setFocus();
    }

    const QString text = asked ? QuestionText::Asked(*asked) : showsVerdict ? verdict : summary;
    // A long verdict or summary is read whole in its tooltip, as a screen reader reads its name.
    QuestionLabel->setToolTip(asked ? QString() : text);
    QuestionLabel->SetCaption(text);
    // A screen reader reads the question as the label's name, and with the field or button it is on.
    QuestionLabel->setAccessibleName(text);
    // At a second try the choices are described by the hint first: the focus stays where it was, so
    // a screen reader hears the change there.
    const QString described = retry && asked ? QuestionText::Hint(*asked) + u' ' + text : text;
    const QString scoreText = QuestionText::ScoreText(score);
    ScoreLabel->SetCaption(scoreText);
    ScoreLabel->setAccessibleName(scoreText);

    // A number and a row of numbers are typed.
    const bool typed = kind == Kind::Number || kind == Kind::Row;
    AnswerEdit->SetVisible(typed);
    OkButton->SetVisible(typed);
    YesButton->SetVisible(kind == Kind::YesNo);
    NoButton->SetVisible(kind == Kind::YesNo);
    for (TButton *button : LineButtons)
        button->SetVisible(kind == Kind::NextLine);
    for (QShortcut *key : digitKeys_)
        key->setEnabled(kind == Kind::NextLine);
    SkipButton->SetVisible(kind.has_value());
    GoOnButton->SetVisible(showsVerdict);
    for (QShortcut *key : goOnKeys_)
        key->setEnabled(showsVerdict && visible);
    for (QWidget *choice : {static_cast<QWidget *>(AnswerEdit), static_cast<QWidget *>(YesButton),
                            static_cast<QWidget *>(LineButtons[0])})
        choice->setAccessibleDescription(described);
    SetVisible(visible);

    if (newVerdict && visible) {
        // The focus stays in the panel, on the way on, so the verdict is read with it.
        GoOnButton->setAccessibleDescription(verdict);
        GoOnButton->setFocus();
    }
    if (!newQuestion || !kind || !visible)
        return;
    // The keys answer at once: the focus goes to the first choice.
    switch (*kind) {
    case Kind::Number:
    case Kind::Row:
        AnswerEdit->SetText(QString());
        AnswerEdit->setFocus();
        break;
    case Kind::YesNo:
        YesButton->setFocus();
        break;
    case Kind::NextLine:
        LineButtons[0]->setFocus();
        break;
    }
}
