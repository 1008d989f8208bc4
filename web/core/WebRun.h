#pragma once

#include "RunState.h"

// The page's one run, as the page's other glue reads it.
const RunState &WebRunState();
// The teaching view is on: the status line narrates.
bool WebRunTeaching();
