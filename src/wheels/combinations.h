// SPDX-License-Identifier: MIT
#pragma once

// Stepping through the r-combinations of 0..n − 1, each held as its r members in ascending order.

#include "wheels/ticket.h"

// Steps `c` to the next combination in lexicographic order, growing a position up to `last`
// (r − 1 for the plain next one; a smaller one skips every combination that shares c[0..last])
// and restarting those after it: the position that grew, or −1 after the last combination.
// changed(j) is called for each position j given a new member, in ascending order, as it is
// set: what a caller keeps per prefix (a rank, a bit set) follows in the same pass.
//   n = 5, r = 3: {0, 1, 4} ⇒ {0, 2, 3} (1)   {0, 2, 3} with last 1 ⇒ {0, 3, 4} (1)   {2, 3, 4} ⇒
//   −1
template<class Changed> int NextCombination(int* c, int r, int n, int last, Changed&& changed)
{
    int i = last;
    while (i >= 0 && c[i] == n - r + i)
        --i;
    if (i < 0)
        return -1;
    ++c[i];
    changed(i);
    for (int j = i + 1; j < r; ++j) {
        c[j] = c[j - 1] + 1;
        changed(j);
    }
    return i;
}

inline int NextCombination(int* c, int r, int n, int last)
{
    return NextCombination(c, r, n, last, [](int) {});
}

// Steps `c` to the next combination in colexicographic order (by the largest member, then the
// next largest, …): false after the last.
//   n = 4, r = 2: {0, 1} ⇒ {0, 2} ⇒ {1, 2} ⇒ {0, 3} ⇒ {1, 3} ⇒ {2, 3} ⇒ false
inline bool NextColexCombination(int* c, int r, int n)
{
    int j = 0;
    while (j < r && c[j] + 1 == (j + 1 < r ? c[j + 1] : n))
        ++j;
    if (j == r)
        return false;
    ++c[j];
    for (int i = 0; i < j; ++i)
        c[i] = i;
    return true;
}

// Calls visit(subset) for every subset of `set` with `size` numbers, in lexicographic order.
template<class Visit> void ForEachSubset(TTicket set, int size, Visit&& visit)
{
    if (size == 0) { // often, in the searches' inner loops: the set's numbers need no listing
        visit(TTicket {});
        return;
    }
    int numbers[MaxWheelNumbers];
    int n = 0;
    for (TTicket rest = set; !rest.Empty(); rest = WithoutLowest(rest))
        numbers[n++] = LowestPosition(rest);
    if (size < 0 || size > n)
        return;
    // The first i chosen numbers as the two words of a set, kept per prefix: left uninitialized
    // past what is written, as an array of sets would not be.
    std::uint64_t lo[MaxWheelNumbers + 1], hi[MaxWheelNumbers + 1];
    lo[0] = hi[0] = 0;
    int index[MaxWheelNumbers];
    const auto choose = [&](int j) {
        const TTicket number = TTicket::Of(numbers[index[j]]);
        lo[j + 1] = lo[j] | number.lo;
        hi[j + 1] = hi[j] | number.hi;
    };
    for (int j = 0; j < size; ++j) {
        index[j] = j;
        choose(j);
    }
    do
        visit(TTicket { lo[size], hi[size] });
    while (NextCombination(index, size, n, size - 1, choose) >= 0);
}
