// SPDX-License-Identifier: MIT
#pragma once

// A wheel's prize report: how often each prize comes out, beyond the one it guarantees. For each
// h from the draw's size M down to 0 (how many drawn numbers fall among the player's V), it
// counts the C(V, h) ways those h numbers can fall, and for each prize t = 1..min(K, h) on how
// many of them the best ticket hits at least t.
//
// Reading the result: row.reached[t − 1] / row.sets is the share of "h among the V" draws that
// win at least the prize of t hits. A wheel C(V, K, T, M) makes the share of h = M, t = T 100%;
// the other cells are what the wheel gives where it guarantees nothing. Where the report was
// stopped, a row with checked < sets counts only the sets checked (its shares read
// reached / checked); the rows with checked == sets are exact.

#include "coverage/coverage.h"
#include "wheels/counts.h"
#include "wheels/ticket.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

// Beyond this many comparisons of a ticket with a set of drawn numbers, a report is refused: at
// about a nanosecond each it would take over a quarter of an hour on one core.
inline constexpr TUInt128 MaxPrizeReportComparisons = 1'000'000'000'000;

struct TPrizeReportOptions {
    std::stop_token stop; // a stop request ends the report early, with the counts so far
    // The share of the report done, 0 to 1: called from the report's threads up to 20 times a
    // second, never two calls at once; it must be quick. What it throws ends the report and
    // comes out of PrizeReport.
    std::function<void(double share)> progress;
    unsigned threads = 0; // 0: one per core
    TPopcount popcount = TPopcount::Automatic; // Portable forced by tests; Hardware only if there
};

struct TPrizeRow {
    int drawn = 0; // h: the drawn numbers among the V
    TUInt128 sets = 0; // C(V, h)
    TUInt128 checked = 0; // the sets counted: all of them unless the report was stopped
    std::vector<TUInt128> reached; // [t − 1]: the sets where some ticket hits at least t
};

struct TPrizeReport {
    std::vector<TPrizeRow> rows; // h = M, M − 1, …, 0
    bool interrupted = false;
};

// The sets a report counts, C(V, 0) + … + C(V, M); capped at the largest TUInt128.
TUInt128 PrizeReportSets(int V, int M);

// The comparisons a report makes: C(V, 0) + … + C(V, M) sets, times the tickets (at least one);
// capped at the largest TUInt128.
TUInt128 PrizeReportComparisons(std::size_t tickets, int V, int M);

// Why a report of this size is refused, with its estimate; nothing when it can run.
std::optional<std::string> PrizeReportRefusal(std::size_t tickets, int V, int M);

// Needs 1 ≤ K ≤ V ≤ 128, 0 ≤ M ≤ V, tickets of numbers 1..V, and no refusal: throws
// std::invalid_argument otherwise. Throws what a thread threw (std::bad_alloc, the progress
// callback's exception) once all have ended.
TPrizeReport PrizeReport(
    std::span<const TTicket> tickets, int V, int K, int M, const TPrizeReportOptions& options = {});

// A share as players read it, cut (not rounded) to one decimal, so that only the whole shows
// 100%: 995 of 1000 ⇒ "99,5%", 9999 of 10000 ⇒ "99,9%", 0 of 0 ⇒ "100,0%".
std::string FormatShare(TUInt128 part, TUInt128 whole);
