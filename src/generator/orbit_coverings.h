// SPDX-License-Identifier: MIT
#pragma once

// Coverings that a group of affine maps develops from a few base blocks. Over GF(q), the maps
// z ↦ a·z + b, with b any element and a any element of the multiplicative subgroup of order d,
// form a group of q·d maps; the images of one block under it are an orbit, and a covering whose
// blocks are a union of orbits is fixed by the choice of a few base blocks. Covering C(v, k, t)
// then asks only that the orbits of t-sets be covered, far fewer than the t-sets themselves, and
// a computer search over them finds wheels that no search over single blocks comes near: for
// C(49, 6, 4), eight orbits of 2,352 blocks under the full affine group of GF(49), 18,816
// blocks, where the greedy wheel has about 20,100 and the local search reaches 19,300 in a
// minute.
//
// The base blocks below were found by such a search once and are written out: the group is
// rebuilt from the field at every start, and the designs' test checks every covering.

#include "wheels/ticket.h"

#include <vector>

struct TCovering {
    int t, k, v;
    std::vector<TTicket> blocks; // each of k numbers from 1..v; every t of them in one at least
};

// Every covering above, developed.
const std::vector<TCovering>& KnownCoverings();
