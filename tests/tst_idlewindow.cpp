#include "support/FormFixture.h"
#include "support/ModalAnswerer.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

class TestIdleWindow : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void listing_data();
    void listing();
    void speedControl();
    void tabOrder();
};

void TestIdleWindow::window()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QCOMPARE(form.Caption(), QStringLiteral("Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi"));
    QCOMPARE(form.Left(), 183);
    QCOMPARE(form.Top(), 226);
    QCOMPARE(form.ClientWidth(), 1110);
    QCOMPARE(form.ClientHeight(), 376);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(form.OnCreate != nullptr, true);
    QVERIFY(Application->MainForm() == &form);
}

static QWidget *Control(TForm1 &form, const QString &name)
{
    const std::vector<std::pair<QString, QWidget *>> controls = {
        {"ListBox1", form.ListBox1}, {"Panel1", form.Panel1},   {"Edit1", form.Edit1},
        {"Label2", form.Label2},     {"Panel2", form.Panel2},   {"StringGrid1", form.StringGrid1},
        {"Button2", form.Button2},   {"Panel3", form.Panel3},   {"Label18", form.Label18},
        {"Label17", form.Label17},   {"TrackBar1", form.TrackBar1}, {"Button3", form.Button3},
        {"Button5", form.Button5},   {"Label1", form.Label1},
    };
    for (const auto &[controlName, widget] : controls) {
        if (controlName == name)
            return widget;
    }
    return nullptr;
}

static QString TextOf(QWidget *widget)
{
    if (auto *label = dynamic_cast<TLabel *>(widget))
        return label->Caption();
    if (auto *button = dynamic_cast<TButton *>(widget))
        return button->Caption();
    if (auto *edit = dynamic_cast<TEdit *>(widget))
        return edit->Text();
    return QString();
}

void TestIdleWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");

    const QString form = QStringLiteral("Form1");
    QTest::newRow("Label1") << "Label1" << form << QRect(328, 288, 393, 33) << true << true << "" << 16 << false;
    QTest::newRow("ListBox1") << "ListBox1" << form << QRect(256, 8, 65, 321) << false << true << "" << 11 << false;
    QTest::newRow("Panel1") << "Panel1" << form << QRect(8, 8, 249, 225) << true << true << "" << 11 << false;
    QTest::newRow("Label2") << "Label2" << "Panel1" << QRect(8, 16, 97, 20) << true << true << "Zadaj číslo n:" << 16 << false;
    QTest::newRow("Edit1") << "Edit1" << "Panel1" << QRect(112, 16, 121, 21) << true << true << "24" << 11 << false;
    QTest::newRow("Button2") << "Button2" << "Panel1" << QRect(104, 48, 75, 25) << true << false << "PAUSE" << 13 << true;
    QTest::newRow("Panel3") << "Panel3" << "Panel1" << QRect(16, 136, 193, 73) << true << true << "" << 11 << false;
    QTest::newRow("Label17") << "Label17" << "Panel3" << QRect(152, 32, 33, 25) << true << true << "1500" << 11 << false;
    QTest::newRow("TrackBar1") << "TrackBar1" << "Panel3" << QRect(3, 32, 150, 33) << true << true << "" << 11 << false;
    QTest::newRow("Button3") << "Button3" << "Panel1" << QRect(16, 64, 75, 49) << true << true << "RUN" << 13 << true;
    QTest::newRow("Button5") << "Button5" << "Panel1" << QRect(102, 88, 75, 25) << true << false << "STOP" << 13 << true;
    QTest::newRow("Panel2") << "Panel2" << form << QRect(320, 8, 481, 273) << false << true << "" << 11 << false;
    QTest::newRow("StringGrid1") << "StringGrid1" << form << QRect(808, 16, 289, 337) << false << true << "" << 11 << false;
}

void TestIdleWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    QWidget *widget = Control(form, name);
    QVERIFY(widget);
    QWidget *expectedParent = parent == "Form1" ? static_cast<QWidget *>(&form) : Control(form, parent);
    QCOMPARE(widget->parentWidget(), expectedParent);
    QCOMPARE(widget->geometry(), bounds);
    QCOMPARE(!widget->isHidden(), visible);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(TextOf(widget), text);
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(widget->font().bold(), bold);
}

void TestIdleWindow::listing_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("width");

    QTest::newRow("1") << 1 << 0 << "for i:=1 to strtoint(edit1.text) do begin" << 0 << 271;
    QTest::newRow("2") << 2 << 3 << "poccif:=0; pocdel:=0; n:=i;" << 22 << 293;
    QTest::newRow("3") << 3 << 3 << "while n>0 do begin" << 68 << 420;
    QTest::newRow("4") << 4 << 28 << "cifra:=n mod 10;" << 48 << 424;
    QTest::newRow("5") << 5 << 28 << "n:=n div 10;" << 54 << 413;
    QTest::newRow("6") << 6 << 28 << "inc(poccif);" << 55 << 416;
    QTest::newRow("7") << 7 << 28 << "if cifra<>0 then if i mod cifra=0 then inc(pocdel);" << 0 << 464;
    QTest::newRow("8") << 8 << 26 << "end;" << 70 << 416;
    QTest::newRow("9") << 9 << 2 << "if (poccif=pocdel) then listbox1.Items.add(inttostr(i));" << 4 << 411;
    QTest::newRow("10") << 10 << 0 << "end;" << 99 << 428;
}

// Each line is a plain 16 px label at its stored place and width, and its visible text fits.
void TestIdleWindow::listing()
{
    QFETCH(int, line);
    QFETCH(int, before);
    QFETCH(QString, text);
    QFETCH(int, after);
    QFETCH(int, width);

    FormFixture fixture;
    TForm1 &form = fixture.form();
    TLabel *label = form.ListingLine(Listing::Line(line));
    QCOMPARE(label->parentWidget(), form.Panel2);
    QCOMPARE(label->Caption(), QString(before, u' ') + text + QString(after, u' '));
    QCOMPARE(label->geometry(), QRect(8, 16 + 24 * (line - 1), width, 20));
    QCOMPARE(label->font().pixelSize(), 16);
    QCOMPARE(label->Color(), clBtnFace);

    const QString visible = QString(before, u' ') + text;
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(visible) <= width, qPrintable(visible));
}

void TestIdleWindow::speedControl()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    QCOMPARE(form.TrackBar1->Min(), 0);
    QCOMPARE(form.TrackBar1->Max(), 3000);
    QCOMPARE(form.TrackBar1->Position(), 1500);
    QCOMPARE(form.TrackBar1->Frequency(), 250);
    QCOMPARE(form.TrackBar1->PageSize(), 1);
    QCOMPARE(form.TrackBar1->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("1500"));
    QCOMPARE(form.Label17->alignment(), Qt::AlignCenter);
    QVERIFY(form.Label17->wordWrap());
    QCOMPARE(form.Label18->Caption(), QStringLiteral("Rýchlosť v milisekundách (0 - 3000)"));
    QVERIFY(form.Label18->Width() >= QFontMetrics(form.Label18->font()).horizontalAdvance(form.Label18->Caption()));

    // The label follows the slider, whoever moves it.
    form.TrackBar1->SetPosition(251);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("251"));
    QTest::keyClick(form.TrackBar1, Qt::Key_Home);
    QCOMPARE(form.Label17->Caption(), QStringLiteral("0"));
}

void TestIdleWindow::tabOrder()
{
    FormFixture fixture;
    TForm1 &form = fixture.form();
    const std::vector<QWidget *> chain = {form.ListBox1, form.Edit1, form.Button2, form.TrackBar1,
                                          form.Button3, form.Button5, form.StringGrid1};
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        QWidget *next = chain[k]->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, chain[k + 1]);
    }
}

QTEST_MAIN(TestIdleWindow)
#include "tst_idlewindow.moc"
