// SPDX-License-Identifier: MIT
#pragma once

// Lower bounds on the number of tickets of any wheel C(V, K, T, M). A wheel and its inverted
// wheel need the same least number of tickets (complementing every ticket turns one into the
// other), so every bound of either holds for both.

#include "calculator/matrix.h"

#include <cstddef>
#include <string>
#include <vector>

inline constexpr int MaxBoundNumbers = 1000;

struct TLowerBound {
    std::string kind; // "contagem" or "Schönheim"
    TMatrixParams wheel; // the quadruple it was computed for
    std::string tickets; // the bound, in decimal digits
};

struct TLowerBounds {
    std::vector<TLowerBound> bounds; // the counting bound of the wheel and of its inverse, then
                                     // Schönheim's for either one whose T equals its M; a
                                     // wheel that is its own inverse counts once
    std::size_t best = 0; // the largest
    std::size_t leastTickets = 1; // the largest as a count; SIZE_MAX where it does not fit
};

// The counting bound ⌈C(V,M) / Σ_{i≥T} C(K,i)·C(V−K,M−i)⌉ and, for a covering (T = M),
// Schönheim's ⌈V/K ⌈(V−1)/(K−1) … ⌈(V−T+1)/(K−T+1)⌉…⌉⌉. Needs a quadruple that the check accepts
// with 1 ≤ K, 0 ≤ T, 1 ≤ M and V ≤ MaxBoundNumbers.
TLowerBounds WheelLowerBounds(const TMatrixParams& wheel);
