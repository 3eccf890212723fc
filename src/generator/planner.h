// SPDX-License-Identifier: MIT
#pragma once

// The smallest wheel that known constructions give for a quadruple, without any search: a quick
// start for the search, and an answer outright where it meets the lower bound. The rules:
// - trivial cells: one ticket where any ticket covers (T ≤ K + M − V, K ≥ V); for T = 1, tickets
//   covering V − M + 1 numbers, which every draw meets;
// - the known designs (designs.h), folded onto fewer numbers;
// - the wheels developed from their orbits (orbit_wheels.h), with numbers deleted;
// - C(48, 6, 4) on six groups of GF(8) (grouped_coverings.h), with numbers deleted;
// - for coverings C(v, k, t), where blocks of up to k numbers are built and filled up at the
//   end: unions over a split of the numbers, C(v₁ + v₂, k, t) ≤ Σᵢ min over k₁ of
//   C(v₁, k₁, i)·C(v₂, k − k₁, t − i), C(·, ·, 0) being one empty block (with v₂ = 1, adding a
//   point: C(v − 1, k, t) + C(v − 1, k − 1, t − 1)); and deleting points from a wheel on a few
//   more numbers;
// - a stronger guarantee serves: C(V, K, T, M) from the covering C(V, K, t) for T ≤ t ≤ M;
// - lottery wheels: the split of splits.h, with both parts planned in turn;
// - the inverted matrix (InvertMatrix), where its tickets are shorter.
// Sizes are planned first over a table of cells, bounded in cells and work so that any quadruple
// of up to 128 numbers is planned well within a second; only the best plan is built. Results are
// kept per quadruple, for every thread.

#include "calculator/matrix.h"
#include "wheels/ticket.h"

#include <vector>

// Tickets of K numbers over 1..V that keep the quadruple's guarantee, without repeats; none for a
// quadruple that no ticket list can cover (T above K or M), that is out of range (V above 128, K
// or M below 1 or above V, T below 0), or whose best plan holds more than a million tickets.
std::vector<TTicket> PlannedWheel(const TMatrixParams& wheel);
