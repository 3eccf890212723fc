// SPDX-License-Identifier: MIT
#pragma once

// Number sets and draws for the wheel search. A set of numbers from 1..V is a 128-bit word
// (number n is bit n − 1); the draws of M numbers are indexed by their colexicographic rank:
// {c1 < … < cM}, counted from 0, has index C(c1, 1) + C(c2, 2) + … + C(cM, M).

#include "calculator/coverage.h"
#include "calculator/wheel.h"

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using TNumberSet = TUInt128;

inline TNumberSet NumberBit(int position) // position = number − 1
{
    return TNumberSet(1) << position;
}

inline int SetSize(TNumberSet set)
{
#ifdef __POPCNT__
    return std::popcount(static_cast<std::uint64_t>(set))
        + std::popcount(static_cast<std::uint64_t>(set >> 64));
#else
    // Without the instruction std::popcount is a library call, and the sets counted in the
    // searches' inner loops (a ticket's meet with a draw) hold a few numbers: one step each.
    int size = 0;
    for (; set != 0; set &= set - 1)
        ++size;
    return size;
#endif
}

inline int LowestPosition(TNumberSet set) // needs a set that is not empty
{
    const auto lo = static_cast<std::uint64_t>(set);
    return lo != 0 ? std::countr_zero(lo)
                   : 64 + std::countr_zero(static_cast<std::uint64_t>(set >> 64));
}

inline TNumberSet AllNumbers(int V)
{
    return V == 128 ? ~TNumberSet(0) : NumberBit(V) - 1;
}

// The position of the n-th number of `set`, counted from 0.
inline int NthPosition(TNumberSet set, std::uint64_t n)
{
    for (; n > 0; --n)
        set &= set - 1;
    return LowestPosition(set);
}

// `size` numbers of `set`, drawn at random.
TNumberSet RandomSubset(TNumberSet set, int size, std::mt19937_64& random);

TNumberSet ToNumberSet(const TTicket& ticket);
TTicket ToTicket(TNumberSet set);

// Calls visit(subset) for every subset of `set` with `size` numbers.
template<class Visit> void ForEachSubset(TNumberSet set, int size, Visit&& visit)
{
    if (size == 0) {
        visit(TNumberSet(0));
        return;
    }
    int numbers[MaxWheelNumbers];
    int n = 0;
    for (TNumberSet rest = set; rest != 0; rest &= rest - 1)
        numbers[n++] = LowestPosition(rest);
    if (size < 0 || size > n)
        return;
    int index[MaxWheelNumbers + 1];
    TNumberSet prefix[MaxWheelNumbers + 1]; // prefix[i]: the first i chosen numbers
    prefix[0] = 0;
    for (int i = 0; i < size; ++i) {
        index[i] = i;
        prefix[i + 1] = prefix[i] | NumberBit(numbers[i]);
    }
    for (;;) {
        visit(prefix[size]);
        int i = size - 1;
        while (i >= 0 && index[i] == n - size + i)
            --i;
        if (i < 0)
            return;
        ++index[i];
        for (int j = i; j < size; ++j) {
            if (j > i)
                index[j] = index[j - 1] + 1;
            prefix[j + 1] = prefix[j] | NumberBit(numbers[index[j]]);
        }
    }
}

class TDrawIndex {
public:
    // Needs C(V, M) below 2^32.
    TDrawIndex(int V, int M);

    std::uint32_t Count() const { return m_count; }
    std::uint32_t Rank(TNumberSet draw) const;
    TNumberSet Unrank(std::uint32_t rank) const;

private:
    std::uint64_t Choose(int n, int k) const
    {
        return m_binomial[static_cast<std::size_t>(n * (m_M + 1) + k)];
    }

    int m_V;
    int m_M;
    std::uint32_t m_count;
    std::vector<std::uint64_t> m_binomial; // C(n, k) for n ≤ V, k ≤ M, capped at 2^63
};
