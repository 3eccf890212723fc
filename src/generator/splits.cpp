// SPDX-License-Identifier: MIT
#include "generator/splits.h"

#include "wheels/counts.h"

#include <algorithm>

namespace {

// Draws over V numbers divided by the draws one ticket meets: no wheel is smaller.
double CountingBound(const TMatrixParams& wheel)
{
    double met = 0;
    for (int shared = wheel.T; shared <= std::min(wheel.K, wheel.M); ++shared)
        met += static_cast<double>(Binomial(wheel.K, shared))
            * static_cast<double>(Binomial(wheel.V - wheel.K, wheel.M - shared));
    return static_cast<double>(Binomial(wheel.V, wheel.M)) / met;
}

double EstimatedSize(const TWheelSplit& split)
{
    return CountingBound(split.first) + CountingBound(split.second);
}

} // namespace

std::vector<TWheelSplit> WheelSplits(const TMatrixParams& wheel)
{
    const auto [V, K, T, M] = wheel;
    std::vector<TWheelSplit> splits;
    // The parts' draws, m1 ≤ m2, both T or more; a split and its parts swapped are the same.
    for (int m1 = T; m1 <= M - m1 + 1; ++m1) {
        const int m2 = M - m1 + 1;
        for (int V1 = K + 1; V1 < V - K; ++V1) {
            const int V2 = V - V1;
            if (m1 >= V1 || m2 >= V2 || (m1 == m2 && V1 > V2))
                continue;
            splits.push_back({ { V1, K, T, m1 }, { V2, K, T, m2 } });
        }
    }
    std::stable_sort(splits.begin(), splits.end(), [](const TWheelSplit& a, const TWheelSplit& b) {
        return EstimatedSize(a) < EstimatedSize(b);
    });
    return splits;
}
