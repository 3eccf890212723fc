// SPDX-License-Identifier: MIT
#pragma once

// Checks a wheel's guarantee: for every draw of M numbers from 1..V, some ticket shares at least
// T numbers with it. Three methods, chosen per wheel by their estimated cost (PlanCoverage):
// - the per-ticket scan: each draw, a bit set, against the tickets by population counts;
// - the T-subset table: the sets of T − 1 numbers, indexed by their rank in the combinatorial
//   number system, each with the union of the tickets that hold it; draws are walked as a tree
//   of prefixes, so a covered prefix settles all its draws at once;
// - the T-subset bitmap, where that table would outgrow the processor's caches: one bit per set
//   of T numbers, each draw's sets looked up by rank.
// All walk the draws in lexicographic order, share the work among threads by the draws' first
// two numbers, and give the same counts and the same first holes.

#include "wheels/counts.h"
#include "wheels/ticket.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

inline constexpr std::size_t MaxUncoveredShown = 10;

enum class TCoverageMethod { Automatic, Scan, Table, Bitmap };
enum class TPopcount { Automatic, Hardware, Portable };

// Whether the processor counts bits in one instruction (POPCNT on x86-64), looked at once.
bool HardwarePopcountAvailable();

// The table's memory, and the ranks each thread keeps, must fit in this; otherwise the scan runs.
inline constexpr std::size_t MaxCoverageTableBytes = std::size_t { 256 } << 20;

// How far a check has come. Its table is built before any draw is checked, and may take longer
// than the walk through the draws: `done` weighs both by their estimated times.
struct TCoverageProgress {
    double done = 0; // the share of the whole check done, 0 to 1
    TUInt128 checked = 0; // the draws checked so far, out of C(V, M)
};

struct TCoverageOptions {
    unsigned threads = 0; // 0: one per core
    std::stop_token stop; // a stop request ends the check early
    // Called from the checking threads up to 20 times a second, never two calls at once; it must
    // be quick. What it throws ends the check and comes out of CheckCoverage.
    std::function<void(const TCoverageProgress&)> progress;
    TCoverageMethod method = TCoverageMethod::Automatic; // forced by tests and benchmarks
    TPopcount popcount = TPopcount::Automatic; // Hardware where the processor lacks it: Portable
};

// A check's method and cost, known before it starts.
struct TCoveragePlan {
    TCoverageMethod method = TCoverageMethod::Scan; // never Automatic
    double seconds = 0; // the estimated time on this kind of machine with the threads given
    double buildShare = 0; // the share of `seconds` spent building the method's table
};

TCoveragePlan PlanCoverage(
    std::span<const TTicket> tickets, int V, int T, int M, unsigned threads = 0);

struct TCoverageReport {
    TUInt128 draws = 0; // C(V, M)
    TUInt128 checked = 0; // all of them, unless interrupted
    TUInt128 uncovered = 0;
    std::vector<TTicket> firstUncovered; // the lexicographically first, up to MaxUncoveredShown
    bool interrupted = false;
    TCoverageMethod method = TCoverageMethod::Scan; // the method that ran
    bool hardwarePopcount = false; // whether it counted bits with the processor's instruction
};

// Needs 1 ≤ M ≤ V ≤ 128 and T ≥ 0; tickets are sets of numbers 1..V. Throws what a thread of
// the check threw (std::bad_alloc, or the progress callback's exception) once all have ended.
TCoverageReport CheckCoverage(
    std::span<const TTicket> tickets, int V, int T, int M, const TCoverageOptions& options = {});
