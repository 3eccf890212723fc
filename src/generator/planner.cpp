// SPDX-License-Identifier: MIT
#include "generator/planner.h"

#include "generator/covering_table.h"
#include "generator/designs.h"
#include "generator/orbit_wheels.h"
#include "generator/splits.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace {

// Plans beyond this many tickets are not built: no search starts from them.
constexpr std::uint64_t MostPlannedTickets = 1'000'000;
// The splits a plan weighs in all; past them, a cell takes no split.
constexpr long MostSplitsWeighed = 20'000;

// A lottery cell C(V, K, T, M) for the planner's K: how it is best built, and its size.
struct TLotteryPlan {
    enum class TRule { None, AnyTicket, FirstNumbers, Covering, Orbits, Split } rule = TRule::None;
    std::uint64_t size = NoWheel;
    int t = 0; // Covering: the covering's t; Orbits: the wheel's index
    TWheelSplit split; // Split: the parts
};

// The plans for one K: the coverings' table, and the lottery cells weighed so far.
class TPlanner {
public:
    TPlanner(const TMatrixParams& wheel)
        : m_K(wheel.K)
        , m_coverings(wheel.V, wheel.K, std::min(wheel.K, wheel.M))
    {
    }

    std::uint64_t Size(int V, int T, int M) { return Plan(V, T, M).size; }

    // Tickets of K numbers over positions 0..V − 1; needs a cell of finite size.
    std::vector<TTicket> Build(int V, int T, int M)
    {
        const TLotteryPlan plan = Plan(V, T, M);
        std::vector<TTicket> tickets;
        switch (plan.rule) {
        case TLotteryPlan::TRule::None:
            break;
        case TLotteryPlan::TRule::AnyTicket:
            tickets.push_back(AllNumbers(m_K));
            break;
        case TLotteryPlan::TRule::FirstNumbers: // every draw meets the first V − M + 1 numbers
            for (int first = 0; first < V - M + 1; first += m_K)
                tickets.push_back(
                    AllNumbers(std::min(V - M + 1, first + m_K)) & ~AllNumbers(first));
            break;
        case TLotteryPlan::TRule::Covering:
            tickets = m_coverings.Build(V, m_K, plan.t);
            break;
        case TLotteryPlan::TRule::Orbits: // its numbers past V deleted
            for (const TTicket& block : KnownOrbitWheels()[std::size_t(plan.t)].blocks)
                tickets.push_back(block & AllNumbers(V));
            break;
        case TLotteryPlan::TRule::Split: {
            tickets = Build(plan.split.first.V, T, plan.split.first.M);
            for (const TTicket& ticket : Build(plan.split.second.V, T, plan.split.second.M))
                tickets.push_back(MovedUp(ticket, plan.split.first.V));
            break;
        }
        }
        return Filled(std::move(tickets), V);
    }

private:
    // Every ticket filled up to K numbers with the lowest it lacks, repeats dropped.
    std::vector<TTicket> Filled(std::vector<TTicket> tickets, int V) const
    {
        for (TTicket& ticket : tickets)
            for (int position = 0; SetSize(ticket) < m_K && position < V; ++position)
                ticket |= TTicket::Of(position);
        std::sort(tickets.begin(), tickets.end());
        tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
        return tickets;
    }

    TLotteryPlan Plan(int V, int T, int M)
    {
        const auto key = std::tuple { V, T, M };
        if (const auto found = m_lottery.find(key); found != m_lottery.end())
            return found->second;
        TLotteryPlan plan = Direct(V, T, M);
        if (plan.rule != TLotteryPlan::TRule::AnyTicket && m_splitsLeft > 0)
            for (const TWheelSplit& split : WheelSplits({ V, m_K, T, M })) {
                if (--m_splitsLeft < 0)
                    break;
                const std::uint64_t size = Size(split.first.V, T, split.first.M)
                    + Size(split.second.V, T, split.second.M);
                if (size < plan.size)
                    plan = { TLotteryPlan::TRule::Split, size, 0, split };
            }
        return m_lottery[key] = plan;
    }

    TLotteryPlan Direct(int V, int T, int M) const
    {
        using TRule = TLotteryPlan::TRule;
        if (T <= std::max(0, m_K + M - V))
            return { TRule::AnyTicket, 1, 0, {} };
        if (T > std::min(m_K, M))
            return {};
        if (T == 1)
            return { TRule::FirstNumbers, std::uint64_t((V - M + m_K) / m_K), 0, {} };
        TLotteryPlan best;
        // Every draw of M numbers holds t of them, which some block holds.
        for (int t = T; t <= std::min(M, m_K); ++t)
            if (const std::uint64_t size = m_coverings.Size(V, m_K, t); size < best.size)
                best = { TRule::Covering, size, t, {} };
        if (const auto wheel = SmallestOrbitWheel(V, m_K, T, M, best.size))
            best = { TRule::Orbits, KnownOrbitWheels()[*wheel].blocks.size(), int(*wheel), {} };
        return best;
    }

    const int m_K;
    TCoveringTable m_coverings;
    std::map<std::tuple<int, int, int>, TLotteryPlan> m_lottery;
    long m_splitsLeft = MostSplitsWeighed;
};

bool Plannable(const TMatrixParams& wheel)
{
    const auto [V, K, T, M] = wheel;
    return V >= 1 && V <= MaxWheelNumbers && K >= 1 && K <= V && M >= 1 && M <= V && T >= 0
        && T <= std::min(K, M);
}

// The plan's tickets over 1..V, or none where it builds no wheel or too large a one.
std::optional<std::vector<TTicket>> Planned(const TMatrixParams& wheel)
{
    if (!Plannable(wheel))
        return std::nullopt;
    TPlanner planner(wheel);
    if (planner.Size(wheel.V, wheel.T, wheel.M) > MostPlannedTickets)
        return std::nullopt;
    return planner.Build(wheel.V, wheel.T, wheel.M);
}

// The smallest of the plan, the inverted matrix's plan complemented (where its tickets are
// shorter) and the known designs folded.
std::vector<TTicket> Smallest(const TMatrixParams& wheel)
{
    std::vector<TTicket> best;
    const auto consider = [&best](std::vector<TTicket> tickets) {
        if (!tickets.empty() && (best.empty() || tickets.size() < best.size()))
            best = std::move(tickets);
    };
    if (auto planned = Planned(wheel))
        consider(std::move(*planned));
    if (const TMatrixParams inverse = InvertMatrix(wheel); inverse.K < wheel.K)
        if (auto planned = Planned(inverse)) {
            for (TTicket& ticket : *planned)
                ticket = Complement(ticket, wheel.V);
            consider(std::move(*planned));
        }
    // Folding every design takes long on many numbers: not where one ticket is already enough.
    if (best.size() != 1)
        consider(DesignWheel(wheel));
    return best;
}

} // namespace

std::vector<TTicket> PlannedWheel(const TMatrixParams& wheel)
{
    if (!Plannable(wheel))
        return {};
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int, int>, std::vector<TTicket>> planned;
    const auto key = std::tuple { wheel.V, wheel.K, wheel.T, wheel.M };
    {
        const std::lock_guard lock(mutex);
        if (const auto found = planned.find(key); found != planned.end())
            return found->second;
    }
    // Planned outside the lock: two threads may plan the same cell, and reach the same wheel.
    std::vector<TTicket> tickets = Smallest(wheel);
    const std::lock_guard lock(mutex);
    return planned.emplace(key, std::move(tickets)).first->second;
}
