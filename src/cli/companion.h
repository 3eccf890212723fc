// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// Exit codes of the companion.
inline constexpr int ExitAccepted = 0;
inline constexpr int ExitRejected = 1;
inline constexpr int ExitBadInput = 2;
inline constexpr int ExitUsage = 64;

// Runs one call of matriz-cli with its arguments (the program name left out) and returns the
// exit code. The first argument decides what the call is:
//   --help | --version            alone
//   --batch [FILE|-]              one quadruple per line, a TSV table out
//   -- V K T M                    four texts, even ones that look like options
//   V K T M                       four texts
int RunCompanion(std::span<const std::string_view> args);
