#include "StartUp.h"

#include "Unit1.h"
#include "Zoom.h"

#include <QMetaObject>
#include <QSettings>

namespace {

const QString kZoomKey = QStringLiteral("zoom");

} // namespace

ZoomMemory::ZoomMemory() : settings_(std::make_unique<QSettings>(QStringLiteral("cifry"), QStringLiteral("cifry")))
{
}

ZoomMemory::ZoomMemory(const QString &fileName) : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

ZoomMemory::~ZoomMemory() = default;

std::optional<int> ZoomMemory::Load() const
{
    bool isNumber = false;
    const int percent = settings_->value(kZoomKey).toInt(&isNumber);
    if (!isNumber || !Zoom::IsStep(percent))
        return std::nullopt;
    return percent;
}

void ZoomMemory::Save(int percent)
{
    settings_->setValue(kZoomKey, percent);
    settings_->sync();
}

void PrepareWindow(TForm1 &form, const CommandLine &options, ZoomMemory &memory)
{
    if (options.number)
        form.Edit1->SetText(*options.number);
    if (options.speed)
        form.TrackBar1->SetPosition(*options.speed);
    if (const std::optional<int> zoom = options.zoom ? options.zoom : memory.Load())
        form.SetZoom(*zoom);
    if (options.fullScreen)
        form.SetFullScreen(true);
    form.OnZoom = [&form, &memory](TObject *) { memory.Save(form.Zoom()); };
    if (options.run) {
        TButton *run = form.Button3;
        QMetaObject::invokeMethod(
            run, [run] { run->click(); }, Qt::QueuedConnection);
    }
}
