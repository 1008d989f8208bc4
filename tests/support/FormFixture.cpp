#include "FormFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

FormFixture::FormFixture(std::uint32_t startTick) : clock(startTick)
{
    application.Initialize();
    application.CreateForm(Form1);
}

FormFixture::~FormFixture()
{
    clock.OnSleep = nullptr;
    Form1 = nullptr;
}

void PostAction(std::function<void()> fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void PostClick(TButton *button)
{
    PostAction([button] { button->click(); });
}

void PostClose(TForm *form)
{
    QCoreApplication::postEvent(form, new QCloseEvent);
}

std::uint32_t RedLines(const TForm1 &form)
{
    std::uint32_t mask = 0;
    for (int line = 1; line <= 10; ++line) {
        if (form.ListingLine(Listing::Line(line))->Color() == clRed)
            mask |= 1u << line;
    }
    return mask;
}
