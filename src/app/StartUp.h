#pragma once

#include "CommandLine.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;
class TForm1;

// The zoom chosen last with the keys, kept for the next start in the freedesktop configuration
// folder (~/.config/cifry/cifry.conf). It is the only setting the program stores.
class ZoomMemory
{
public:
    ZoomMemory();
    // A file of one's own, for a test.
    explicit ZoomMemory(const QString &fileName);
    ~ZoomMemory();

    // Nothing when none was stored, or when what is stored is not a zoom step.
    std::optional<int> Load() const;
    void Save(int percent);

private:
    std::unique_ptr<QSettings> settings_;
};

// Puts the command line's start-up values into the freshly created window: the number field's
// text, the slider, the zoom (the command line's, else the remembered one), full screen, and with --run a click
// on RUN that comes once the message loop runs. The zoom keys' choice is remembered from then on,
// in memory, which must live as long as the form.
void PrepareWindow(TForm1 &form, const CommandLine &options, ZoomMemory &memory);
