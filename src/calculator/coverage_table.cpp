// SPDX-License-Identifier: MIT
#include "calculator/coverage_table.h"

#include "calculator/coverage_kernel.h"

#include <atomic>
#include <thread>

namespace {

constexpr double ParallelMarkingWork = 1 << 24;

// Calls visit(rank) for each r-subset of numbers[0..k − 1] (0-based, ascending) with its rank
// in the combinatorial number system: Σ C(a_i, i + 1) over its numbers a_1 < a_2 < ….
template<class Visit>
void ForEachSubsetRank(
    const int* numbers, int k, int r, int start, int chosen, std::uint64_t rank, const Visit& visit)
{
    if (chosen == r) {
        visit(rank);
        return;
    }
    const TBinomials& binomial = Binomials();
    for (int i = start; i <= k - (r - chosen); ++i)
        ForEachSubsetRank(numbers, k, r, i + 1, chosen + 1,
            rank + static_cast<std::uint64_t>(binomial(numbers[i], chosen + 1)), visit);
}

} // namespace

std::optional<std::vector<std::uint64_t>> BuildCoverTable(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop)
{
    const std::size_t words = V <= 64 ? 1 : 2;
    std::vector<std::uint64_t> masks(words * static_cast<std::size_t>(Binomials()(V, T - 1)), 0);
    // Threads share the marking only where it is long enough to pay for their atomic writes.
    double work = 0;
    for (const TTicket& ticket : tickets)
        work += static_cast<double>(Binomials()(ticket.Count(), T - 1));
    threads = work < ParallelMarkingWork ? 1 : std::max(1u, threads);

    const auto mark = [&](unsigned part) {
        for (std::size_t t = part; t < tickets.size() && !stop.stop_requested(); t += threads) {
            const TTicket& ticket = tickets[t];
            if (ticket.Count() < T)
                continue;
            int numbers[MaxWheelNumbers];
            int k = 0;
            for (int n = 1; n <= V; ++n)
                if (ticket.Has(n))
                    numbers[k++] = n - 1;
            ForEachSubsetRank(numbers, k, T - 1, 0, 0, 0, [&](std::uint64_t rank) {
                std::uint64_t* mask = &masks[words * rank];
                if (threads == 1) {
                    mask[0] |= ticket.lo;
                    mask[words - 1] |= words == 2 ? ticket.hi : ticket.lo;
                    return;
                }
                // Threads mark tickets in turn; two may reach the same set.
                std::atomic_ref(mask[0]).fetch_or(ticket.lo, std::memory_order_relaxed);
                if (words == 2)
                    std::atomic_ref(mask[1]).fetch_or(ticket.hi, std::memory_order_relaxed);
            });
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned part = 1; part < threads; ++part)
            helpers.emplace_back(mark, part);
        mark(0);
    }
    if (stop.stop_requested())
        return std::nullopt;
    return masks;
}
