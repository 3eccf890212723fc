// SPDX-License-Identifier: MIT
#pragma once

// One local search for a small wheel C(V, K, T, M). It keeps, for every draw, how many tickets
// meet it in T numbers or more, and a weight that grows while the draw stays uncovered. A greedy
// wheel starts it; then, whenever every draw is covered, it drops the ticket whose loss weighs
// least and repairs the holes, one at random at a time, by single-number swaps (a number out of a
// ticket that holds T − 1 of the hole's numbers, the missing one in) that leave fewest draws
// uncovered, with a tabu list against undoing a swap at once. A swap touches only the draws
// whose meet with the ticket crosses T: C(K−1, T−1)·C(V−K−1, M−T) of each kind. The tickets
// holding T − 1 of a hole's numbers come from an index of their (T − 1)-sets (near_index.h).
// (Weighing the swaps themselves by the holes' weights was tried, alone or to break ties, and
// again with the heaviest of four holes sampled: it drifts into ever more holes on large wheels,
// 25-06-04-04 from 4 to 431 in 6,000 steps, and 30-06-04-04 in 10 s ended at 2,687–2,692 tickets
// against 2,625–2,635; it gained nothing on small ones.)

#include "calculator/matrix.h"
#include "generator/draw_counts.h"
#include "generator/draw_index.h"
#include "generator/hole_weights.h"
#include "generator/near_index.h"
#include "generator/tabu_list.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stop_token>
#include <vector>

// How long the greedy wheel may take. Its careful tickets are each the best of several; its quick
// ones the first that covers their draw, larger wheels but many times sooner.
struct TGreedyLimits {
    using TTime = std::chrono::steady_clock::time_point;
    // After a stop request, or past the deadline, it covers the rest with quick tickets if that
    // looks likely to take no more than StopGrace, and gives up otherwise or once that time is
    // gone. A wheel finished so is complete, but the search cannot go on from it.
    std::stop_token stop;
    bool finishQuickly = true; // false: give up at once (another thread finishes its wheel)
    TTime hurry = TTime::max(); // from here, the tickets are quick
    TTime deadline = TTime::max(); // here it stops short
    // When not 0, a step budget bounds it instead of the clock: it looks at no more draws than
    // the scoring of this many steps may, the first half careful, then quick.
    std::uint64_t steps = 0;
    std::function<bool()> abandoned; // true: give up now (another thread failed or finished)
    std::function<void(std::size_t uncovered)> report; // called at every ticket
};

// After a stop request or the deadline, how long the greedy wheel may go on with quick tickets to
// leave a complete wheel: the player waits this long at most for a wheel that would otherwise be
// none.
// (25-15-11-15 stopped before its first ticket finishes with about 80 quick tickets checked
// against 3.3 million draws: a tenth of a second alone, a third on one core shared with a busy
// process.)
inline constexpr auto StopGrace = std::chrono::seconds(3);

class TWheelSearch {
public:
    // Needs 1 ≤ T ≤ M < V, T ≤ K < V, and `draws` built for (V, M).
    TWheelSearch(const TMatrixParams& wheel, const TDrawIndex& draws, std::uint64_t seed);

    // Takes these tickets first, before Start: the greedy wheel then only fills their holes.
    void Seed(std::span<const TTicket> tickets);
    // Takes these blocks of up to K numbers first, in random order, each grown to K numbers by
    // the numbers that cover most draws still uncovered.
    void SeedGrown(std::span<const TTicket> blocks);
    // Builds the greedy wheel, within the limits; false when it gave up before every draw was
    // covered (the tickets then cover only some).
    bool Start(const TGreedyLimits& limits);

    bool Covered() const { return m_finishedQuickly || m_counts.Uncovered().empty(); }
    std::size_t UncoveredCount() const { return m_counts.Uncovered().size(); }
    const std::vector<TTicket>& Tickets() const { return m_tickets; }

    // Drops the ticket that covers least on its own, weighted.
    void Shrink();
    // One repair swap towards an uncovered draw; needs !Covered().
    void Step();

    // The bytes of the coverage structures of one search over C(V, M) draws.
    static std::uint64_t BytesFor(std::uint64_t draws);
    // The draws SeedGrown looks at to grow these many blocks of K − 1 numbers.
    static std::uint64_t GrowthWork(const TMatrixParams& wheel, std::size_t blocks);

private:
    void DropRedundant(const TGreedyLimits& limits);
    struct TFinishCost {
        double counted, checked;
    };
    TFinishCost QuickFinishCost() const;
    bool FinishCounted(std::uint32_t from, std::chrono::steady_clock::time_point deadline);
    bool FinishQuickly(std::uint32_t from, std::chrono::steady_clock::time_point deadline);
    TTicket QuickTicket(TTicket draw);
    void AddTicket(TTicket ticket);
    void RemoveTicket(std::size_t index);
    std::int64_t SwapScore(TTicket ticket, int out, int in) const;
    void Swap(std::size_t index, int out, int in);
    std::uint32_t PickUncovered();
    void SwapStep(std::uint32_t hole);
    int NearestTickets(TTicket draw, std::vector<std::size_t>& nearest) const;
    std::uint64_t Gain(TTicket ticket);
    TTicket Extended(TTicket numbers);
    void CheckCounts() const;

    int m_V, m_K, m_T, m_M;
    const TDrawIndex& m_draws;
    std::mt19937_64 m_random;
    std::uint64_t m_step = 0;
    std::uint64_t m_greedyWork = 0; // draws looked at by the greedy wheel
    bool m_finishedQuickly = false; // the counts miss the last tickets: no more steps
    std::uint64_t m_swapCost; // draws one swap score looks at
    std::uint64_t m_ticketCost; // draws one ticket meets
    bool m_extending; // greedy tickets grow number by number where that is cheap
    std::vector<TTicket> m_tickets;
    THoleWeights m_weights; // per draw
    TDrawCounts m_counts;
    std::optional<TNearIndex> m_near; // where it fits
    TTabuList m_tabu;
};
