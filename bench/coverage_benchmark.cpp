// SPDX-License-Identifier: MIT
// The guarantee check on a Lotofácil wheel C(25, 15, 11, 15), against a straightforward brute
// force: every draw, every ticket, compared by sorted-set intersection.
//
//   coverage_benchmark [benchmark flags]        runs both
//   coverage_benchmark --write-wheel FILE        writes the wheel the benchmark uses
#include "calculator/coverage.h"
#include "calculator/wheel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int V = 25, K = 15, T = 11, M = 15;

// Each draw of 15 numbers in turn, as a sorted list of numbers 1..V.
template<class Visit> void ForEachDraw(Visit visit)
{
    std::vector<int> c(M);
    for (int i = 0; i < M; ++i)
        c[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        visit(c);
        int i = M - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == V - M + i + 1)
            --i;
        if (i < 0)
            return;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < M; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
}

bool SharesAtLeastT(const std::vector<int>& ticket, const std::vector<int>& draw)
{
    std::vector<int> common;
    std::set_intersection(
        ticket.begin(), ticket.end(), draw.begin(), draw.end(), std::back_inserter(common));
    return static_cast<int>(common.size()) >= T;
}

// A valid wheel made the simple way: every draw that no ticket covers yet becomes a ticket.
std::vector<std::vector<int>> GreedyWheel()
{
    std::vector<std::vector<int>> tickets;
    std::vector<TTicket> sets;
    ForEachDraw([&](const std::vector<int>& draw) {
        TTicket d;
        for (int n : draw)
            d.Add(n);
        const bool covered = std::any_of(sets.begin(), sets.end(),
            [&](const TTicket& t) { return std::popcount(t.lo & d.lo) >= T; });
        if (!covered) {
            tickets.push_back(draw);
            sets.push_back(d);
        }
    });
    return tickets;
}

const std::vector<std::vector<int>>& Wheel()
{
    static const auto wheel = GreedyWheel();
    return wheel;
}

void BM_CheckCoverage(benchmark::State& state)
{
    std::vector<TTicket> tickets;
    for (const auto& numbers : Wheel()) {
        TTicket t;
        for (int n : numbers)
            t.Add(n);
        tickets.push_back(t);
    }
    for (auto _ : state) {
        const TCoverageReport report
            = CheckCoverage(tickets, V, T, M, { .threads = static_cast<unsigned>(state.range(0)) });
        benchmark::DoNotOptimize(report.uncovered);
    }
    state.counters["tickets"] = static_cast<double>(tickets.size());
}
BENCHMARK(BM_CheckCoverage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BruteForce(benchmark::State& state)
{
    const auto& tickets = Wheel();
    for (auto _ : state) {
        long long uncovered = 0;
        ForEachDraw([&](const std::vector<int>& draw) {
            bool covered = false;
            for (const auto& ticket : tickets)
                covered = covered || SharesAtLeastT(ticket, draw);
            uncovered += covered ? 0 : 1;
        });
        benchmark::DoNotOptimize(uncovered);
    }
}
BENCHMARK(BM_BruteForce)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-wheel") == 0) {
        std::FILE* out = std::fopen(argv[2], "w");
        if (!out)
            return 1;
        std::fprintf(out, "# Lotofácil C(25, 15, 11, 15): %zu cartelas\n", Wheel().size());
        for (const auto& ticket : Wheel()) {
            for (std::size_t i = 0; i < ticket.size(); ++i)
                std::fprintf(out, i ? "-%02d" : "%02d", ticket[i]);
            std::fputc('\n', out);
        }
        return std::fclose(out) == 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
