// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

// resultado V K [FILE|-] --sorteio "04 12 19 33 45 58" | --sorteios CONTESTS: each ticket of the
// wheel file against a draw, or against each draw of a file of contests (one a line), then how
// many tickets made each count of hits. Gives the exit code, or what was wrong with the
// arguments when they are no valid use of the command: the caller shows it with how to use it.
std::variant<int, std::string> RunResultCommand(std::span<const std::string_view> args);
