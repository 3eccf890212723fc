// SPDX-License-Identifier: MIT
#pragma once

// How long each hole (an uncovered draw, or orbit of draws) has stayed uncovered: its weight, so
// that the searches lean towards the holes that resist.

#include <cstdint>
#include <vector>

class THoleWeights {
public:
    explicit THoleWeights(std::uint32_t keys);

    std::uint32_t operator[](std::uint32_t key) const { return m_weights[key]; }
    // Every hole gains weight while they are few; when many, only the one being repaired, and
    // only if the repair left it a hole (`stillUncovered`): a covered draw's weight counts in the
    // loss its ticket keeps. True when the weights reached their ceiling and were all halved.
    bool Raise(
        const std::vector<std::uint32_t>& uncovered, std::uint32_t chosen, bool stillUncovered);

private:
    std::vector<std::uint32_t> m_weights;
};
