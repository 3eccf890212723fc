// SPDX-License-Identifier: MIT
#include "generator/draw_index.h"

#include <bit>

TDrawIndex::TDrawIndex(int V, int M)
    : m_V(V)
    , m_M(M)
    , m_count(static_cast<std::uint32_t>(Binomial(V, M)))
    , m_binomial(V, M, std::uint64_t { 1 } << 63)
{
}

std::uint32_t TDrawIndex::Rank(TTicket draw) const
{
    std::uint64_t rank = 0;
    int i = 0;
    for (std::uint64_t lo = draw.lo; lo != 0; lo &= lo - 1)
        rank += m_binomial.Stored(std::countr_zero(lo), ++i);
    for (std::uint64_t hi = draw.hi; hi != 0; hi &= hi - 1)
        rank += m_binomial.Stored(64 + std::countr_zero(hi), ++i);
    return static_cast<std::uint32_t>(rank);
}

TTicket TDrawIndex::Unrank(std::uint32_t rank) const
{
    TTicket draw;
    std::uint64_t rest = rank;
    int position = m_V - 1;
    for (int k = m_M; k >= 1; --k) {
        while (m_binomial.Stored(position, k) > rest)
            --position;
        rest -= m_binomial.Stored(position, k);
        draw |= TTicket::Of(position);
        --position;
    }
    return draw;
}
