// SPDX-License-Identifier: MIT
#pragma once

#include "cli/exit_codes.h"

#include <span>
#include <string_view>

// Runs one call of matriz-cli with its arguments (the program name left out) and returns the
// exit code. The first argument decides what the call is:
//   --help | --version            alone
//   --batch [FILE|-]              one quadruple per line, a TSV table out
//   -- V K T M                    four texts, even ones that look like options
//   V K T M                       four texts
//   espelhar V K [FILE|-]         the complemented wheel
//   conferir [--forcar] V K T M [FILE|-]   the wheel's guarantee checked draw by draw
//   limite V K T M                lower bounds on the number of tickets
int RunCompanion(std::span<const std::string_view> args);
