#pragma once

#include <optional>

#include "app/Game.h"

namespace Vellmor {

enum class Program { Game, Driver, Check };

// Reads the options that a program takes. Gives the exit status when the program is to end at once: after --help or
// --version, or for an option that it does not know.
std::optional<int> ReadCommandLine(Program program, int argc, char** argv, GameOptions& options);

// Runs a program's work; an exception becomes one line on standard error and the status 1.
int ReportingFailure(const std::function<int()>& work);

} // namespace Vellmor
