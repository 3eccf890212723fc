// SPDX-License-Identifier: MIT
#pragma once

// The draws of M numbers from 1..V, indexed by their colexicographic rank: {c1 < … < cM}, counted
// from 0, has index C(c1, 1) + C(c2, 2) + … + C(cM, M).

#include "wheels/counts.h"
#include "wheels/ticket.h"

#include <cstdint>

class TDrawIndex {
public:
    // Needs C(V, M) below 2^32.
    TDrawIndex(int V, int M);

    std::uint32_t Count() const { return m_count; }
    std::uint32_t Rank(TTicket draw) const;
    TTicket Unrank(std::uint32_t rank) const;

private:
    int m_V;
    int m_M;
    std::uint32_t m_count;
    TBinomialTable<std::uint64_t> m_binomial; // n ≤ V, k ≤ M: small enough to stay in the caches
};
