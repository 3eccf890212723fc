// SPDX-License-Identifier: MIT
#include "calculator/coverage.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

// The draws that begin with the same one or two numbers: the unit of work one thread takes.
struct TTask {
    int first = 0;
    int second = -1; // -1 when a draw has one number
};

struct TTaskResult {
    TUInt128 checked = 0;
    TUInt128 uncovered = 0;
    std::vector<TTicket> firstUncovered;
};

// How often a thread reports progress and looks at the stop flag.
constexpr std::uint64_t DrawsPerBeat = 1 << 14;

class TCoverageChecker {
public:
    TCoverageChecker(
        std::span<const TTicket> tickets, int V, int T, int M, const TCoverageOptions& options)
        : m_V(V)
        , m_T(T)
        , m_M(M)
        , m_options(options)
    {
        for (const TTicket& ticket : tickets) {
            m_lo.push_back(ticket.lo);
            m_hi.push_back(ticket.hi);
        }
        for (int a = 0; a <= V - M; ++a) {
            if (M == 1)
                m_tasks.push_back({ a, -1 });
            else
                for (int b = a + 1; b <= V - M + 1; ++b)
                    m_tasks.push_back({ a, b });
        }
        m_results.resize(m_tasks.size());
    }

    TCoverageReport Run()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t threads
            = std::min<std::size_t>(m_options.threads ? m_options.threads : cores,
                std::max<std::size_t>(m_tasks.size(), 1));
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < threads; ++i)
            workers.emplace_back([this] { Work(); });
        Work();
        workers.clear(); // joins

        TCoverageReport report;
        report.draws = Binomial(m_V, m_M);
        for (const TTaskResult& result : m_results) {
            report.checked += result.checked;
            report.uncovered += result.uncovered;
            for (const TTicket& draw : result.firstUncovered)
                if (report.firstUncovered.size() < MaxUncoveredShown)
                    report.firstUncovered.push_back(draw);
        }
        report.interrupted = report.checked != report.draws;
        return report;
    }

private:
    bool Stopped() const { return m_options.stop.stop_requested(); }

    void Work()
    {
        for (std::size_t i; (i = m_nextTask.fetch_add(1)) < m_tasks.size() && !Stopped();)
            m_results[i] = m_V <= 64 ? RunNarrow(m_tasks[i]) : RunWide(m_tasks[i]);
    }

    TTaskResult RunNarrow(TTask task) const;
    TTaskResult RunWide(TTask task) const;

    template<bool Wide> bool Covered(std::uint64_t lo, std::uint64_t hi, std::size_t& hint) const
    {
        // Neighbouring draws differ in a number or two, so the ticket that covered the last one
        // is the likeliest to cover this one.
        const auto covers = [&](std::size_t t) {
            const int shared
                = std::popcount(m_lo[t] & lo) + (Wide ? std::popcount(m_hi[t] & hi) : 0);
            return shared >= m_T;
        };
        if (hint < m_lo.size() && covers(hint))
            return true;
        for (std::size_t t = 0; t < m_lo.size(); ++t)
            if (covers(t)) {
                hint = t;
                return true;
            }
        return false;
    }

    // Every draw that begins with the task's numbers, in lexicographic order.
    template<bool Wide> TTaskResult Run(TTask task) const
    {
        int c[MaxWheelNumbers] = {}; // the draw's numbers, 0-based, ascending
        std::uint64_t lo = 0, hi = 0;
        const auto flip = [&](int n) { (n < 64 ? lo : hi) ^= std::uint64_t { 1 } << (n % 64); };

        const int fixed = task.second < 0 ? 1 : 2;
        c[0] = task.first;
        c[1] = task.second;
        for (int i = 2; i < m_M; ++i)
            c[i] = c[1] + i - 1;
        for (int i = 0; i < m_M; ++i)
            flip(c[i]);

        TTaskResult result;
        std::size_t hint = 0;
        std::uint64_t sinceBeat = 0;
        for (;;) {
            if (!Covered<Wide>(lo, hi, hint)) {
                ++result.uncovered;
                if (result.firstUncovered.size() < MaxUncoveredShown)
                    result.firstUncovered.push_back({ lo, hi });
            }
            ++result.checked;
            if (++sinceBeat == DrawsPerBeat) {
                Beat(sinceBeat);
                if (Stopped())
                    return result;
            }

            int i = m_M - 1; // the rightmost number that can still grow
            while (i >= fixed && c[i] == m_V - m_M + i)
                --i;
            if (i < fixed)
                break;
            for (int j = i; j < m_M; ++j)
                flip(c[j]);
            ++c[i];
            for (int j = i + 1; j < m_M; ++j)
                c[j] = c[j - 1] + 1;
            for (int j = i; j < m_M; ++j)
                flip(c[j]);
        }
        Beat(sinceBeat);
        return result;
    }

    void Beat(std::uint64_t& draws) const
    {
        const std::uint64_t total = m_checked.fetch_add(draws, std::memory_order_relaxed) + draws;
        draws = 0;
        if (m_options.progress)
            if (std::unique_lock lock(m_progressMutex, std::try_to_lock); lock)
                m_options.progress(total);
    }

    int m_V, m_T, m_M;
    TCoverageOptions m_options;
    std::vector<std::uint64_t> m_lo, m_hi;
    std::vector<TTask> m_tasks;
    std::vector<TTaskResult> m_results;
    std::atomic<std::size_t> m_nextTask = 0;
    mutable std::atomic<std::uint64_t> m_checked = 0;
    mutable std::mutex m_progressMutex;
};

// The population count is the whole inner loop: on x86-64 a copy built for processors with the
// POPCNT instruction is chosen at start-up where the processor has it.
#if defined(__x86_64__) && !defined(__clang__)
#define MATRIZ_POPCNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define MATRIZ_POPCNT_CLONES
#endif

MATRIZ_POPCNT_CLONES TTaskResult TCoverageChecker::RunNarrow(TTask task) const
{
    return Run<false>(task);
}

MATRIZ_POPCNT_CLONES TTaskResult TCoverageChecker::RunWide(TTask task) const
{
    return Run<true>(task);
}

} // namespace

TUInt128 Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    TUInt128 value = 1; // C(n − k + i, i) after step i
    for (unsigned i = 1; i <= static_cast<unsigned>(k); ++i) {
        // i divides value × factor; dividing first keeps every step below the result, which
        // fits: C(128, 64) < 2^125.
        unsigned factor = static_cast<unsigned>(n - k) + i;
        const unsigned g = std::gcd(static_cast<unsigned>(value % i), i);
        value /= g;
        factor /= i / g;
        value *= factor;
    }
    return value;
}

std::string FormatCount(TUInt128 value)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string FormatCountGrouped(TUInt128 value)
{
    const std::string digits = FormatCount(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.push_back('.');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

TCoverageReport CheckCoverage(
    std::span<const TTicket> tickets, int V, int T, int M, const TCoverageOptions& options)
{
    return TCoverageChecker(tickets, V, T, M, options).Run();
}
