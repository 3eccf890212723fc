// SPDX-License-Identifier: MIT
#pragma once

// What the companion's commands share in reading their arguments and writing their answers.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text whole, even past a NUL that a field's text may hold.
inline void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// An option that takes a value ("--tempo 10") and where the value goes.
using TValueOption = std::pair<std::string_view, std::optional<std::string_view>*>;

// Splits `args` into the texts, in order, and the values of `options`, anywhere on the line; what
// is wrong on a misuse ("opção desconhecida: --x", "falta o valor de --tempo"), or nothing.
std::optional<std::string> SplitOptions(std::span<const std::string_view> args,
    std::span<const TValueOption> options, std::vector<std::string_view>& texts);
