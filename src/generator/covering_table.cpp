// SPDX-License-Identifier: MIT
#include "generator/covering_table.h"

#include "generator/designs.h"
#include "generator/grouped_coverings.h"
#include "generator/orbit_wheels.h"

#include <algorithm>

namespace {

// Beyond these the table is not built, or its unions only add a point: a plan must stay well
// within a second (the unions' work grows as v²·k²·t²).
constexpr std::size_t MostCells = 200'000;
constexpr double MostUnionWork = 30e6;
// A wheel on up to this many more numbers, points deleted, may beat one built on v.
constexpr int FoldReach = 6;

std::uint64_t Sum(std::uint64_t a, std::uint64_t b)
{
    return a == NoWheel || b == NoWheel || a + b >= NoWheel ? NoWheel : a + b;
}

// A product with no blocks has none, even beside a part that has no wheel: no t-set splits so.
std::uint64_t Product(std::uint64_t a, std::uint64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    if (a == NoWheel || b == NoWheel || a > (NoWheel - 1) / b)
        return NoWheel;
    return a * b;
}

std::vector<TTicket> Deduplicated(std::vector<TTicket> blocks)
{
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    return blocks;
}

// The blocks on the numbers below v: deleting the others keeps every t-set of 0..v − 1 covered.
std::vector<TTicket> Restricted(const std::vector<TTicket>& blocks, int v)
{
    std::vector<TTicket> restricted;
    restricted.reserve(blocks.size());
    for (const TTicket& block : blocks)
        restricted.push_back(block & AllNumbers(v));
    return Deduplicated(std::move(restricted));
}

} // namespace

TCoveringTable::TCoveringTable(int maxV, int maxK, int maxT)
    : m_maxV(std::min(maxV + FoldReach, MaxWheelNumbers))
    , m_maxK(maxK)
    , m_maxT(maxT)
{
    const std::size_t cells
        = std::size_t(m_maxV + 1) * std::size_t(maxK + 1) * std::size_t(maxT + 1);
    if (maxV < 1 || maxK < 0 || maxT < 0 || cells > MostCells)
        return;
    m_cells.resize(cells);
    // Every cell tries v/2 splits, each t + 1 terms of k + 1 products.
    const double unionWork
        = double(maxV) * maxV / 4 * (maxK + 1) * (maxK + 1) / 2 * (maxT + 1) * (maxT + 1) / 2;
    Fill(unionWork <= MostUnionWork);
}

std::size_t TCoveringTable::Index(int v, int k, int t) const
{
    return (std::size_t(t) * std::size_t(m_maxK + 1) + std::size_t(k)) * std::size_t(m_maxV + 1)
        + std::size_t(v);
}

TCoveringTable::TCell& TCoveringTable::At(int v, int k, int t)
{
    return m_cells[Index(v, k, t)];
}

const TCoveringTable::TCell& TCoveringTable::At(int v, int k, int t) const
{
    return const_cast<TCoveringTable*>(this)->At(v, k, t);
}

std::uint64_t TCoveringTable::Size(int v, int k, int t) const
{
    if (!Usable() || v < 0 || v > m_maxV || k < 0 || t < 0 || t > m_maxT)
        return NoWheel;
    return m_final[Index(v, std::min(k, m_maxK), t)].size;
}

// One pass over v upwards builds every cell from smaller ones; then each cell may instead take a
// wheel on a few more numbers with points deleted. Unions use the first pass's cells alone, so
// that no build comes back to the cell it started from.
void TCoveringTable::Fill(bool unionsInFull)
{
    for (int v = 0; v <= m_maxV; ++v)
        for (int t = 0; t <= m_maxT; ++t)
            for (int k = 0; k <= m_maxK; ++k) {
                TCell cell = Direct(v, k, t);
                if (cell.rule != TRule::NoSets && cell.rule != TRule::OneBlock)
                    TryUnions(v, k, t, unionsInFull ? v / 2 : 1, cell);
                At(v, k, t) = cell;
            }
    m_final = m_cells;
    for (int v = 1; v <= m_maxV; ++v)
        for (int t = 0; t <= m_maxT; ++t)
            for (int k = 0; k <= m_maxK; ++k)
                for (int larger = v + 1; larger <= std::min(m_maxV, v + FoldReach); ++larger)
                    if (At(larger, k, t).size < m_final[Index(v, k, t)].size)
                        m_final[Index(v, k, t)] = { At(larger, k, t).size, TRule::Fold, larger };
}

