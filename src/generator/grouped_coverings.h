// SPDX-License-Identifier: MIT
#pragma once

// C(48, 6, 4) from six groups of eight numbers, each group a copy of GF(8): number 8·i + x is the
// element x in group i. A 4-set meets the groups in one of five ways, and each kind of block
// covers some ways exactly once:
// - one number in each of four groups: the words of the Reed–Solomon code of the polynomials of
//   degree below 4 over GF(8), evaluated at the elements 0..5, one number in every group; four
//   values fix the polynomial (4,096 blocks);
// - two in one group and one in each of two others: two numbers {x, x + d} in each of three
//   groups, one difference d for all three; the pairs of difference d share no number and fill
//   each group (8,960);
// - three in one group and one in another: a plane (a coset of a subgroup of order 4 of GF(8)
//   under addition: the planes hold every three numbers of a group once) in one group and a pair
//   in another, the pair's difference d fixed by the plane's direction d·ker Tr;
//   Tr(z) = z + z² + z⁴ (1,680);
// - two in each of two groups: pairs of differences d and e lie in a block of the second kind if
//   d = e, and in one of the third kind if d/e or e/d lies in ker Tr, and one of the three holds
//   for every d ≠ e;
// - four in one group: within each group, the six numbers left by a pair inside one of the
//   parts {0, 1, 2}, {3, 4, 5} and {6, 7} (any four numbers hold two of one part: 42).
// 14,778 blocks, where the search over single tickets reaches about 18,000 in a minute; beside
// C(48, 5, 3) on one number more, C(49, 6, 4) in 16,752.

#include "wheels/ticket.h"

#include <vector>

struct TGroupedCovering {
    int v, k, t;
    std::vector<TTicket> blocks; // over positions 0..v − 1
};

const TGroupedCovering& SixGroupsCovering();
