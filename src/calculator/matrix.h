// SPDX-License-Identifier: MIT
#pragma once

// The inversion calculator. From the four texts a player typed for a wheel C(V, K, T, M) it gives
// either a verdict naming what is wrong with them, or the inverted matrix
// (V, V−K, V+T−M−K, V−M) and the original one, as texts ready to show:
//
//   ReadMatrixParams ─▶ CheckMatrixParams ─▶ mcAccepted? ─▶ FormatMatrix(InvertMatrix(p))
//                                                        └▶ FormatMatrix(p)
//
// It keeps nothing between calls; failures are exceptions, wrong parameters are verdicts.

#include "calculator/exception.h"

#include <cstdint>
#include <string>
#include <string_view>

// V: numbers the wheel covers; K: numbers on each ticket; T: the guaranteed prize;
// M: the match condition. The inverted matrix keeps the same positions.
struct TMatrixParams {
    std::int32_t V = 0;
    std::int32_t K = 0;
    std::int32_t T = 0;
    std::int32_t M = 0;

    bool operator==(const TMatrixParams&) const = default;
};

// The verdict of CheckMatrixParams, in the order the rules are tested.
enum TMatrixCheck {
    mcVBelowOthers,
    mcAllEqual,
    mcMNotBelowV,
    mcTAboveM,
    mcTAboveK,
    mcAccepted,
};

// An inverted value that does not fit in 32 bits (only reachable with values far beyond the
// window's two-digit fields).
class EIntOverflow : public Exception {
public:
    EIntOverflow();
};

// Converts the four texts in the order V, K, T, M; the first that is not an integer throws its
// EConvertError and the texts after it are not looked at.
TMatrixParams ReadMatrixParams(
    std::string_view V, std::string_view K, std::string_view T, std::string_view M);

TMatrixCheck CheckMatrixParams(const TMatrixParams& params);

// The message of a rejecting verdict, exactly as shown to the player; empty for mcAccepted.
std::string_view MatrixCheckMessage(TMatrixCheck check);

// (V, K, T, M) ⇒ (V, V−K, (V−M)−(K−T), V−M); throws EIntOverflow when a value leaves 32 bits.
TMatrixParams InvertMatrix(const TMatrixParams& params);

// The four values as "%2.2d" joined by "-": 25-10-06-10, 10-00--03-05.
std::string FormatMatrix(const TMatrixParams& params);
