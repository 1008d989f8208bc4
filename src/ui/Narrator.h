#pragma once

#include "Narration.h"

#include <QString>
#include <QtGlobal>

// The teaching view's narrator in the window: the core's sentence (Narration), translated and
// with its values filled in, and the status line's other words of the narrator.
namespace Narrator {

using Narration::Find;
using Narration::kSentences;
using Narration::Sentence;
using Narration::Value;

// What the step did, with its values; empty for a step the table does not know.
QString Text(const StepValues &step);

// The status line while a stop waits for the inner loop's next test.
QString Stopping();
// The status line at a hold on a breakpoint: the line, then what it did.
QString AtBreakpoint(Listing::Line line, const QString &narration);

} // namespace Narrator
