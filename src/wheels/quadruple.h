// SPDX-License-Identifier: MIT
#pragma once

// Which quadruples the wheel tools can work on.

#include "calculator/matrix.h"

#include <optional>
#include <string>

// Why a quadruple is no wheel the wheel tools can work on: the calculator's verdict first, as the
// quadruple form shows it (`verdict`), then K and M below 1, a negative T, or V beyond maxV.
struct TWheelRefusal {
    std::string message;
    bool verdict = false;
};
std::optional<TWheelRefusal> WheelQuadrupleRefusal(const TMatrixParams& wheel, int maxV);
