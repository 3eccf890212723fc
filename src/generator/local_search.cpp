// SPDX-License-Identifier: MIT
#include "generator/local_search.h"

#include "generator/move_choice.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

// Draws a step may look at while scoring swaps: small wheels score every candidate swap, large
// ones a random few, and at least MinSwapsScored. (No measurement is kept: a larger budget makes
// each step wiser and slower; the steps per second of large wheels depend on it directly.)
constexpr std::uint64_t ScoringBudget = 1 << 15;
constexpr std::uint64_t MinSwapsScored = 4;
// Draws looked at to choose one greedy ticket, among at most GreedyCandidates: the greedy wheel's
// size against the time it takes (49-06-04-04 in 1 s: a greedy cut to one candidate at half the
// time leaves 24,090 tickets, cut at three quarters 20,140; see Search).
constexpr std::uint64_t GreedyBudget = 1 << 20;
constexpr std::uint64_t GreedyCandidates = 64;

std::uint64_t SaturatedBinomial(int n, int k) // at most 2^31, so that two multiply safely
{
    constexpr TUInt128 cap = TUInt128(1) << 31;
    return static_cast<std::uint64_t>(std::min(Binomial(n, k), cap));
}

std::uint64_t MetDraws(int V, int K, int T, int M)
{
    std::uint64_t draws = 0;
    for (int shared = T; shared <= std::min(K, M); ++shared)
        draws += SaturatedBinomial(K, shared) * SaturatedBinomial(V - K, M - shared);
    return draws;
}

} // namespace

TWheelSearch::TWheelSearch(const TMatrixParams& wheel, const TDrawIndex& draws, std::uint64_t seed)
    : m_V(wheel.V)
    , m_K(wheel.K)
    , m_T(wheel.T)
    , m_M(wheel.M)
    , m_draws(draws)
    , m_random(seed)
    , m_swapCost(std::max<std::uint64_t>(
          1, SaturatedBinomial(m_K - 1, m_T - 1) * SaturatedBinomial(m_V - m_K - 1, m_M - m_T)))
    , m_ticketCost(MetDraws(m_V, m_K, m_T, m_M))
    , m_extending(
          m_M < m_K && static_cast<std::uint64_t>((m_K - m_M) * m_V) * m_ticketCost <= GreedyBudget)
    , m_weights(draws.Count())
    , m_counts(wheel, draws, m_weights)
    , m_tabu(m_V)
{
    if (TNearIndex::Fits(wheel))
        m_near.emplace(wheel);
}

std::uint64_t TWheelSearch::BytesFor(std::uint64_t draws)
{
    // Per draw: its meets, its place in the list of holes and that list, its weight, and the sum
    // of the places of the tickets that meet it.
    return draws * 5 * sizeof(std::uint32_t);
}

std::uint64_t TWheelSearch::GrowthWork(const TMatrixParams& wheel, std::size_t blocks)
{
    return blocks * static_cast<std::uint64_t>(wheel.V)
        * MetDraws(wheel.V, wheel.K, wheel.T, wheel.M);
}

void TWheelSearch::Seed(std::span<const TTicket> tickets)
{
    for (const TTicket ticket : tickets)
        AddTicket(ticket);
}

void TWheelSearch::SeedGrown(std::span<const TTicket> blocks)
{
    std::vector<TTicket> order(blocks.begin(), blocks.end());
    std::shuffle(order.begin(), order.end(), m_random);
    for (const TTicket block : order)
        AddTicket(Extended(block));
}

