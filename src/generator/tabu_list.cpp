// SPDX-License-Identifier: MIT
#include "generator/tabu_list.h"

#include <algorithm>

// Keeps the release steps of all tickets in one flat table, V to a ticket; new rows hold 0, which
// forbids nothing, and removal shortens the table by one row.
TTabuList::TTabuList(int V)
    : m_positions(static_cast<std::size_t>(V))
{
}

void TTabuList::Added(std::size_t tickets)
{
    m_until.resize(tickets * m_positions, 0);
}

void TTabuList::Removed(std::size_t index)
{
    const std::size_t last = m_until.size() / m_positions - 1;
    std::copy_n(m_until.begin() + static_cast<std::ptrdiff_t>(last * m_positions), m_positions,
        m_until.begin() + static_cast<std::ptrdiff_t>(index * m_positions));
    m_until.resize(last * m_positions);
}
