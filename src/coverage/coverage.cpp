// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"

#include "coverage/kernels.h"
#include "coverage/parts.h"
#include "coverage/plan.h"
#include "coverage/table.h"
#include "wheels/combinations.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// A check this short (its estimate, in seconds) runs on one thread. Starting and joining a thread
// measured 30 µs, 140 µs the first time, on the 2-core machine of plan.cpp (2026); a second
// thread saves at most half of a 10 ms check, and the estimates err long.
constexpr double SmallCheckSeconds = 0.01;

// The draws that begin with the same one or two numbers, in lexicographic order.
std::vector<TCheckTask> Tasks(int V, int M)
{
    std::vector<TCheckTask> tasks;
    for (int a = 0; a <= V - M; ++a) {
        if (M == 1)
            tasks.push_back({ a, -1 });
        else
            for (int b = a + 1; b <= V - M + 1; ++b)
                tasks.push_back({ a, b });
    }
    return tasks;
}

// The lexicographically first draws, up to MaxUncoveredShown: the first holes when no ticket
// covers anything.
std::vector<TTicket> FirstDraws(int V, int M)
{
    std::vector<TTicket> draws;
    int numbers[MaxWheelNumbers];
    std::iota(numbers, numbers + M, 0);
    do {
        TTicket draw;
        for (int i = 0; i < M; ++i)
            draw |= TTicket::Of(numbers[i]);
        draws.push_back(draw);
    } while (draws.size() < MaxUncoveredShown && NextCombination(numbers, M, V, M - 1) >= 0);
    return draws;
}

unsigned ThreadsFor(const TCoverageOptions& options)
{
    return options.threads ? options.threads : UsableCores();
}

// Every task on `threads` threads, each result in its task's place; stops at the pulse's halt.
template<class RunTask>
std::vector<TTaskResult> RunTasks(
    const std::vector<TCheckTask>& tasks, unsigned threads, TCheckPulse& pulse, const RunTask& run)
{
    std::vector<TTaskResult> results(tasks.size());
    std::atomic<std::size_t> next = 0;
    const std::stop_token halted = pulse.Halt().get_token();
    RunParts(static_cast<unsigned>(std::min<std::size_t>(threads, tasks.size())), pulse.Halt(),
        [&](unsigned) {
            for (std::size_t i; !halted.stop_requested() && (i = next.fetch_add(1)) < tasks.size();)
                results[i] = run(tasks[i]);
        });
    return results;
}

void Validate(std::span<const TTicket> tickets, int V, int T, int M)
{
    if (V < 1 || V > MaxWheelNumbers || M < 1 || M > V || T < 0)
        throw std::invalid_argument("conferência impossível: é preciso 1 ≤ M ≤ V ≤ "
            + std::to_string(MaxWheelNumbers) + " e T ≥ 0 (V = " + std::to_string(V)
            + ", T = " + std::to_string(T) + ", M = " + std::to_string(M) + ")");
    const TTicket outside = ~AllNumbers(V);
    for (const TTicket& ticket : tickets)
        if (!(ticket & outside).Empty())
            throw std::invalid_argument(
                "conferência impossível: uma cartela tem números além de " + std::to_string(V));
}

} // namespace

bool HardwarePopcountAvailable()
{
#if defined(__x86_64__)
    static const bool available = __builtin_cpu_supports("popcnt");
    return available;
#else
    return false;
#endif
}

TCoveragePlan PlanCoverage(std::span<const TTicket> tickets, int V, int T, int M, unsigned threads)
{
    std::vector<TTicket> kept;
    return EstimateCoverage(CoveringTickets(tickets, T, kept), V, T, M,
        ThreadsFor({ .threads = threads }), HardwarePopcountAvailable());
}

TCoverageReport CheckCoverage(
    std::span<const TTicket> tickets, int V, int T, int M, const TCoverageOptions& options)
{
    Validate(tickets, V, T, M);
    TCoverageReport report;
    report.draws = Binomial(V, M);
    report.hardwarePopcount
        = options.popcount != TPopcount::Portable && HardwarePopcountAvailable();
    if (options.stop.stop_requested()) {
        report.interrupted = true;
        return report;
    }
    std::vector<TTicket> kept;
    const std::span<const TTicket> covering = CoveringTickets(tickets, T, kept);
    if (covering.empty() || T > M) {
        report.checked = report.uncovered = report.draws;
        report.firstUncovered = FirstDraws(V, M);
        return report;
    }
    if (T == 0) {
        report.checked = report.draws;
        return report;
    }

    unsigned threads = ThreadsFor(options);
    const TCoveragePlan plan
        = EstimateCoverage(covering, V, T, M, threads, report.hardwarePopcount, options.method);
    report.method = plan.method;
    if (options.threads == 0 && plan.seconds * threads < SmallCheckSeconds)
        threads = 1;
    // Stopped by the caller, or by a thread that failed.
    std::stop_source halt;
    const std::stop_callback forward(options.stop, [&halt] { halt.request_stop(); });
    TCheckPulse pulse(options, halt, report.draws, covering.size(), plan.buildShare);
    const std::optional<std::vector<std::uint64_t>> table
        = BuildCheckTable(report.method, covering, V, T, threads, pulse);
    if (!table) {
        report.interrupted = true;
        return report;
    }
    const TCheckInput input { { V, T, M }, report.method, covering, *table };
    const auto check
        = report.hardwarePopcount ? &CheckTask<THardwareBits> : &CheckTask<TPortableBits>;
    const std::vector<TTaskResult> results = RunTasks(
        Tasks(V, M), threads, pulse, [&](TCheckTask task) { return check(input, task, pulse); });

    for (const TTaskResult& result : results) {
        report.checked += result.checked;
        report.uncovered += result.uncovered;
        for (const TTicket& draw : result.firstUncovered)
            if (report.firstUncovered.size() < MaxUncoveredShown)
                report.firstUncovered.push_back(draw);
    }
    report.interrupted = report.checked != report.draws;
    return report;
}