bool TWheelSearch::Start(const TGreedyLimits& limits)
{
    using TClock = std::chrono::steady_clock;
    // Each draw still uncovered, in order, gets a ticket holding it, grown number by number to
    // cover most; where that costs too much, the best of a few tickets holding the draw (or K
    // of its numbers) or T of its numbers and any others.
    std::uint64_t candidates
        = std::clamp<std::uint64_t>(GreedyBudget / m_ticketCost, 1, GreedyCandidates);
    bool extending = m_extending;
    const std::uint64_t work = limits.steps == 0    ? UINT64_MAX
        : limits.steps > UINT64_MAX / ScoringBudget ? UINT64_MAX
                                                    : limits.steps * ScoringBudget;
    const TClock::time_point deadline = limits.deadline;
    // Whether to give up; the tickets turn quick past `hurry` or half the work.
    auto GiveUp = [&] {
        const bool late = limits.steps == 0 ? TClock::now() > deadline : m_greedyWork > work;
        if (late || (limits.abandoned && limits.abandoned()))
            return true;
        if ((candidates > 1 || extending)
            && (limits.steps == 0 ? TClock::now() > limits.hurry : m_greedyWork > work / 2))
            candidates = 1, extending = false;
        return false;
    };
    // Whether a wheel is complete when it stops short: after a stop or past the deadline (not a
    // step budget, which must give the same wheel every time), the rest is covered with quick
    // tickets when that looks prompt.
    auto EndEarly = [&](std::uint32_t draw) {
        const bool cut
            = limits.stop.stop_requested() || (limits.steps == 0 && TClock::now() > deadline);
        if (!cut || !limits.finishQuickly || (limits.abandoned && limits.abandoned()))
            return false;
        const TFinishCost cost = QuickFinishCost();
        const double grace = std::chrono::duration<double>(StopGrace).count();
        if (cost.counted <= std::min(cost.checked, grace))
            return FinishCounted(draw, TClock::now() + StopGrace);
        return cost.checked <= grace && FinishQuickly(draw, TClock::now() + StopGrace);
    };
    // A complete wheel is kept whatever the limits: seeded tickets may cover every draw before
    // the scan ends, and spend the step budget doing it.
    for (std::uint32_t draw = 0; draw < m_draws.Count() && UncoveredCount() != 0; ++draw) {
        if (m_counts.Meets(draw) != 0) {
            if (draw % 4096 == 0 && (GiveUp() || limits.stop.stop_requested()))
                return EndEarly(draw);
            continue;
        }
        if (GiveUp() || limits.stop.stop_requested())
            return EndEarly(draw);
        const TTicket numbers = m_draws.Unrank(draw);
        TTicket best = numbers;
        if (extending) {
            best = Extended(best);
        } else if (candidates == 1) {
            best = QuickTicket(numbers);
        } else {
            best = QuickTicket(numbers);
            std::uint64_t most = Gain(best);
            // A careful ticket may look at a million draws: a stop cuts it short.
            for (std::uint64_t n = 1; n < candidates && !limits.stop.stop_requested(); ++n) {
                const TTicket inside = RandomSubset(numbers, m_T, m_random);
                const TTicket ticket
                    = inside | RandomSubset(AllNumbers(m_V) & ~inside, m_K - m_T, m_random);
                if (const std::uint64_t gain = Gain(ticket); gain > most)
                    best = ticket, most = gain;
            }
        }
        AddTicket(best);
        m_greedyWork += m_ticketCost;
        if (limits.report)
            limits.report(UncoveredCount());
    }
    DropRedundant(limits);
    return true;
}

// K numbers holding the draw (or M of its numbers, if K < M): the first ticket that covers it.
TTicket TWheelSearch::QuickTicket(TTicket draw)
{
    const TTicket best = m_M >= m_K ? RandomSubset(draw, m_K, m_random) : draw;
    return best | RandomSubset(AllNumbers(m_V) & ~best, m_K - SetSize(best), m_random);
}

// What finishing with quick tickets would take, in seconds: counted (each ticket's met draws
// ranked and tallied, so that redundant tickets can drop and the search could go on), or checked
// (each draw still uncovered against the tickets added). A quick ticket covers a share of the
// draws still uncovered about as large as its share of all the draws, so covering U of D draws
// takes about D · ln(U + 1) / (draws a ticket meets) tickets, and each of the U draws is checked
// against half of them on average. (49-06-04-04 cut at one second: counted, 20,007 tickets in
// 0.14 s; checked, 26,504 tickets with the redundant ones kept.)
TWheelSearch::TFinishCost TWheelSearch::QuickFinishCost() const
{
    constexpr double SecondsPerCheck = 2e-9; // one ticket against one draw: a popcount
    constexpr double SecondsPerMeet = 2e-8; // one met draw ranked and tallied
    const auto uncovered = static_cast<double>(UncoveredCount());
    const double tickets = static_cast<double>(m_draws.Count()) * std::log(uncovered + 1)
        / static_cast<double>(m_ticketCost);
    return { .counted = tickets * static_cast<double>(m_ticketCost) * SecondsPerMeet,
        .checked = uncovered * tickets / 2 * SecondsPerCheck };
}

