// SPDX-License-Identifier: MIT
#pragma once

// A ticket, a draw, or any set of numbers from 1 to 128, as a 128-bit word: number n is bit n − 1
// ("position" n − 1), of `lo` for 1..64 and of `hi` for 65..128. The guarantee check works on the
// two words apart (most wheels need `lo` alone); the searches on the set as a whole.

#include <bit>
#include <compare>
#include <cstdint>
#include <random>
#include <string>

inline constexpr int MaxWheelNumbers = 128;

struct TTicket {
    std::uint64_t lo = 0; // numbers 1 to 64
    std::uint64_t hi = 0; // numbers 65 to 128

    bool Has(int number) const { return !(*this & Of(number - 1)).Empty(); }
    void Add(int number) { *this |= Of(number - 1); }
    int Count() const;
    bool Empty() const { return (lo | hi) == 0; }

    // The set of the one number at `position` (0-based).
    static constexpr TTicket Of(int position)
    {
        // Without a branch: the searches' inner loops build these by the million.
        const std::uint64_t bit = std::uint64_t { 1 } << (position & 63);
        const std::uint64_t high = ~std::uint64_t { 0 } * static_cast<std::uint64_t>(position >> 6);
        return { bit & ~high, bit & high };
    }

    friend constexpr TTicket operator&(TTicket a, TTicket b)
    {
        return { a.lo & b.lo, a.hi & b.hi };
    }
    friend constexpr TTicket operator|(TTicket a, TTicket b)
    {
        return { a.lo | b.lo, a.hi | b.hi };
    }
    friend constexpr TTicket operator^(TTicket a, TTicket b)
    {
        return { a.lo ^ b.lo, a.hi ^ b.hi };
    }
    friend constexpr TTicket operator~(TTicket a) { return { ~a.lo, ~a.hi }; }
    TTicket& operator&=(TTicket other) { return *this = *this & other; }
    TTicket& operator|=(TTicket other) { return *this = *this | other; }
    bool operator==(const TTicket&) const = default;
    // The order of the 128-bit words: a strict order for sorting, not the order of the numbers.
    friend constexpr std::strong_ordering operator<=>(TTicket a, TTicket b)
    {
        return a.hi != b.hi ? a.hi <=> b.hi : a.lo <=> b.lo;
    }
};

// The numbers 1..V.
constexpr TTicket AllNumbers(int V)
{
    const auto upTo
        = [](int n) { return n >= 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << n) - 1; };
    return { upTo(V), V > 64 ? upTo(V - 64) : 0 };
}

// The numbers of a set. The sets counted in the searches' inner loops (a ticket's meet with a
// draw) hold a few numbers, and without the POPCNT instruction std::popcount is a library call:
// there, one step a number. (The guarantee check's kernels count with their own policy.)
inline int SetSize(TTicket set)
{
#ifdef __POPCNT__
    return std::popcount(set.lo) + std::popcount(set.hi);
#else
    int size = 0;
    for (std::uint64_t word = set.lo; word != 0; word &= word - 1)
        ++size;
    for (std::uint64_t word = set.hi; word != 0; word &= word - 1)
        ++size;
    return size;
#endif
}

// The position of the lowest number; needs a set that is not empty.
inline int LowestPosition(TTicket set)
{
    return set.lo != 0 ? std::countr_zero(set.lo) : 64 + std::countr_zero(set.hi);
}

// The set without its lowest number: {2, 5, 9} ⇒ {5, 9}.
inline TTicket WithoutLowest(TTicket set)
{
    if (set.lo != 0)
        return { set.lo & (set.lo - 1), set.hi };
    return { 0, set.hi & (set.hi - 1) };
}

// The position of the n-th number of `set`, counted from 0.
inline int NthPosition(TTicket set, std::uint64_t n)
{
    for (; n > 0; --n)
        set = WithoutLowest(set);
    return LowestPosition(set);
}

// The next set of as many numbers in colexicographic order (by the largest number, then the next
// largest, …): the next larger word with as many bits, found without a loop (Gosper's step).
// {1, 2, 3} ⇒ {1, 2, 4} ⇒ {1, 3, 4} ⇒ {2, 3, 4} ⇒ {1, 2, 5}. Needs a set that is not empty; past
// the last set within 128 numbers the result means nothing.
inline TTicket NextColexSet(TTicket set)
{
    __extension__ using TWord = unsigned __int128;
    const TWord word = (TWord(set.hi) << 64) | set.lo;
    const TWord lowest = word & -word;
    const TWord raised = word + lowest;
    const TWord next = raised | (((raised ^ word) >> 2) >> LowestPosition(set));
    return { static_cast<std::uint64_t>(next), static_cast<std::uint64_t>(next >> 64) };
}

// Every number moved up by `by` places: {1, 2} moved by 3 ⇒ {4, 5}. Numbers past 128 are lost.
TTicket MovedUp(TTicket set, int by);

// `size` numbers of `set`, drawn at random.
TTicket RandomSubset(TTicket set, int size, std::mt19937_64& random);

// The numbers 1..V that `ticket` lacks.
TTicket Complement(const TTicket& ticket, int V);

// The order of the numbers, as a player reads tickets: the sorted numbers compared one by one,
// a shorter list first where one begins the other. {1, 2, 100} before {1, 11}.
bool ByNumbers(const TTicket& a, const TTicket& b);

// The ticket as "%2.2d" numbers in ascending order joined by "-": {1, 4, 7} ⇒ "01-04-07".
std::string FormatTicket(const TTicket& ticket);
