// SPDX-License-Identifier: MIT
#pragma once

// What the local searches remember between their steps: how long each hole has stayed (its
// weight, so that the searches lean towards the holes that resist) and which numbers may not yet
// come back into a ticket they just left (a tabu list against undoing a swap at once).

#include <cstddef>
#include <cstdint>
#include <vector>

// Steps during which a number that left a ticket may not come back: 1 to this many, at random.
constexpr std::uint64_t LongestTabu = 10;

class THoleWeights {
public:
    explicit THoleWeights(std::uint32_t keys);

    std::uint32_t operator[](std::uint32_t key) const { return m_weights[key]; }
    // Every hole gains weight while they are few; when many, only the one being repaired. True
    // when the weights reached their ceiling and were all halved.
    bool Raise(const std::vector<std::uint32_t>& uncovered, std::uint32_t chosen);

private:
    std::vector<std::uint32_t> m_weights;
};

class TTabuList {
public:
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
        return ticket * m_V + static_cast<std::size_t>(position);
    }

    std::size_t m_V;
    std::vector<std::uint64_t> m_until; // [ticket · V + position]: the step it is free again
};
