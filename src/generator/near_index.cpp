// SPDX-License-Identifier: MIT
#include "generator/near_index.h"

#include <algorithm>

namespace {

constexpr std::uint64_t MostSubsets = std::uint64_t(1) << 19;
constexpr std::uint64_t MostLookups = 1024;

} // namespace

bool TNearIndex::Fits(const TMatrixParams& wheel)
{
    return wheel.T >= 2 && Binomial(wheel.V, wheel.T - 1) <= MostSubsets
        && Binomial(wheel.M, wheel.T - 1) <= MostLookups;
}

TNearIndex::TNearIndex(const TMatrixParams& wheel)
    : m_T(wheel.T)
    , m_subsets(wheel.V, wheel.T - 1)
    , m_lookups(static_cast<std::uint64_t>(Binomial(wheel.M, wheel.T - 1)))
    , m_holders(m_subsets.Count())
{
}

void TNearIndex::Enter(TTicket subset, std::uint32_t place)
{
    m_holders[m_subsets.Rank(subset)].push_back(place);
}

void TNearIndex::Leave(TTicket subset, std::uint32_t place)
{
    std::vector<std::uint32_t>& holders = m_holders[m_subsets.Rank(subset)];
    *std::find(holders.begin(), holders.end(), place) = holders.back();
    holders.pop_back();
}

void TNearIndex::Add(TTicket ticket, std::uint32_t place)
{
    ForEachSubset(ticket, m_T - 1, [&](TTicket subset) { Enter(subset, place); });
}

void TNearIndex::Remove(TTicket ticket, std::uint32_t place)
{
    ForEachSubset(ticket, m_T - 1, [&](TTicket subset) { Leave(subset, place); });
}

void TNearIndex::Move(TTicket ticket, std::uint32_t from, std::uint32_t to)
{
    ForEachSubset(ticket, m_T - 1, [&](TTicket subset) {
        std::vector<std::uint32_t>& holders = m_holders[m_subsets.Rank(subset)];
        *std::find(holders.begin(), holders.end(), from) = to;
    });
}

void TNearIndex::Swap(TTicket ticket, std::uint32_t place, int out, int in)
{
    const TTicket kept = ticket & ~TTicket::Of(out);
    ForEachSubset(kept, m_T - 2, [&](TTicket subset) {
        Leave(subset | TTicket::Of(out), place);
        Enter(subset | TTicket::Of(in), place);
    });
}

bool TNearIndex::Lists(const std::vector<TTicket>& tickets) const
{
    std::vector<std::vector<std::uint32_t>> expected(m_holders.size());
    for (std::size_t i = 0; i < tickets.size(); ++i)
        ForEachSubset(tickets[i], m_T - 1, [&](TTicket subset) {
            expected[m_subsets.Rank(subset)].push_back(static_cast<std::uint32_t>(i));
        });
    for (std::size_t s = 0; s < expected.size(); ++s) {
        std::vector<std::uint32_t> holders = m_holders[s];
        std::sort(holders.begin(), holders.end());
        if (holders != expected[s])
            return false;
    }
    return true;
}
