// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

// gerar V K T M [--tempo S] [--cartelas N] [--semente N] [--passos N] [--sem-catalogo]: writes the
// smallest wheel found in the time (or step) budget, checked, after a comment line; the catalogue's
// wheel of the quadruple, if any, is the one to beat (wheels/catalogue.h). Gives the exit code, or
// what was wrong with the arguments when they are no valid use of the command ("opção desconhecida:
// --x"): the caller shows it with how to use the command.
std::variant<int, std::string> RunGenerateCommand(std::span<const std::string_view> args);