// Cut short, the draws from `from` on that no ticket covers yet each get a quick ticket, counted
// as the greedy wheel's own are; then the redundant ones drop. False when `deadline` came first:
// the wheel is left incomplete, its counts whole.
bool TWheelSearch::FinishCounted(std::uint32_t from, std::chrono::steady_clock::time_point deadline)
{
    for (std::uint32_t draw = from; draw < m_draws.Count(); ++draw) {
        if (draw % 4096 == 0 && std::chrono::steady_clock::now() > deadline)
            return false;
        if (m_counts.Meets(draw) == 0)
            AddTicket(QuickTicket(m_draws.Unrank(draw)));
    }
    DropRedundant({ .deadline = deadline });
    return true;
}

// Cut short, the draws from `from` on that no ticket covers yet each get a quick ticket. The
// tickets added here are checked against each draw by their numbers, not counted: many times
// quicker where a ticket meets many draws, but the counts stay those of the tickets before, so
// the search cannot go on. False, and those tickets dropped, when `deadline` came first.
bool TWheelSearch::FinishQuickly(std::uint32_t from, std::chrono::steady_clock::time_point deadline)
{
    // The tickets added, the one that last covered a draw first: draws near in rank share most
    // numbers, and so the tickets that cover them.
    std::vector<TTicket> added;
    // Ranks run in colexicographic order: each draw's numbers follow from the last one's.
    TTicket numbers = m_draws.Unrank(from);
    for (std::uint32_t draw = from; draw < m_draws.Count(); ++draw) {
        if (draw > from)
            numbers = NextColexSet(numbers);
        if (draw % 4096 == 0 && std::chrono::steady_clock::now() > deadline)
            return false;
        if (m_counts.Meets(draw) != 0)
            continue;
        const auto covering = std::find_if(added.begin(), added.end(),
            [&](TTicket ticket) { return SetSize(ticket & numbers) >= m_T; });
        if (covering != added.end()) {
            std::iter_swap(added.begin(), covering);
        } else {
            added.push_back(QuickTicket(numbers));
            std::swap(added.front(), added.back());
        }
    }
    m_tickets.insert(m_tickets.end(), added.begin(), added.end());
    m_finishedQuickly = true;
    return true;
}

// Tickets that cover nothing on their own go, in one pass: dropping one only makes the others'
// coverage more their own. The wheel stays complete when the limits cut the pass short.
void TWheelSearch::DropRedundant(const TGreedyLimits& limits)
{
    for (std::size_t i = m_tickets.size(); i-- > 0;) {
        if (m_tickets.size() > 1 && m_counts.Loss(i) == 0)
            RemoveTicket(i);
        if (i % 64 == 0
            && (limits.stop.stop_requested() || std::chrono::steady_clock::now() > limits.deadline
                || (limits.abandoned && limits.abandoned())))
            return;
    }
}

void TWheelSearch::AddTicket(TTicket ticket)
{
    m_tickets.push_back(ticket);
    m_tabu.Added(m_tickets.size());
    m_counts.Add(ticket);
    if (m_near)
        m_near->Add(ticket, static_cast<std::uint32_t>(m_tickets.size() - 1));
}

void TWheelSearch::RemoveTicket(std::size_t index)
{
    m_counts.Remove(m_tickets, index);
    if (m_near) {
        const auto last = static_cast<std::uint32_t>(m_tickets.size() - 1);
        m_near->Remove(m_tickets[index], static_cast<std::uint32_t>(index));
        if (index != last)
            m_near->Move(m_tickets[last], last, static_cast<std::uint32_t>(index));
    }
    m_tickets[index] = m_tickets.back();
    m_tickets.pop_back();
    m_tabu.Removed(index);
}

std::int64_t TWheelSearch::SwapScore(TTicket ticket, int out, int in) const
{
    std::int64_t score = 0;
    m_counts.ForEachSwappedDraw(ticket, out, in, [&](std::uint32_t lost, std::uint32_t gained) {
        if (m_counts.Meets(lost) == 1)
            --score;
        if (m_counts.Meets(gained) == 0)
            ++score;
    });
    return score;
}

void TWheelSearch::Swap(std::size_t index, int out, int in)
{
    m_counts.Swap(m_tickets[index], index, out, in);
    if (m_near)
        m_near->Swap(m_tickets[index], static_cast<std::uint32_t>(index), out, in);
    m_tickets[index] = (m_tickets[index] & ~TTicket::Of(out)) | TTicket::Of(in);
}

