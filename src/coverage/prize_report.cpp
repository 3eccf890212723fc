// SPDX-License-Identifier: MIT
#include "coverage/prize_report.h"

#include "coverage/parts.h"
#include "coverage/prize_report_loops.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr TUInt128 MaxCount = ~TUInt128 { 0 };

// A report this small (in comparisons, about a nanosecond each) runs on one thread: starting a
// thread costs tens of microseconds.
constexpr TUInt128 SmallReportComparisons = 10'000'000;

// Each row's tasks in turn, from h = M down: a stop leaves the top rows, the likelier prizes,
// complete.
std::vector<TReportTask> Tasks(int V, int M)
{
    std::vector<TReportTask> tasks;
    for (int h = M; h >= 0; --h) {
        if (h == 0)
            tasks.push_back({ 0, -1, -1 });
        for (int a = 0; h == 1 && a < V; ++a)
            tasks.push_back({ 1, a, -1 });
        for (int a = 0; h >= 2 && a <= V - h; ++a)
            for (int b = a + 1; b <= V - h + 1; ++b)
                tasks.push_back({ h, a, b });
    }
    return tasks;
}

void Validate(std::span<const TTicket> tickets, int V, int K, int M)
{
    if (V < 1 || V > MaxWheelNumbers || K < 1 || K > V || M < 0 || M > V)
        throw std::invalid_argument("relatório impossível: é preciso 1 ≤ K ≤ V ≤ "
            + std::to_string(MaxWheelNumbers) + " e 0 ≤ M ≤ V (V = " + std::to_string(V)
            + ", K = " + std::to_string(K) + ", M = " + std::to_string(M) + ")");
    const TTicket outside = ~AllNumbers(V);
    for (const TTicket& ticket : tickets)
        if (!(ticket & outside).Empty())
            throw std::invalid_argument(
                "relatório impossível: uma cartela tem números além de " + std::to_string(V));
}

std::vector<TPrizeRow> EmptyRows(int V, int K, int M)
{
    std::vector<TPrizeRow> rows;
    for (int h = M; h >= 0; --h)
        rows.push_back({ .drawn = h,
            .sets = Binomial(V, h),
            .checked = 0,
            .reached = std::vector<TUInt128>(static_cast<std::size_t>(std::min(K, h))) });
    return rows;
}

// The threads' tallies summed into the rows: a set whose best ticket hits b reaches every t ≤ b.
void AddTallies(std::vector<TPrizeRow>& rows, std::vector<TReportTally>& tallies)
{
    for (TPrizeRow& row : rows)
        for (TReportTally& tally : tallies) {
            row.checked += tally.checked[static_cast<std::size_t>(row.drawn)];
            const std::uint64_t* byBest = tally.Best(row.drawn);
            TUInt128 atLeast = 0;
            for (std::size_t t = row.reached.size(); t >= 1; --t) {
                atLeast += byBest[t];
                row.reached[t - 1] += atLeast;
            }
        }
}

unsigned ThreadsFor(const TPrizeReportOptions& options, TUInt128 comparisons, std::size_t tasks)
{
    unsigned threads = options.threads ? options.threads : UsableCores();
    if (options.threads == 0 && comparisons < SmallReportComparisons)
        threads = 1;
    return static_cast<unsigned>(std::min<std::size_t>(threads, tasks));
}

} // namespace

TUInt128 PrizeReportSets(int V, int M)
{
    TUInt128 sets = 0;
    for (int h = 0; h <= M; ++h)
        sets = Binomial(V, h) > MaxCount - sets ? MaxCount : sets + Binomial(V, h);
    return sets;
}

TUInt128 PrizeReportComparisons(std::size_t tickets, int V, int M)
{
    const TUInt128 sets = PrizeReportSets(V, M);
    const TUInt128 per = std::max<std::size_t>(tickets, 1);
    return sets > MaxCount / per ? MaxCount : sets * per;
}

std::optional<std::string> PrizeReportRefusal(std::size_t tickets, int V, int M)
{
    const TUInt128 comparisons = PrizeReportComparisons(tickets, V, M);
    if (comparisons <= MaxPrizeReportComparisons)
        return std::nullopt;
    return "O relatório faria " + FormatCountGrouped(comparisons)
        + " comparações de cartela com sorteio (" + FormatCountGrouped(PrizeReportSets(V, M))
        + " combinações de C(" + std::to_string(V) + ",h) para h de " + std::to_string(M) + " a 0, "
        + FormatCountGrouped(tickets) + (tickets == 1 ? " cartela" : " cartelas")
        + "), mais que o limite de " + FormatCountGrouped(MaxPrizeReportComparisons) + ".";
}

TPrizeReport PrizeReport(
    std::span<const TTicket> tickets, int V, int K, int M, const TPrizeReportOptions& options)
{
    Validate(tickets, V, K, M);
    if (const auto refusal = PrizeReportRefusal(tickets.size(), V, M))
        throw std::invalid_argument(*refusal);
    TPrizeReport report { .rows = EmptyRows(V, K, M), .interrupted = true };
    if (options.stop.stop_requested())
        return report;

    // Stopped by the caller, or by a thread that failed.
    std::stop_source halt;
    const std::stop_callback forward(options.stop, [&halt] { halt.request_stop(); });
    TCoverageOptions pulseOptions;
    if (options.progress)
        pulseOptions.progress
            = [&options](const TCoverageProgress& done) { options.progress(done.done); };
    TCheckPulse pulse(pulseOptions, halt, PrizeReportSets(V, M), 0, 0);

    const TReportInput input { tickets, V, K,
        std::max<std::uint64_t>(
            1, TCheckPulse::WorkPerBeat / std::max<std::size_t>(1, tickets.size())) };
    const std::vector<TReportTask> tasks = Tasks(V, M);
    const unsigned parts
        = ThreadsFor(options, PrizeReportComparisons(tickets.size(), V, M), tasks.size());
    std::vector<TReportTally> tallies(parts, TReportTally(K, M));
    const bool hardware = options.popcount != TPopcount::Portable && HardwarePopcountAvailable();
    const auto count
        = hardware ? &CountReportTask<TReportHardwareBits> : &CountReportTask<TReportPortableBits>;
    std::atomic<std::size_t> next = 0;
    const std::stop_token halted = halt.get_token();
    RunParts(parts, halt, [&](unsigned part) {
        for (std::size_t i; !halted.stop_requested() && (i = next.fetch_add(1)) < tasks.size();)
            count(input, tasks[i], tallies[part], pulse);
    });

    AddTallies(report.rows, tallies);
    report.interrupted = std::any_of(report.rows.begin(), report.rows.end(),
        [](const TPrizeRow& row) { return row.checked != row.sets; });
    return report;
}

std::string FormatShare(TUInt128 part, TUInt128 whole)
{
    const TUInt128 most = ~TUInt128 { 0 } / 1000;
    const TUInt128 thousandths = whole == 0 ? 1000
        : part <= most                      ? part * 1000 / whole
                                            : part / (whole / 1000);
    return FormatCount(thousandths / 10) + "," + FormatCount(thousandths % 10) + "%";
}
