// SPDX-License-Identifier: MIT
#pragma once

// Checks a wheel's guarantee: for every draw of M numbers from 1..V, some ticket shares at least
// T numbers with it. Draws are bit sets enumerated in lexicographic order without allocation,
// tickets are compared by population counts, and the work is shared among threads by the draws'
// first two numbers.

#include "calculator/wheel.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

__extension__ using TUInt128 = unsigned __int128; // C(128, 64) needs 125 bits

// C(n, k) exactly, for 0 ≤ n ≤ 128.
TUInt128 Binomial(int n, int k);

// Plain decimal digits: 3268760 ⇒ "3268760".
std::string FormatCount(TUInt128 value);

// Digits grouped by threes with dots, as Brazilians read numbers: 3268760 ⇒ "3.268.760".
std::string FormatCountGrouped(TUInt128 value);

inline constexpr std::size_t MaxUncoveredShown = 10;

struct TCoverageOptions {
    unsigned threads = 0; // 0: one per core
    std::stop_token stop; // a stop request ends the check early
    // The draws checked so far, out of C(V, M): called from the checking threads several times a
    // second, never two calls at once. It must be quick.
    std::function<void(TUInt128 checked)> progress;
};

struct TCoverageReport {
    TUInt128 draws = 0; // C(V, M)
    TUInt128 checked = 0; // all of them, unless interrupted
    TUInt128 uncovered = 0;
    std::vector<TTicket> firstUncovered; // the lexicographically first, up to MaxUncoveredShown
    bool interrupted = false;
};

// Needs 1 ≤ M ≤ V ≤ 128.
TCoverageReport CheckCoverage(
    std::span<const TTicket> tickets, int V, int T, int M, const TCoverageOptions& options = {});
