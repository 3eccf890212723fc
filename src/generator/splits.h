// SPDX-License-Identifier: MIT
#pragma once

// Lottery wheels built from two smaller ones. Split 1..V into its first V1 numbers and the other
// V2 = V − V1, and pick m1: a draw with fewer than m1 numbers in the first part has at least
// M − m1 + 1 in the second. So a wheel C(V1, K, T, m1) on the first part, together with a wheel
// C(V2, K, T, M − m1 + 1) on the second, keeps the guarantee of C(V, K, T, M). The parts have
// far fewer draws, and a part may be a covering with a perfect answer: C(49, 6, 3, 6) has 163
// tickets as C(22, 6, 3, 3) = 77 beside C(27, 6, 3, 4) = 86.

#include "calculator/matrix.h"

#include <vector>

struct TWheelSplit {
    TMatrixParams first; // over the numbers 1..first.V
    TMatrixParams second; // over the numbers first.V + 1..V
};

// Every split of the wheel into two parts of more than K numbers each, where each part still
// needs T of its own numbers; the most promising first, by the sizes their counting bounds give.
std::vector<TWheelSplit> WheelSplits(const TMatrixParams& wheel);
