// SPDX-License-Identifier: MIT
// Bounds reach V = 1000, far past the 128-bit counts of wheels/counts.h: big integers here.
#include "wheels/bounds.h"

// GCC 12 at -O3 sees a false overlap in the string copy inside cpp_int's str() (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

namespace {

using boost::multiprecision::cpp_int;

cpp_int Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    cpp_int value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i; // exact: value is C(n − k + i, i) after each step
    return value;
}

cpp_int DivideRoundingUp(const cpp_int& a, const cpp_int& b)
{
    return (a + b - 1) / b;
}

// Draws of M numbers divided by the draws one ticket covers.
cpp_int CountingBound(const TMatrixParams& w)
{
    cpp_int coveredByOne = 0;
    for (int i = std::max(w.T, 0); i <= std::min(w.K, w.M); ++i)
        coveredByOne += Binomial(w.K, i) * Binomial(w.V - w.K, w.M - i);
    return DivideRoundingUp(Binomial(w.V, w.M), coveredByOne);
}

// Schönheim's bound for covering every T-set of V numbers with K-sets.
cpp_int SchonheimBound(const TMatrixParams& w)
{
    cpp_int bound = 1;
    for (int i = w.T - 1; i >= 0; --i)
        bound = DivideRoundingUp(bound * (w.V - i), w.K - i);
    return bound;
}

} // namespace

TLowerBounds WheelLowerBounds(const TMatrixParams& wheel)
{
    // A wheel that is its own inverse (V = 2K, M = K) has each bound once.
    std::vector<TMatrixParams> wheels { wheel };
    if (const TMatrixParams inverted = InvertMatrix(wheel); inverted != wheel)
        wheels.push_back(inverted);

    std::vector<std::pair<TLowerBound, cpp_int>> found;
    for (const TMatrixParams& w : wheels) {
        const cpp_int bound = w.T <= 0 ? cpp_int(1) : CountingBound(w);
        found.push_back({ { "contagem", w, bound.str() }, bound });
    }
    for (const TMatrixParams& w : wheels) {
        if (w.T == w.M) {
            const cpp_int bound = SchonheimBound(w);
            found.push_back({ { "Schönheim", w, bound.str() }, bound });
        }
    }

    TLowerBounds result;
    for (std::size_t i = 0; i < found.size(); ++i) {
        result.bounds.push_back(found[i].first);
        if (found[i].second > found[result.best].second)
            result.best = i;
    }
    const cpp_int& least = found[result.best].second;
    result.leastTickets = least > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(least);
    return result;
}
