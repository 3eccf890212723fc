// SPDX-License-Identifier: MIT
#include "coverage/table.h"

#include "coverage/kernels.h"

#include <atomic>
#include <bit>
#include <thread>

namespace {

constexpr double ParallelMarkingWork = 1 << 24;

// Calls visit(rank) for each r-subset of numbers[0..k − 1] (0-based, ascending) with its rank
// in the combinatorial number system: Σ C(a_i, i + 1) over its numbers a_1 < a_2 < …, until
// `stop` is asked (looked at every SubsetsPerLook subsets: a ticket can hold billions).
template<class Visit>
void ForEachSubsetRank(const int* numbers, int k, int r, std::stop_token stop, const Visit& visit)
{
    constexpr unsigned SubsetsPerLook = 1 << 16;
    unsigned visited = 0;
    // C(n, k) in the ranks' width: wherever a table is built, its ranks fit.
    static const TBinomialTable<std::uint64_t> weights(
        MaxWheelNumbers - 1, MaxWheelNumbers - 1, ~std::uint64_t { 0 });
    const auto weight = [&](int i, int j) { return weights(numbers[i], j + 1); };
    int chosen[MaxWheelNumbers]; // indices into numbers
    std::uint64_t partial[MaxWheelNumbers + 1]; // partial[j]: the rank of the first j chosen
    partial[0] = 0;
    for (int j = 0; j < r; ++j) {
        chosen[j] = j;
        partial[j + 1] = partial[j] + weight(j, j);
    }
    for (;;) {
        visit(partial[r]);
        if (++visited % SubsetsPerLook == 0 && stop.stop_requested())
            return;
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

// Calls mark(rank, ticket, shared) for each r-subset of each ticket; threads share the work
// where it is long enough to pay for atomic writes, and `shared` says when they do. False when
// stopped.
template<class Mark>
bool ForEachTicketSubset(std::span<const TTicket> tickets, int r, unsigned threads,
    std::stop_token stop, const Mark& mark)
{
    const double work = static_cast<double>(tickets.size())
        * static_cast<double>(Binomial(tickets.empty() ? 0 : tickets[0].Count(), r));
    threads = work < ParallelMarkingWork ? 1 : std::max(1u, threads);
    const auto run = [&](unsigned part) {
        for (std::size_t t = part; t < tickets.size() && !stop.stop_requested(); t += threads) {
            const TTicket& ticket = tickets[t];
            int numbers[MaxWheelNumbers];
            int k = 0;
            for (std::uint64_t bits = ticket.lo; bits; bits &= bits - 1)
                numbers[k++] = std::countr_zero(bits);
            for (std::uint64_t bits = ticket.hi; bits; bits &= bits - 1)
                numbers[k++] = 64 + std::countr_zero(bits);
            ForEachSubsetRank(
                numbers, k, r, stop, [&](std::uint64_t rank) { mark(rank, ticket, threads > 1); });
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned part = 1; part < threads; ++part)
            helpers.emplace_back(run, part);
        run(0);
    }
    return !stop.stop_requested();
}

void Or(std::uint64_t& word, std::uint64_t bits, bool shared)
{
    if (shared)
        std::atomic_ref(word).fetch_or(bits, std::memory_order_relaxed);
    else
        word |= bits;
}

} // namespace

std::optional<std::vector<std::uint64_t>> BuildCoverTable(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop)
{
    const std::size_t words = V <= 64 ? 1 : 2;
    std::vector<std::uint64_t> masks(words * static_cast<std::size_t>(Binomial(V, T - 1)), 0);
    const bool done = ForEachTicketSubset(
        tickets, T - 1, threads, stop, [&](std::uint64_t rank, const TTicket& ticket, bool shared) {
            Or(masks[words * rank], ticket.lo, shared);
            if (words == 2)
                Or(masks[words * rank + 1], ticket.hi, shared);
        });
    return done ? std::optional(std::move(masks)) : std::nullopt;
}

std::optional<std::vector<std::uint64_t>> BuildSubsetBitmap(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop)
{
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(Binomial(V, T)) / 64 + 1, 0);
    const bool done = ForEachTicketSubset(
        tickets, T, threads, stop, [&](std::uint64_t rank, const TTicket&, bool shared) {
            Or(bits[rank / 64], std::uint64_t { 1 } << (rank % 64), shared);
        });
    return done ? std::optional(std::move(bits)) : std::nullopt;
}
