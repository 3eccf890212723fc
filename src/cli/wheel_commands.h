// SPDX-License-Identifier: MIT
#pragma once

// The commands on real wheels: a wheel file holds one ticket per line (see calculator/wheel.h).

#include "calculator/matrix.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// The quadruple of the first four texts, checked as the window checks it and within what the
// commands can count (V up to maxV), or the message that refuses it.
std::variant<TMatrixParams, std::string> ReadWheelQuadruple(
    std::span<const std::string_view> texts, int maxV);

// espelhar V K [FILE|-]: each ticket replaced by the numbers of 1..V it lacks.
int RunMirrorCommand(std::span<const std::string_view> args);

// conferir V K T M [FILE|-]: every draw of M numbers shares at least T with some ticket?
// `force` lifts the refusal of checks beyond ten billion draws.
int RunVerifyCommand(std::span<const std::string_view> args, bool force);

// limite V K T M: the least number of tickets any such wheel can have.
int RunBoundsCommand(std::span<const std::string_view> args);
