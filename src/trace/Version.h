#pragma once

// The program's version, as --version, the packages and the result files name it. The build
// reads it from here (CMakeLists.txt), so it is written once.
#define CIFRY_VERSION "1.0"
