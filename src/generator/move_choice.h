// SPDX-License-Identifier: MIT
#pragma once

// The choices both local searches make the same way: of a few candidate swaps, the best scored
// one the tabu list allows; of the tickets (or orbits), the one whose loss is least. Ties go to
// a random one of the tied, each equally likely, drawn as the candidates come (reservoir
// sampling), so that a seed and a step budget give the same wheel every time.

#include <cstdint>
#include <functional>
#include <random>
#include <type_traits>

inline std::uint64_t RandomBelow(std::mt19937_64& random, std::uint64_t bound)
{
    return random() % bound;
}

// The item with the best score of those offered; `Better` orders the scores.
template<class TItem, class TScore, class Better> class TBestAtRandom {
public:
    void Offer(TScore score, const TItem& item, std::mt19937_64& random)
    {
        if (m_ties == 0 || Better {}(score, m_score))
            m_score = score, m_item = item, m_ties = 1;
        else if (score == m_score && RandomBelow(random, ++m_ties) == 0)
            m_item = item;
    }
    bool Empty() const { return m_ties == 0; }
    const TItem& Item() const { return m_item; }

private:
    TItem m_item {};
    TScore m_score {};
    std::uint64_t m_ties = 0;
};

struct TSwapMove {
    std::size_t ticket = 0; // its place in the search's tickets (or orbits)
    int out = -1, in = -1; // positions: the number that leaves, the one that enters
};

// Of `swaps` candidates, all when `scored` is as many, else `scored` drawn at random: the best
// scored one the tabu list allows; if it forbade every one scored, any candidate at random.
// `at(n)` gives the n-th candidate, `forbids(swap)` the tabu list's verdict, `score(swap)` the
// weight of the holes the swap covers less that of those it opens.
template<class At, class Forbids, class Score>
TSwapMove ChosenSwap(std::uint64_t swaps, std::uint64_t scored, std::mt19937_64& random, At at,
    Forbids forbids, Score score)
{
    TBestAtRandom<TSwapMove, std::int64_t, std::greater<>> best;
    for (std::uint64_t n = 0; n < scored; ++n) {
        const TSwapMove swap = at(scored == swaps ? n : RandomBelow(random, swaps));
        if (!forbids(swap))
            best.Offer(score(swap), swap, random);
    }
    return best.Empty() ? at(RandomBelow(random, swaps)) : best.Item();
}

// The place, among `count` ≥ 1, whose `loss(place)` is least.
template<class Loss> std::size_t LeastLossAt(std::size_t count, std::mt19937_64& random, Loss loss)
{
    TBestAtRandom<std::size_t, std::invoke_result_t<Loss&, std::size_t>, std::less<>> least;
    for (std::size_t i = 0; i < count; ++i)
        least.Offer(loss(i), i, random);
    return least.Item();
}
