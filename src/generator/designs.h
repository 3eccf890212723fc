// SPDX-License-Identifier: MIT
#pragma once

// Wheels that mathematics builds outright. A Steiner system S(t, k, v) is a set of blocks of k
// numbers from 1..v holding every t numbers in exactly one block: as a wheel, C(v, k, t, t) with
// as few tickets as any wheel can have (every t-set once, none twice). Many record wheels are
// such systems, or hold one, and no random search finds them in a minute.
//
// Built here: from the binary Golay code, S(5, 8, 24) and the systems derived from it, S(4, 7,
// 23), S(3, 6, 22) and S(2, 5, 21); from the ternary Golay code, S(5, 6, 12) and S(4, 5, 11);
// from the projective line over GF(27), S(5, 7, 28) and the systems derived from it, S(4, 6,
// 27), S(3, 5, 26) and S(2, 4, 25); the sublines over GF(q) of the projective line over GF(qⁿ),
// S(3, q + 1, qⁿ + 1) for q from 3 to 11 (S(3, 5, 17), S(3, 6, 26), S(3, 4, 28), …);
// the projective planes S(2, q + 1, q² + q + 1) and the affine planes S(2, q, q²) over GF(q) for
// every prime power q that fits (finite_field.h: orders 2 to 11, 4, 8 and 9 among them); cyclic
// systems from difference families (difference_families.h), S(2, 4, v) for v = 37, 40, 49, 52,
// 61, 64, 73, 76, S(2, 5, v) for v = 41, 61, 65, S(2, 6, 91) and S(2, 7, 91); the Steiner
// triple systems S(2, 3, v) for v ≡ 1 or 3 (mod 6); and the quadruple systems S(3, 4, 2ⁿ) by
// doubling. The planner (planner.h) folds them and combines them with smaller wheels.

#include "calculator/matrix.h"
#include "wheels/ticket.h"

#include <cstdint>
#include <vector>

struct TDesign {
    int t, k, v;
    std::vector<TTicket> blocks; // each of k numbers from 1..v
};

// Every design above with v ≤ 128, smallest v first within each family.
const std::vector<TDesign>& KnownDesigns();

// The smallest wheel for the quadruple that a known design gives, or none: a design S(t, k, v)
// with T ≤ t ≤ M, k ≤ K and v ≥ V covers every draw of C(V, K, T, M) once its numbers past V are
// replaced by others of 1..V and each block is filled up to K numbers (a draw of M numbers holds
// t of them, which some block holds, and those stay in it). Tickets over 1..V, without repeats.
std::vector<TTicket> DesignWheel(const TMatrixParams& wheel);

// The known design on part of the quadruple's numbers that promises the smallest wheel grown from
// it: a core for a wheel on more numbers than any design has, as S(3, 6, 22) is of good wheels on
// 27 numbers. A design S(t, k, v) with T ≤ t ≤ M, K − 1 ≤ k ≤ K and v < V holds, in one block, t
// numbers of every draw that has t numbers or more among 1..v; its promise is its blocks and the
// tickets the other draws need at the least, their count over the draws a ticket covers (on
// 27-07-03-03, S(3, 6, 22) promises 117, S(3, 6, 26) 131). Its blocks, over 1..v, have k numbers,
// to be grown to K with another; none when no design fits, or none holds half of the draws. Only
// designs of fewer than `mostBlocks` blocks count: one as large as the wheel the search would
// start from anyway cannot start it smaller.
std::vector<TTicket> DesignCore(const TMatrixParams& wheel, std::size_t mostBlocks = SIZE_MAX);
