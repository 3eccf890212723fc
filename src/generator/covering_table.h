// SPDX-License-Identifier: MIT
#pragma once

// The planner's coverings: for every cell C(v, k, t) with v, k and t up to the table's limits,
// the size of the smallest wheel the rules of planner.h build, and how; then the wheel itself,
// built for the cells asked. Blocks hold up to k numbers (positions 0..v − 1): a union joins
// blocks of both parts, and filling them up waits for the end.

#include "wheels/ticket.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

inline constexpr std::uint64_t NoWheel = UINT64_MAX;

class TCoveringTable {
public:
    // Up to a few numbers past maxV, for wheels with points deleted. Empty where the table would
    // have more cells than a planner may fill.
    TCoveringTable(int maxV, int maxK, int maxT);

    bool Usable() const { return !m_cells.empty(); }
    // NoWheel beyond the table or where no rule builds one.
    std::uint64_t Size(int v, int k, int t) const;
    // Blocks of up to k numbers over positions 0..v − 1; needs a cell of finite size.
    std::vector<TTicket> Build(int v, int k, int t);

private:
    enum class TRule : std::uint8_t {
        None,
        NoSets,
        OneBlock,
        Partition,
        Design,
        Orbits,
        Grouped,
        Union,
        Fold
    };
    struct TCell {
        std::uint64_t size = NoWheel;
        TRule rule = TRule::None;
        int from = 0; // Design, Orbits: its index; Union: v₁; Fold: the larger v
    };

    std::size_t Index(int v, int k, int t) const;
    TCell& At(int v, int k, int t);
    const TCell& At(int v, int k, int t) const;
    void Fill(bool unionsInFull);
    TCell Direct(int v, int k, int t) const;
    void TryUnions(int v, int k, int t, int widest, TCell& cell) const;
    std::uint64_t UnionTerm(int v1, int v2, int k, int i, int t, int* bestK1) const;
    // A first-pass cell's blocks, kept for the unions that use them again.
    std::vector<TTicket> Built(int v, int k, int t);

    int m_maxV, m_maxK, m_maxT;
    std::vector<TCell> m_cells; // built from smaller cells only
    std::vector<TCell> m_final; // or from a wheel on more numbers, points deleted
    std::map<std::tuple<int, int, int>, std::vector<TTicket>> m_built;
};