void TWheelSearch::Shrink()
{
    RemoveTicket(LeastLossAt(
        m_tickets.size(), m_random, [this](std::size_t i) { return m_counts.Loss(i); }));
}

// Any uncovered draw, at random. (Repairing the heaviest of a few first, the longest
// uncovered, was tried: it left larger wheels.)
std::uint32_t TWheelSearch::PickUncovered()
{
    const std::vector<std::uint32_t>& uncovered = m_counts.Uncovered();
    return uncovered[RandomBelow(m_random, uncovered.size())];
}

void TWheelSearch::Step()
{
    ++m_step;
    const std::uint32_t hole = PickUncovered();
    SwapStep(hole);
    if (m_weights.Raise(m_counts.Uncovered(), hole, m_counts.Meets(hole) == 0))
        m_counts.Reweigh(m_tickets);
#ifndef NDEBUG
    if (RecountDue(m_step))
        CheckCounts();
#endif
}

void TWheelSearch::SwapStep(std::uint32_t hole)
{
    const TTicket draw = m_draws.Unrank(hole);
    std::vector<std::size_t> nearest;
    const int closest = NearestTickets(draw, nearest);
    const auto outs = static_cast<std::uint64_t>(m_K - closest);
    const auto ins = static_cast<std::uint64_t>(m_M - closest);
    const std::uint64_t swaps = nearest.size() * outs * ins;
    const std::uint64_t scored
        = std::min(swaps, std::max(MinSwapsScored, ScoringBudget / m_swapCost));

    auto SwapAt = [&](std::uint64_t pick) {
        const std::size_t ticket = nearest[pick / (outs * ins)];
        return TSwapMove { ticket, NthPosition(m_tickets[ticket] & ~draw, pick % outs),
            NthPosition(draw & ~m_tickets[ticket], pick / outs % ins) };
    };
    const TSwapMove best = ChosenSwap(
        swaps, scored, m_random, SwapAt,
        [this](const TSwapMove& swap) { return m_tabu.Forbids(swap.ticket, swap.in, m_step); },
        [this](const TSwapMove& swap) {
            return SwapScore(m_tickets[swap.ticket], swap.out, swap.in);
        });
    Swap(best.ticket, best.out, best.in);
    m_tabu.Forbid(best.ticket, best.out, m_step + 1 + RandomBelow(m_random, LongestTabu));
}

// The tickets nearest to covering the hole, and how many of its numbers they hold; each swap
// brings one of its numbers in. Those holding T − 1 come from the index where it pays.
int TWheelSearch::NearestTickets(TTicket draw, std::vector<std::size_t>& nearest) const
{
    if (m_near && m_tickets.size() > m_near->Lookups()) {
        m_near->ForEachNear(draw, [&nearest](std::uint32_t place) { nearest.push_back(place); });
        if (!nearest.empty())
            return m_T - 1;
    }
    int closest = -1;
    for (std::size_t i = 0; i < m_tickets.size(); ++i) {
        const int shared = SetSize(m_tickets[i] & draw);
        if (shared > closest)
            closest = shared, nearest.clear();
        if (shared == closest)
            nearest.push_back(i);
    }
    return closest;
}

std::uint64_t TWheelSearch::Gain(TTicket ticket)
{
    m_greedyWork += m_ticketCost;
    std::uint64_t gain = 0;
    m_counts.ForEachMetDraw(ticket, [&](std::uint32_t draw) {
        if (m_counts.Meets(draw) == 0)
            gain += m_weights[draw];
    });
    return gain;
}

// A debug build recounts from scratch now and then: the incremental counts must agree.
void TWheelSearch::CheckCounts() const
{
    assert(m_counts.CountsOf(m_tickets));
    assert(!m_near || m_near->Lists(m_tickets));
}

// The set grown to K numbers, one at a time, each the one whose draws weigh most uncovered.
TTicket TWheelSearch::Extended(TTicket best)
{
    while (SetSize(best) < m_K) {
        TBestAtRandom<TTicket, std::uint64_t, std::greater<>> chosen;
        for (TTicket rest = AllNumbers(m_V) & ~best; !rest.Empty(); rest = WithoutLowest(rest)) {
            const TTicket bit = TTicket::Of(LowestPosition(rest));
            chosen.Offer(Gain(best | bit), bit, m_random);
        }
        best |= chosen.Item();
    }
    return best;
}
