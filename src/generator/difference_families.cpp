// SPDX-License-Identifier: MIT
#include "generator/difference_families.h"

#include "wheels/ticket.h"

namespace {

using TBlock = std::vector<int>;

// The differences held so far are a set of residues, as a ticket's positions: the search's inner
// step is a few word operations.
class TFamilySearch {
public:
    TFamilySearch(int v, int k, long budget)
        : m_v(v)
        , m_k(k)
        , m_budget(budget)
        , m_held(TTicket::Of(0))
    {
    }

    // Marks the short block's differences, the multiples of v/k, as held.
    void HoldShortBlock()
    {
        for (int d = m_v / m_k; d < m_v; d += m_v / m_k)
            m_held |= TTicket::Of(d);
    }

    bool Find(int blocks)
    {
        if (blocks == 0)
            return true;
        if (--m_budget < 0)
            return false;
        const int smallest = LowestPosition(~m_held);
        TBlock block { 0 };
        const TTicket differences = Differences(block, smallest);
        if (differences.Empty())
            return false;
        block.push_back(smallest);
        m_held |= differences;
        if (Complete(block, smallest + 1, blocks))
            return true;
        m_held = m_held & ~differences;
        return false;
    }

    const std::vector<TBlock>& Family() const { return m_family; }

private:
    // The differences that `x` adds to the block, ±(x − y) for each y of it, or none where one is
    // held already, two coincide or one is its own negative (that one would be held twice).
    TTicket Differences(const TBlock& block, int x) const
    {
        TTicket added;
        for (const int y : block) {
            const int d = x - y;
            const TTicket pair = TTicket::Of(d) | TTicket::Of(m_v - d);
            if (2 * d == m_v || !((m_held | added) & pair).Empty())
                return {};
            added |= pair;
        }
        return added;
    }

    // Fills the block up from `from` on, in increasing order, then looks for the other blocks.
    bool Complete(TBlock& block, int from, int blocks)
    {
        if (int(block.size()) == m_k) {
            m_family.push_back(block);
            if (Find(blocks - 1))
                return true;
            m_family.pop_back();
            return false;
        }
        for (int x = from; x < m_v && m_budget >= 0; ++x) {
            const TTicket differences = Differences(block, x);
            if (differences.Empty())
                continue;
            block.push_back(x);
            m_held |= differences;
            if (Complete(block, x + 1, blocks))
                return true;
            m_held = m_held & ~differences;
            block.pop_back();
        }
        return false;
    }

    const int m_v, m_k;
    long m_budget;
    TTicket m_held;
    std::vector<TBlock> m_family;
};

} // namespace

std::optional<std::vector<TBlock>> CyclicDifferenceFamily(int v, int k, long budget)
{
    if (k < 3 || v <= k)
        return std::nullopt;
    const int pairs = k * (k - 1);
    const bool full = (v - 1) % pairs == 0;
    const bool withShort = !full && v % k == 0 && (v - k) % pairs == 0;
    if (!full && !withShort)
        return std::nullopt;
    TFamilySearch search(v, k, budget);
    if (withShort)
        search.HoldShortBlock();
    if (!search.Find((v - (full ? 1 : k)) / pairs))
        return std::nullopt;
    std::vector<TBlock> family = search.Family();
    if (withShort) {
        TBlock shortBlock;
        for (int x = 0; x < v; x += v / k)
            shortBlock.push_back(x);
        family.push_back(shortBlock);
    }
    return family;
}
