// SPDX-License-Identifier: MIT
#include "coverage/plan.h"

#include "coverage/kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The methods' work is counted in units of about one ticket comparison. The seconds a unit takes
// were measured on a shared 2-core x86-64 with POPCNT (2026) by bench/coverage (its "estimate"
// column beside the measured times) and bench/coverage_interrupt (the rate of a scan of 10^6
// tickets): each figure is the slowest seen, so that estimates err long.
constexpr double ScanDrawWork = 4; // walking from one draw to the next, in comparisons
constexpr double ScanSecondsPerWork = 2e-9;
constexpr double PortablePopcountSlowdown = 3; // the scan without the POPCNT instruction
constexpr double TableMarkWork = 4; // marking one set of a ticket: a random memory access
constexpr double TableSecondsPerWork = 4e-9;
constexpr double CachedTableBytes = 4 << 20; // beyond, each mark is a miss of the caches
constexpr double UncachedMarkWork = 16;

double Choose(int n, int k)
{
    return static_cast<double>(Binomial(n, k));
}

// The chance that a set of K numbers shares at least T with a random draw of d numbers.
double CoverChance(int V, int K, int T, int d)
{
    double favourable = 0;
    for (int s = T; s <= std::min(K, d); ++s)
        favourable += Choose(K, s) * Choose(V - K, d - s);
    return favourable / Choose(V, d);
}

// The chance that none of n tickets covers, as if they were random.
double NoneCovers(double chance, double n)
{
    return chance >= 1 ? 0 : std::exp(n * std::log1p(-chance));
}

// Tickets compared for each draw: until the first that covers, all of them for a hole.
double ScanWork(int V, int K, int T, int M, double n)
{
    const double chance = CoverChance(V, K, T, M);
    const double compared = chance > 0 ? -std::expm1(n * std::log1p(-chance)) / chance : n;
    return Choose(V, M) * (ScanDrawWork + std::min(compared, n));
}

// A method's work: building its table, then walking the draws.
struct TWork {
    double build = 0, walk = 0;
};

// Marking, then the prefixes the walk enters: a prefix of d numbers is entered when the one
// before it is not covered, and extended (its subsets' ranks written) when it is not covered
// either.
TWork TableWork(int V, int K, int T, int M, double n)
{
    const double bytes = Choose(V, T - 1) * (V <= 64 ? 8 : 16);
    const double build
        = n * Choose(K, T - 1) * (bytes > CachedTableBytes ? UncachedMarkWork : TableMarkWork);
    double work = 0;
    double parentOpen = 1;
    for (int d = 1; d < M; ++d) {
        const double open = NoneCovers(CoverChance(V, K, T, d), n);
        double ranks = 0;
        for (int j = 0; j <= T - 2; ++j)
            ranks += Choose(d - 1, j);
        work += Choose(V - M + d, d) * (parentOpen + open * ranks);
        parentOpen = open;
    }
    return { build, work };
}

// Marking, then for each draw a step of the walk and its T-subsets until a marked one, T
// additions each; a covered draw is taken as found halfway.
TWork BitmapWork(int V, int K, int T, int M, double n)
{
    const double bytes = Choose(V, T) / 8;
    const double open = NoneCovers(CoverChance(V, K, T, M), n);
    return { n * Choose(K, T) * (bytes > CachedTableBytes ? UncachedMarkWork : TableMarkWork),
        Choose(V, M) * (ScanDrawWork + Choose(M, T) * T * (open + (1 - open) / 2)) };
}

double TableBytes(int V, int T, int M, unsigned threads)
{
    double ranks = 0;
    for (int j = 0; j < T; ++j)
        ranks += Choose(M - 1, j);
    return Choose(V, T - 1) * (V <= 64 ? 8 : 16) + threads * ranks * 8;
}

} // namespace

std::span<const TTicket> CoveringTickets(
    std::span<const TTicket> tickets, int T, std::vector<TTicket>& kept)
{
    // A ticket repeated on consecutive lines (a wheel pasted twice, `yes | head`) is kept once.
    // Repeats further apart are left: finding them would cost more than they can (the scan
    // often looks at a few tickets only), and at worst they double a comparison each.
    const auto keep = [&](std::size_t i) {
        return SetSize(tickets[i]) >= T && (i == 0 || !(tickets[i] == tickets[i - 1]));
    };
    std::size_t i = 0;
    while (i < tickets.size() && keep(i))
        ++i;
    if (i == tickets.size())
        return tickets; // the usual wheel: nothing to copy
    kept.assign(tickets.begin(), tickets.begin() + static_cast<std::ptrdiff_t>(i));
    for (; i < tickets.size(); ++i)
        if (SetSize(tickets[i]) >= T && (kept.empty() || !(kept.back() == tickets[i])))
            kept.push_back(tickets[i]);
    return kept;
}

TCoveragePlan EstimateCoverage(std::span<const TTicket> covering, int V, int T, int M,
    unsigned threads, bool hardwarePopcount, TCoverageMethod method)
{
    TCoveragePlan plan;
    if (covering.empty() || T == 0 || T > M)
        return plan; // settled without a look at any draw

    const double n = static_cast<double>(covering.size());
    double numbers = 0; // over the first thousand tickets: wheels have one K
    const std::size_t sample = std::min<std::size_t>(covering.size(), 1000);
    for (std::size_t i = 0; i < sample; ++i)
        numbers += covering[i].Count();
    const int K = static_cast<int>(std::lround(numbers / static_cast<double>(sample)));

    const double bound = static_cast<double>(MaxCoverageTableBytes);
    const TWork table = TableWork(V, K, T, M, n), bitmap = BitmapWork(V, K, T, M, n);
    const struct {
        TCoverageMethod method;
        TWork work; // in seconds
        bool fits;
    } costs[] = {
        { TCoverageMethod::Scan,
            { 0,
                ScanWork(V, K, T, M, n) * ScanSecondsPerWork
                    * (hardwarePopcount ? 1 : PortablePopcountSlowdown) },
            true },
        { TCoverageMethod::Table,
            { table.build * TableSecondsPerWork, table.walk * TableSecondsPerWork },
            TableBytes(V, T, M, threads) <= bound },
        { TCoverageMethod::Bitmap,
            { bitmap.build * TableSecondsPerWork, bitmap.walk * TableSecondsPerWork },
            Choose(V, T) / 8 <= bound },
    };
    const auto total = [](const TWork& work) { return work.build + work.walk; };
    const auto* chosen = &costs[0];
    for (const auto& cost : costs)
        if (method == TCoverageMethod::Automatic
                ? cost.fits && total(cost.work) < total(chosen->work)
                : cost.method == method)
            chosen = &cost;
    plan.method = chosen->method;
    plan.seconds = total(chosen->work) / threads;
    plan.buildShare = plan.seconds > 0 ? chosen->work.build / total(chosen->work) : 0;
    return plan;
}
