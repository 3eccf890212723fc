// SPDX-License-Identifier: MIT
#include "calculator/coverage_table.h"

#include "calculator/coverage_kernel.h"

#include <atomic>
#include <bit>
#include <thread>

namespace {

constexpr double ParallelMarkingWork = 1 << 24;

// C(n, k) where it fits 64 bits, the ranks' range wherever a table is built.
struct TRankWeights {
    TRankWeights()
    {
        for (int n = 0; n < MaxWheelNumbers; ++n)
            for (int k = 0; k < MaxWheelNumbers; ++k)
                value[n][k] = static_cast<std::uint64_t>(Binomials()(n, k));
    }
    std::uint64_t value[MaxWheelNumbers][MaxWheelNumbers];
};

// Calls visit(rank) for each r-subset of numbers[0..k − 1] (0-based, ascending) with its rank
// in the combinatorial number system: Σ C(a_i, i + 1) over its numbers a_1 < a_2 < ….
template<class Visit> void ForEachSubsetRank(const int* numbers, int k, int r, const Visit& visit)
{
    static const TRankWeights weights;
    const auto weight = [&](int i, int j) { return weights.value[numbers[i]][j + 1]; };
    int chosen[MaxWheelNumbers]; // indices into numbers
    std::uint64_t partial[MaxWheelNumbers + 1]; // partial[j]: the rank of the first j chosen
    partial[0] = 0;
    for (int j = 0; j < r; ++j) {
        chosen[j] = j;
        partial[j + 1] = partial[j] + weight(j, j);
    }
    for (;;) {
        visit(partial[r]);
        int m = r - 1;
        while (m >= 0 && chosen[m] == k - r + m)
            --m;
        if (m < 0)
            return;
        ++chosen[m];
        partial[m + 1] = partial[m] + weight(chosen[m], m);
        for (int j = m + 1; j < r; ++j) {
            chosen[j] = chosen[j - 1] + 1;
            partial[j + 1] = partial[j] + weight(chosen[j], j);
        }
    }
}

} // namespace

std::optional<std::vector<std::uint64_t>> BuildCoverTable(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop)
{
    const std::size_t words = V <= 64 ? 1 : 2;
    std::vector<std::uint64_t> masks(words * static_cast<std::size_t>(Binomials()(V, T - 1)), 0);
    // Threads share the marking only where it is long enough to pay for their atomic writes.
    const double work = static_cast<double>(tickets.size())
        * static_cast<double>(Binomials()(tickets.empty() ? 0 : tickets[0].Count(), T - 1));
    threads = work < ParallelMarkingWork ? 1 : std::max(1u, threads);

    const auto mark = [&](unsigned part) {
        for (std::size_t t = part; t < tickets.size() && !stop.stop_requested(); t += threads) {
            const TTicket& ticket = tickets[t];
            int numbers[MaxWheelNumbers];
            int k = 0;
            for (std::uint64_t bits = ticket.lo; bits; bits &= bits - 1)
                numbers[k++] = std::countr_zero(bits);
            for (std::uint64_t bits = ticket.hi; bits; bits &= bits - 1)
                numbers[k++] = 64 + std::countr_zero(bits);
            ForEachSubsetRank(numbers, k, T - 1, [&](std::uint64_t rank) {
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
