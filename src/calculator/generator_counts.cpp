// SPDX-License-Identifier: MIT
#include "calculator/generator_counts.h"

#include <limits>

namespace {

constexpr std::uint32_t NotListed = std::numeric_limits<std::uint32_t>::max();

} // namespace

TTicketDraws::TTicketDraws(const TMatrixParams& wheel, const TDrawIndex& draws)
    : m_V(wheel.V)
    , m_K(wheel.K)
    , m_T(wheel.T)
    , m_M(wheel.M)
    , m_draws(draws)
{
}

TMeetTally::TMeetTally(std::uint32_t keys)
    : m_meets(keys, 0)
    , m_uncovered(keys)
    , m_slot(keys)
{
    for (std::uint32_t key = 0; key < keys; ++key)
        m_uncovered[key] = m_slot[key] = key;
}

void TMeetTally::Cover(std::uint32_t key)
{
    const std::uint32_t slot = m_slot[key];
    const std::uint32_t last = m_uncovered.back();
    m_uncovered[slot] = last;
    m_slot[last] = slot;
    m_uncovered.pop_back();
    m_slot[key] = NotListed;
}

void TMeetTally::Uncover(std::uint32_t key)
{
    m_slot[key] = static_cast<std::uint32_t>(m_uncovered.size());
    m_uncovered.push_back(key);
}

bool TMeetTally::Holds(const std::vector<std::uint32_t>& meets) const
{
    if (meets != m_meets)
        return false;
    for (std::uint32_t key = 0; key < meets.size(); ++key)
        if ((meets[key] == 0) != (m_slot[key] != NotListed)
            || (m_slot[key] != NotListed && m_uncovered[m_slot[key]] != key))
            return false;
    return true;
}

TDrawCounts::TDrawCounts(const TMatrixParams& wheel, const TDrawIndex& draws)
    : m_walk(wheel, draws)
    , m_tally(draws.Count())
{
}

void TDrawCounts::Add(TNumberSet ticket)
{
    m_walk.ForEachMetDraw(ticket, [this](std::uint32_t draw) { m_tally.Raise(draw); });
}

void TDrawCounts::Remove(TNumberSet ticket)
{
    m_walk.ForEachMetDraw(ticket, [this](std::uint32_t draw) { m_tally.Lower(draw); });
}

void TDrawCounts::Swap(TNumberSet ticket, int out, int in)
{
    m_walk.ForEachSwappedDraw(ticket, out, in, [this](std::uint32_t lost, std::uint32_t gained) {
        m_tally.Lower(lost);
        m_tally.Raise(gained);
    });
}

bool TDrawCounts::CountsOf(const std::vector<TNumberSet>& tickets) const
{
    std::vector<std::uint32_t> meets(Draws().Count(), 0);
    for (const TNumberSet ticket : tickets)
        m_walk.ForEachMetDraw(ticket, [&](std::uint32_t draw) { ++meets[draw]; });
    return m_tally.Holds(meets);
}
