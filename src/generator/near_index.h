// SPDX-License-Identifier: MIT
#pragma once

// Which tickets hold each set of T − 1 numbers. A hole's repairs are swaps in the tickets that
// hold T − 1 of its numbers; on a large wheel those few are found through the hole's own
// (T − 1)-sets, C(M, T − 1) lookups, rather than by a scan of every ticket (49-06-04-04: 4
// lookups against 20,000 tickets).

#include "calculator/matrix.h"
#include "generator/draw_index.h"
#include "wheels/combinations.h"

#include <cstdint>
#include <optional>
#include <vector>

class TNearIndex {
public:
    // Whether the quadruple's (T − 1)-sets are few enough to list, and a hole's lookups few
    // enough to pay: T ≥ 2, C(V, T − 1) ≤ 2¹⁹ (24 bytes each), C(M, T − 1) ≤ 1,024.
    static bool Fits(const TMatrixParams& wheel);
    // Needs Fits(wheel).
    explicit TNearIndex(const TMatrixParams& wheel);

    // The lookups ForEachNear makes: worth it against a scan of more tickets than this.
    std::uint64_t Lookups() const { return m_lookups; }

    void Add(TTicket ticket, std::uint32_t place);
    void Remove(TTicket ticket, std::uint32_t place);
    // The ticket at `from` now sits at `to`.
    void Move(TTicket ticket, std::uint32_t from, std::uint32_t to);
    // The ticket at `place`, as it is before `out` leaves it and `in` enters.
    void Swap(TTicket ticket, std::uint32_t place, int out, int in);

    // The place of every ticket holding T − 1 numbers of the hole (none holds T: it is a hole),
    // once each.
    template<class Visit> void ForEachNear(TTicket hole, Visit&& visit) const
    {
        ForEachSubset(hole, m_T - 1, [&](TTicket subset) {
            for (const std::uint32_t place : m_holders[m_subsets.Rank(subset)])
                visit(place);
        });
    }

    // Whether the index holds exactly these tickets at their places.
    bool Lists(const std::vector<TTicket>& tickets) const;

private:
    void Enter(TTicket subset, std::uint32_t place);
    void Leave(TTicket subset, std::uint32_t place);

    int m_T;
    TDrawIndex m_subsets; // the (T − 1)-sets of 1..V
    std::uint64_t m_lookups;
    std::vector<std::vector<std::uint32_t>> m_holders; // per (T − 1)-set: the tickets' places
};
