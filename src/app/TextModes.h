#pragma once

#include "CommandLine.h"

#include <QByteArray>

#include <cstdio>

// --trace and --results: the traced run from 1 to options.count, written as it goes to the file
// descriptor (standard output, or a stand-in for it), with no window and no window system. An
// output that fails is told on errors, in one line, and ends the run. Returns the exit status.
int WriteText(const CommandLine &options, int descriptor, std::FILE *errors);

// --help and --version: the text, checked as the text modes check theirs.
int WriteFixedText(const QByteArray &text, int descriptor, std::FILE *errors);
