// SPDX-License-Identifier: MIT
#pragma once

// Which numbers may not yet come back into a ticket they just left: a tabu list against undoing
// a swap at once.

#include <cstddef>
#include <cstdint>
#include <vector>

// Steps during which a number that left a ticket may not come back: 1 to this many, at random.
// (No measurement is kept: shorter lets a search undo its swaps and circle, longer forbids more
// of the few swaps that reach a hole.)
constexpr std::uint64_t LongestTabu = 10;

class TTabuList {
public:
    // Tickets of numbers 1..V.
    explicit TTabuList(int V);

    bool Forbids(std::size_t ticket, int position, std::uint64_t step) const
    {
        return m_until[Slot(ticket, position)] > step;
    }
    void Forbid(std::size_t ticket, int position, std::uint64_t until)
    {
        m_until[Slot(ticket, position)] = until;
    }
    // A ticket added at the end.
    void Added(std::size_t tickets);
    // The ticket at `index` removed, the last one moved into its place.
    void Removed(std::size_t index);

private:
    std::size_t Slot(std::size_t ticket, int position) const
    {
        return ticket * m_positions + static_cast<std::size_t>(position);
    }

    std::size_t m_positions; // per ticket: V
    std::vector<std::uint64_t> m_until; // [ticket · V + position]: the step it is free again
};
