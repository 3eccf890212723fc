// SPDX-License-Identifier: MIT
#include "coverage/table.h"

#include "coverage/parts.h"
#include "wheels/combinations.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <numeric>

namespace {

// Below this many marks, one thread marks with plain writes. Measured with bench/coverage (2026,
// 2 shared cores, runs interleaved): the bitmap of "random 10^6 25-15-14-15", 1.5·10^7 marks,
// shared among two threads from 2^20 marks on, took 25% more CPU time in atomic writes for no
// gain in wall time. 2^24 marks are a quarter of a second at 16 ns a mark (TableMarkWork ×
// TableSecondsPerWork in plan.cpp).
constexpr double ParallelMarkingWork = 1 << 24;

// Calls visit(rank) for each r-subset of numbers[0..k − 1] (0-based, ascending) with its rank
// in the combinatorial number system: Σ C(a_i, i + 1) over its numbers a_1 < a_2 < …, until
// `stop` is asked (looked at every 2^16 subsets, about a millisecond at 16 ns a mark: a ticket
// can hold billions).
template<class Visit>
void ForEachSubsetRank(
    const int* numbers, int k, int r, const std::stop_token& stop, const Visit& visit)
{
    constexpr unsigned SubsetsPerLook = 1 << 16;
    unsigned visited = 0;
    // C(n, k) in the ranks' width: wherever a table is built, its ranks fit.
    static const TBinomialTable<std::uint64_t> weights(
        MaxWheelNumbers - 1, MaxWheelNumbers - 1, ~std::uint64_t { 0 });
    int chosen[MaxWheelNumbers]; // indices into numbers
    std::iota(chosen, chosen + r, 0);
    std::uint64_t partial[MaxWheelNumbers + 1]; // partial[j]: the rank of the first j chosen
    partial[0] = 0;
    const auto add
        = [&](int j) { partial[j + 1] = partial[j] + weights.Stored(numbers[chosen[j]], j + 1); };
    for (int j = 0; j < r; ++j)
        add(j);
    do {
        visit(partial[r]);
        if (++visited % SubsetsPerLook == 0 && stop.stop_requested())
            return;
    } while (NextCombination(chosen, r, k, r - 1, add) >= 0);
}

// Calls mark(rank, ticket, shared) for each r-subset of each ticket; threads share the work
// where it is long enough to pay for atomic writes, and `shared` says when they do. False when
// stopped.
template<class Mark>
bool ForEachTicketSubset(
    std::span<const TTicket> tickets, int r, unsigned threads, TCheckPulse& pulse, const Mark& mark)
{
    const double perTicket
        = static_cast<double>(Binomial(tickets.empty() ? 0 : tickets[0].Count(), r));
    const double work = static_cast<double>(tickets.size()) * perTicket;
    threads = work < ParallelMarkingWork ? 1 : std::max(1u, threads);
    const auto ticketsPerBeat = static_cast<std::size_t>(
        std::max(1.0, static_cast<double>(TCheckPulse::WorkPerBeat) / perTicket));
    const std::stop_token stop = pulse.Halt().get_token();
    const bool shared = threads > 1;
    RunParts(threads, pulse.Halt(), [&](unsigned part) {
        std::size_t owed = 0;
        for (std::size_t t = part; t < tickets.size(); t += threads) {
            const TTicket& ticket = tickets[t];
            int numbers[MaxWheelNumbers];
            int k = 0;
            for (std::uint64_t bits = ticket.lo; bits; bits &= bits - 1)
                numbers[k++] = std::countr_zero(bits);
            for (std::uint64_t bits = ticket.hi; bits; bits &= bits - 1)
                numbers[k++] = 64 + std::countr_zero(bits);
            ForEachSubsetRank(numbers, k, r, stop,
                [&mark, &ticket, shared](std::uint64_t rank) { mark(rank, ticket, shared); });
            if (++owed == ticketsPerBeat) {
                if (!pulse.ContinueAfterTickets(owed))
                    return;
                owed = 0;
            }
        }
        pulse.ContinueAfterTickets(owed);
    });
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

std::optional<std::vector<std::uint64_t>> BuildCheckTable(TCoverageMethod method,
    std::span<const TTicket> tickets, int V, int T, unsigned threads, TCheckPulse& pulse)
{
    std::vector<std::uint64_t> table;
    bool done = true;
    if (method == TCoverageMethod::Table) {
        const std::size_t words = V <= 64 ? 1 : 2;
        table.assign(words * static_cast<std::size_t>(Binomial(V, T - 1)), 0);
        // Captured by value: read through references, they were loaded again after every mark.
        std::uint64_t* const masks = table.data();
        done = ForEachTicketSubset(tickets, T - 1, threads, pulse,
            [masks, words](std::uint64_t rank, const TTicket& ticket, bool shared) {
                Or(masks[words * rank], ticket.lo, shared);
                if (words == 2)
                    Or(masks[words * rank + 1], ticket.hi, shared);
            });
    } else if (method == TCoverageMethod::Bitmap) {
        table.assign(static_cast<std::size_t>(Binomial(V, T)) / 64 + 1, 0);
        std::uint64_t* const bits = table.data();
        done = ForEachTicketSubset(
            tickets, T, threads, pulse, [bits](std::uint64_t rank, const TTicket&, bool shared) {
                Or(bits[rank / 64], std::uint64_t { 1 } << (rank % 64), shared);
            });
    }
    return done ? std::optional(std::move(table)) : std::nullopt;
}
