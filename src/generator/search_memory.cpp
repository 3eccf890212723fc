// SPDX-License-Identifier: MIT
#include "generator/search_memory.h"

#include <algorithm>

namespace {

constexpr std::size_t HolesRaisedTogether = 1024;
constexpr std::uint32_t WeightCeiling = 1u << 30;

} // namespace

THoleWeights::THoleWeights(std::uint32_t keys)
    : m_weights(keys, 1)
{
}

bool THoleWeights::Raise(const std::vector<std::uint32_t>& uncovered, std::uint32_t chosen)
{
    bool ceiling = false;
    auto raise = [&](std::uint32_t key) { ceiling |= ++m_weights[key] >= WeightCeiling; };
    if (uncovered.size() <= HolesRaisedTogether)
        std::for_each(uncovered.begin(), uncovered.end(), raise);
    else
        raise(chosen);
    if (ceiling) // halved, all of them: their order stays
        for (std::uint32_t& weight : m_weights)
            weight = weight / 2 + 1;
    return ceiling;
}

TTabuList::TTabuList(int V)
    : m_V(static_cast<std::size_t>(V))
{
}

void TTabuList::Added(std::size_t tickets)
{
    m_until.resize(tickets * m_V, 0);
}

void TTabuList::Removed(std::size_t index)
{
    const std::size_t last = m_until.size() / m_V - 1;
    std::copy_n(m_until.begin() + static_cast<std::ptrdiff_t>(last * m_V), m_V,
        m_until.begin() + static_cast<std::ptrdiff_t>(index * m_V));
    m_until.resize(last * m_V);
}
