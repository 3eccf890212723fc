// SPDX-License-Identifier: MIT
#pragma once

// The commands on real wheels: a wheel file holds one ticket per line (see calculator/wheel.h).

#include <span>
#include <string_view>

// espelhar V K [FILE|-]: each ticket replaced by the numbers of 1..V it lacks.
int RunMirrorCommand(std::span<const std::string_view> args);

// conferir V K T M [FILE|-]: every draw of M numbers shares at least T with some ticket?
// `force` lifts the refusal of checks expected to take more than ten minutes.
int RunVerifyCommand(std::span<const std::string_view> args, bool force);

// limite V K T M: the least number of tickets any such wheel can have.
int RunBoundsCommand(std::span<const std::string_view> args);
