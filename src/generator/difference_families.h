// SPDX-License-Identifier: MIT
#pragma once

// Cyclic Steiner systems S(2, k, v): base blocks over Z_v whose differences hold every nonzero
// residue exactly once (a difference family), the design being all their translates mod v. When
// k divides v, the short block {0, v/k, 2v/k, …}, whose v/k translates already hold the multiples
// of v/k, may take the multiples' place. The base blocks are found by a small backtracking search
// with a budget: each new block holds 0 and the smallest difference still missing.

#include <optional>
#include <vector>

// The base blocks of a cyclic S(2, k, v), the short one last when there is one; none where v does
// not fit either form (v − 1 or v − k a multiple of k(k − 1)), or where no family turned up within
// `budget` nodes of the search.
std::optional<std::vector<std::vector<int>>> CyclicDifferenceFamily(int v, int k, long budget);
