#include "support/ModalAnswerer.h"

#include "Application.h"
#include "Button.h"
#include "Clock.h"
#include "Form.h"
#include "SysUtils.h"

#include <QCloseEvent>
#include <QTest>

#include <stdexcept>

// A form that counts its OnCreate and holds one button.
class ProbeForm : public TForm
{
public:
    ProbeForm() : button(new TButton(this))
    {
        OnCreate = [this](TObject *) {
            ++created;
            buttonExistedAtCreate = button != nullptr;
        };
    }
    TButton *button;
    int created = 0;
    bool buttonExistedAtCreate = false;
};

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void createFormRunsOnCreateOnceAndMakesTheMainForm();
    void errorBoxForAnExceptionThatLeavesAHandler_data();
    void errorBoxForAnExceptionThatLeavesAHandler();
    void closingTheMainFormTerminatesButKeepsTheWindow();
    void closeActionNoneKeepsTheProgramRunning();
    void runEndsOnceTerminated();
    void messageBox();
};

void TestApplication::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/cifry" << "cifry";
    QTest::newRow("rest in lower case") << "/opt/CIFRY" << "Cifry";
    QTest::newRow("first character as stored") << "/x/cIFRY.EXE" << "cifry";
    QTest::newRow("only the last extension goes") << "/x/Cifry.v2.exe" << "Cifry.v2";
    QTest::newRow("relative") << "build/cifry" << "cifry";
}

void TestApplication::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromPath(path), title);
}

void TestApplication::createFormRunsOnCreateOnceAndMakesTheMainForm()
{
    TApplication application;
    ProbeForm *first = nullptr;
    ProbeForm *second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    QCOMPARE(first->created, 1);
    QVERIFY(first->buttonExistedAtCreate);
    QCOMPARE(application.MainForm(), first);
}

void TestApplication::errorBoxForAnExceptionThatLeavesAHandler_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion error") << "convert" << "'x' is not a valid integer value.";
    QTest::newRow("standard exception") << "std" << "bad thing.";
    QTest::newRow("full stop not doubled") << "stop" << "Done.";
    QTest::newRow("tags shown as typed, never as rich text") << "tags" << "<b>bold</b> <img src=x>.";
}

// The box is modal with the error icon, one OK button, the application's title and the message
// with a full stop; afterwards the message loop goes on and later events are handled.
void TestApplication::errorBoxForAnExceptionThatLeavesAHandler()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    int clicks = 0;
    form->button->OnClick = [&](TObject *) {
        ++clicks;
        if (kind == "convert")
            StrToInt(QStringLiteral("x"));
        else if (kind == "std")
            throw std::runtime_error("bad thing");
        else if (kind == "tags")
            throw Exception(QStringLiteral("<b>bold</b> <img src=x>"));
        else
            throw Exception(QStringLiteral("Done."));
    };

    ModalAnswerer answerer;
    form->button->click();
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::ErrorBox(text));
    QCOMPARE(application.DispatchDepth(), 0);

    form->button->click();
    QCOMPARE(clicks, 2);
    QCOMPARE(answerer.Boxes().size(), std::size_t(2));
}

void TestApplication::closingTheMainFormTerminatesButKeepsTheWindow()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    form->show();
    int closes = 0;
    form->OnClose = [&](TObject *sender, TCloseAction &action) {
        QCOMPARE(sender, form);
        QCOMPARE(action, caHide);
        ++closes;
    };

    QVERIFY(!form->close()); // the Qt close is refused: the window stays until the program ends
    QCOMPARE(closes, 1);
    QVERIFY(form->isVisible());
    QVERIFY(!application.Terminated()); // the quit message is posted, not yet taken
    application.ProcessMessages();
    QVERIFY(application.Terminated());
}

void TestApplication::closeActionNoneKeepsTheProgramRunning()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    form->OnClose = [](TObject *, TCloseAction &action) { action = caNone; };
    form->Close();
    application.ProcessMessages();
    QVERIFY(!application.Terminated());
}

void TestApplication::runEndsOnceTerminated()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    QPointer<QWidget> window = form;
    QMetaObject::invokeMethod(
        &application, [form] { QCoreApplication::postEvent(form, new QCloseEvent); }, Qt::QueuedConnection);
    application.Run();
    QVERIFY(application.Terminated());
    QVERIFY(window.isNull()); // the application freed the form
}

void TestApplication::messageBox()
{
    TApplication application;
    ProbeForm *form = nullptr;
    application.CreateForm(form);
    form->show();
    ModalAnswerer answerer;
    application.MessageBox(QStringLiteral("Text"), QStringLiteral("Caption"));
    QCOMPARE(answerer.Boxes().size(), std::size_t(1));
    QCOMPARE(answerer.Boxes().front(), ModalAnswerer::PlainBox(QStringLiteral("Caption"), QStringLiteral("Text")));
    QVERIFY(answerer.Boxes().front().mainFormVisible);
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
