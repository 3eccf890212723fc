// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string_view>

// gerar V K T M [--tempo S] [--cartelas N] [--semente N] [--passos N]: writes the smallest wheel
// found in the time (or step) budget, checked, after a comment line. Nothing when the arguments
// are no valid use of the command: the caller shows how to use it.
std::optional<int> RunGenerateCommand(std::span<const std::string_view> args);