// The cells that need no smaller one: no t-sets, one block, a partition, a design, a covering
// developed from its orbits or built on groups of numbers.
TCoveringTable::TCell TCoveringTable::Direct(int v, int k, int t) const
{
    if (t > v)
        return { 0, TRule::NoSets, 0 };
    if (t == 0 || k >= v)
        return { 1, TRule::OneBlock, 0 };
    if (k < t)
        return {};
    if (t == 1)
        return { std::uint64_t((v + k - 1) / k), TRule::Partition, 0 };
    TCell best;
    const std::vector<TDesign>& designs = KnownDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const TDesign& design = designs[i];
        if (design.t >= t && design.k <= k && design.v >= v && design.blocks.size() < best.size)
            best = { design.blocks.size(), TRule::Design, int(i) };
    }
    if (const auto wheel = SmallestOrbitWheel(v, k, t, t, best.size))
        best = { KnownOrbitWheels()[*wheel].blocks.size(), TRule::Orbits, int(*wheel) };
    if (const TGroupedCovering& grouped = SixGroupsCovering();
        grouped.t >= t && grouped.k <= k && grouped.v >= v && grouped.blocks.size() < best.size)
        best = { grouped.blocks.size(), TRule::Grouped, 0 };
    return best;
}

// C(v₁, k₁, i)·C(v₂, k − k₁, t − i) at its best k₁ (written to bestK1).
std::uint64_t TCoveringTable::UnionTerm(int v1, int v2, int k, int i, int t, int* bestK1) const
{
    std::uint64_t best = NoWheel;
    for (int k1 = 0; k1 <= k; ++k1) {
        const std::uint64_t term = Product(At(v1, k1, i).size, At(v2, k - k1, t - i).size);
        if (term < best)
            best = term, *bestK1 = k1;
        if (best == 0)
            break;
    }
    return best;
}

void TCoveringTable::TryUnions(int v, int k, int t, int widest, TCell& cell) const
{
    for (int v1 = 1; v1 <= widest && v1 < v; ++v1) {
        std::uint64_t size = 0;
        for (int i = 0; i <= t && size < cell.size; ++i) {
            int k1 = 0;
            size = Sum(size, UnionTerm(v1, v - v1, k, i, t, &k1));
        }
        if (size < cell.size)
            cell = { size, TRule::Union, v1 };
    }
}

std::vector<TTicket> TCoveringTable::Build(int v, int k, int t)
{
    k = std::min(k, m_maxK);
    const TCell& cell = m_final[Index(v, k, t)];
    return cell.rule == TRule::Fold ? Restricted(Built(cell.from, k, t), v) : Built(v, k, t);
}

std::vector<TTicket> TCoveringTable::Built(int v, int k, int t)
{
    const auto key = std::tuple { v, k, t };
    if (const auto found = m_built.find(key); found != m_built.end())
        return found->second;
    const TCell cell = At(v, k, t);
    std::vector<TTicket> blocks;
    switch (cell.rule) {
    case TRule::None:
    case TRule::NoSets:
        break;
    case TRule::OneBlock:
        blocks.push_back(AllNumbers(std::min(k, v)));
        break;
    case TRule::Partition:
        for (int first = 0; first < v; first += k)
            blocks.push_back(AllNumbers(std::min(v, first + k)) & ~AllNumbers(first));
        break;
    case TRule::Design:
        blocks = Restricted(KnownDesigns()[std::size_t(cell.from)].blocks, v);
        break;
    case TRule::Orbits:
        blocks = Restricted(KnownOrbitWheels()[std::size_t(cell.from)].blocks, v);
        break;
    case TRule::Grouped:
        blocks = Restricted(SixGroupsCovering().blocks, v);
        break;
    case TRule::Fold: // only among the final cells
        break;
    case TRule::Union:
        for (int i = 0, v1 = cell.from; i <= t; ++i) {
            int k1 = 0;
            if (UnionTerm(v1, v - v1, k, i, t, &k1) == 0)
                continue;
            const std::vector<TTicket> first = Built(v1, k1, i);
            const std::vector<TTicket> second = Built(v - v1, k - k1, t - i);
            for (const TTicket& a : first)
                for (const TTicket& b : second)
                    blocks.push_back(a | MovedUp(b, v1));
        }
        blocks = Deduplicated(std::move(blocks));
        break;
    }
    return m_built[key] = blocks;
}
