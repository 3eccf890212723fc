// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"

#include "coverage/kernels.h"
#include "coverage/plan.h"
#include "coverage/table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

namespace {

constexpr double SmallCheckSeconds = 0.01;

using TScanKernel = TTaskResult (*)(const TScanInput&, TCheckTask, TCheckPulse&);
using TWalkKernel = TTaskResult (*)(const TTableInput&, TCheckTask, TCheckPulse&);
using TLookKernel = TTaskResult (*)(const TBitmapInput&, TCheckTask, TCheckPulse&);

// Progress and stop requests for all threads: the kernels call in about every millisecond of
// work, and the caller hears of the progress a few times a second.
class TSharedPulse final : public TCheckPulse {
public:
    explicit TSharedPulse(const TCoverageOptions& options)
        : m_options(options)
    {
    }

    bool Beat(TUInt128 draws) override
    {
        std::lock_guard lock(m_mutex);
        m_checked += draws;
        const auto now = std::chrono::steady_clock::now();
        if (m_options.progress && now - m_lastProgress >= ProgressInterval) {
            m_lastProgress = now;
            m_options.progress(m_checked);
        }
        return !m_options.stop.stop_requested();
    }

private:
    static constexpr auto ProgressInterval = std::chrono::milliseconds(50);

    const TCoverageOptions& m_options;
    std::mutex m_mutex;
    TUInt128 m_checked = 0;
    std::chrono::steady_clock::time_point m_lastProgress;
};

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
    std::vector<int> c(static_cast<std::size_t>(M));
    std::iota(c.begin(), c.end(), 1);
    while (draws.size() < MaxUncoveredShown) {
        TTicket draw;
        for (int n : c)
            draw.Add(n);
        draws.push_back(draw);
        int i = M - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == V - M + i + 1)
            --i;
        if (i < 0)
            break;
        ++c[static_cast<std::size_t>(i)];
        for (std::size_t j = static_cast<std::size_t>(i) + 1; j < c.size(); ++j)
            c[j] = c[j - 1] + 1;
    }
    return draws;
}

unsigned ThreadsFor(const TCoverageOptions& options)
{
    return options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
}

// Every task on `threads` threads, each result in its task's place.
template<class RunTask>
std::vector<TTaskResult> RunTasks(
    const std::vector<TCheckTask>& tasks, unsigned threads, const RunTask& run)
{
    std::vector<TTaskResult> results(tasks.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopped = false;
    const auto work = [&] {
        for (std::size_t i; !stopped && (i = next.fetch_add(1)) < tasks.size();) {
            results[i] = run(tasks[i]);
            if (results[i].stopped)
                stopped = true;
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min<std::size_t>(threads, tasks.size()); ++i)
        helpers.emplace_back(work);
    work();
    return results;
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
        = EstimateCoverage(covering, V, T, M, threads, report.hardwarePopcount);
    report.method = options.method != TCoverageMethod::Automatic ? options.method : plan.method;
    // A check of a few milliseconds is over before a second thread would have started.
    if (options.threads == 0 && plan.seconds * threads < SmallCheckSeconds)
        threads = 1;
    const TCheckShape shape { V, T, M };
    const std::vector<TCheckTask> tasks = Tasks(V, M);
    TSharedPulse pulse(options);
    std::vector<TTaskResult> results;
    if (report.method == TCoverageMethod::Bitmap) {
        const auto bits = BuildSubsetBitmap(covering, V, T, threads, options.stop);
        if (!bits) {
            report.interrupted = true;
            return report;
        }
        const TLookKernel look
            = report.hardwarePopcount ? popcnt_kernel::Look : portable_kernel::Look;
        const TBitmapInput input { shape, *bits };
        results
            = RunTasks(tasks, threads, [&](TCheckTask task) { return look(input, task, pulse); });
    } else if (report.method == TCoverageMethod::Table) {
        const auto masks = BuildCoverTable(covering, V, T, threads, options.stop);
        if (!masks) {
            report.interrupted = true;
            return report;
        }
        const TWalkKernel walk
            = report.hardwarePopcount ? popcnt_kernel::Walk : portable_kernel::Walk;
        const TTableInput input { shape, *masks };
        results
            = RunTasks(tasks, threads, [&](TCheckTask task) { return walk(input, task, pulse); });
    } else {
        const TScanKernel scan
            = report.hardwarePopcount ? popcnt_kernel::Scan : portable_kernel::Scan;
        const TScanInput input { shape, covering };
        results
            = RunTasks(tasks, threads, [&](TCheckTask task) { return scan(input, task, pulse); });
    }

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
