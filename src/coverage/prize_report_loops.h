// SPDX-License-Identifier: MIT
#pragma once

// The prize report's hot loop, a template on the bit-count policy `Bits` (a static Count(word))
// as the guarantee check's kernels are: instantiated once with the POPCNT instruction
// (prize_report_popcnt.cpp) and once for any x86-64 (prize_report_portable.cpp). Every bit count
// goes through `Bits`; the helpers here only shift and mask, so they compile alike in both.

#include "coverage/pulse.h"
#include "wheels/combinations.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// The sets of h numbers that begin with the same one or two numbers, in lexicographic order.
struct TReportTask {
    int drawn = 0; // h
    int first = -1; // -1 when h = 0
    int second = -1; // -1 when h < 2
};

// What one thread counted, per h: the sets checked, and how many of them had each best hit
// count.
struct TReportTally {
    TReportTally(int ticketSize, int M)
        : K(ticketSize)
        , checked(static_cast<std::size_t>(M + 1))
        , byBest(static_cast<std::size_t>((M + 1) * (K + 1)))
    {
    }
    std::uint64_t* Best(int h) { return &byBest[static_cast<std::size_t>(h * (K + 1))]; }

    int K;
    std::vector<std::uint64_t> checked;
    std::vector<std::uint64_t> byBest;
};

struct TReportInput {
    std::span<const TTicket> tickets;
    int V = 0, K = 0;
    std::uint64_t setsPerBeat = 1; // about TCheckPulse::WorkPerBeat comparisons
};

// Counts the task's sets by their best hits into `tally`, handing the pulse the sets checked
// about every half millisecond, until it says stop.
template<class Bits>
void CountReportTask(
    const TReportInput& input, TReportTask task, TReportTally& tally, TCheckPulse& pulse);

struct TReportPortableBits;
struct TReportHardwareBits;
extern template void CountReportTask<TReportPortableBits>(
    const TReportInput&, TReportTask, TReportTally&, TCheckPulse&);
extern template void CountReportTask<TReportHardwareBits>(
    const TReportInput&, TReportTask, TReportTally&, TCheckPulse&);

namespace prize_report_loops {

// Calls visit(prefix ∪ S) for each set S of `size` positions from start..V − 1, in
// lexicographic order, until it answers false.
template<class Visit> void ForEachSetFrom(TTicket prefix, int start, int V, int size, Visit&& visit)
{
    const int pool = V - start;
    if (size == 0) {
        visit(prefix);
        return;
    }
    if (size > pool)
        return;
    // The prefix with the first j chosen positions, kept per j as ForEachSubset keeps them.
    std::uint64_t lo[MaxWheelNumbers + 1], hi[MaxWheelNumbers + 1];
    lo[0] = prefix.lo;
    hi[0] = prefix.hi;
    int index[MaxWheelNumbers];
    const auto choose = [&](int j) {
        const TTicket number = TTicket::Of(start + index[j]);
        lo[j + 1] = lo[j] | number.lo;
        hi[j + 1] = hi[j] | number.hi;
    };
    for (int j = 0; j < size; ++j) {
        index[j] = j;
        choose(j);
    }
    do
        if (!visit(TTicket { lo[size], hi[size] }))
            return;
    while (NextCombination(index, size, pool, size - 1, choose) >= 0);
}

// The most numbers any ticket shares with `set`, up to `cap`: no ticket can do better than the
// set's size or the tickets' K, so the search ends there. `Wide` where numbers pass 64.
template<class Bits, bool Wide> int BestHits(std::span<const TTicket> tickets, TTicket set, int cap)
{
    int best = 0;
    for (const TTicket& ticket : tickets) {
        const int hits = Wide ? Bits::Count(ticket.lo & set.lo) + Bits::Count(ticket.hi & set.hi)
                              : Bits::Count(ticket.lo & set.lo);
        best = std::max(best, hits);
        if (best >= cap)
            return cap;
    }
    return best;
}

template<class Bits, bool Wide>
void CountTask(const TReportInput& input, TReportTask task, TReportTally& tally, TCheckPulse& pulse)
{
    TTicket prefix;
    int start = 0, fixed = 0;
    for (int position : { task.first, task.second })
        if (position >= 0) {
            prefix |= TTicket::Of(position);
            start = position + 1;
            ++fixed;
        }
    const int h = task.drawn;
    const int cap = std::min(input.K, h);
    std::uint64_t* byBest = tally.Best(h);
    std::uint64_t sinceBeat = 0;
    bool going = true;
    ForEachSetFrom(prefix, start, input.V, h - fixed, [&](TTicket set) {
        ++byBest[BestHits<Bits, Wide>(input.tickets, set, cap)];
        if (++sinceBeat == input.setsPerBeat) {
            tally.checked[static_cast<std::size_t>(h)] += sinceBeat;
            going = pulse.ContinueAfterDraws(sinceBeat);
            sinceBeat = 0;
        }
        return going;
    });
    tally.checked[static_cast<std::size_t>(h)] += sinceBeat;
    pulse.ContinueAfterDraws(sinceBeat);
}

} // namespace prize_report_loops

template<class Bits>
void CountReportTask(
    const TReportInput& input, TReportTask task, TReportTally& tally, TCheckPulse& pulse)
{
    if (input.V > 64)
        prize_report_loops::CountTask<Bits, true>(input, task, tally, pulse);
    else
        prize_report_loops::CountTask<Bits, false>(input, task, tally, pulse);
}
