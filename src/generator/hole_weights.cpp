// SPDX-License-Identifier: MIT
#include "generator/hole_weights.h"

#include <algorithm>

namespace {

// Up to this many holes, every one gains weight at each step; beyond, raising them all would cost
// more than the step itself, and only the repaired one does. (No measurement is kept: it trades
// the weights' guidance against the cost of a step with many holes.)
constexpr std::size_t HolesRaisedTogether = 1024;
// The weights are 32 bits: at 2^30 they are all halved, which keeps their order, long before any
// could wrap.
constexpr std::uint32_t WeightCeiling = 1u << 30;

} // namespace

THoleWeights::THoleWeights(std::uint32_t keys)
    : m_weights(keys, 1)
{
}

bool THoleWeights::Raise(
    const std::vector<std::uint32_t>& uncovered, std::uint32_t chosen, bool stillUncovered)
{
    bool ceiling = false;
    auto raise = [&](std::uint32_t key) { ceiling |= ++m_weights[key] >= WeightCeiling; };
    if (uncovered.size() <= HolesRaisedTogether)
        std::for_each(uncovered.begin(), uncovered.end(), raise);
    else if (stillUncovered)
        raise(chosen);
    if (ceiling) // halved, all of them: their order stays
        for (std::uint32_t& weight : m_weights)
            weight = weight / 2 + 1;
    return ceiling;
}
