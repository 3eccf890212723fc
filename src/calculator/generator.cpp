// SPDX-License-Identifier: MIT
#include "calculator/generator.h"

#include "calculator/bounds.h"
#include "calculator/generator_search.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr std::uint64_t MaxStructureBytes = std::uint64_t(1) << 30;
constexpr auto ProgressInterval = std::chrono::milliseconds(250);

using TClock = std::chrono::steady_clock;

// Any ticket shares at least K + M − V numbers with any draw.
bool AnyTicketCovers(const TMatrixParams& wheel)
{
    return wheel.T <= std::max(0, wheel.K + wheel.M - wheel.V);
}

// A wheel and its inverted matrix have the same draws and the same swap costs, but the inverted
// one ranks draws of V − M numbers: search the one with fewer numbers per draw.
TMatrixParams SearchedQuadruple(const TMatrixParams& wheel)
{
    return wheel.V - wheel.M < wheel.M ? InvertMatrix(wheel) : wheel;
}

std::size_t LowerBound(const TMatrixParams& wheel)
{
    const TLowerBounds found = WheelLowerBounds(wheel);
    const std::string& digits = found.bounds[found.best].tickets;
    std::size_t bound = 1;
    std::from_chars(digits.data(), digits.data() + digits.size(), bound);
    return std::max<std::size_t>(bound, 1);
}

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

// What the searching threads share: when to stop, and the progress reports.
struct TSearchRun {
    const TMatrixParams& wheel; // the searched quadruple
    const TDrawIndex& draws;
    const TGenerateOptions& options;
    std::size_t floor; // no search goes on below this many tickets
    TClock::time_point start;
    TClock::time_point deadline;
    std::atomic<std::size_t> bestSize = SIZE_MAX;
    std::atomic<bool> finished = false; // a wheel of the floor's size was found: all stop
    std::mutex reporting;
    TClock::time_point lastReport;

    bool StepsLeft(std::uint64_t steps) const
    {
        return options.steps != 0 ? steps < options.steps : TClock::now() < deadline;
    }

    void Report(std::size_t uncovered)
    {
        if (!options.progress || !reporting.try_lock())
            return;
        std::lock_guard lock(reporting, std::adopt_lock);
        const auto now = TClock::now();
        if (now - lastReport < ProgressInterval)
            return;
        lastReport = now;
        const std::size_t best = bestSize.load();
        options.progress({ .best = best == SIZE_MAX ? 0 : best,
            .uncovered = uncovered,
            .elapsed = std::chrono::duration<double>(now - start).count() });
    }
};

// One independent search; returns the smallest complete wheel it found (none if stopped first).
std::vector<TNumberSet> Search(TSearchRun& run, std::uint64_t seed)
{
    TWheelSearch search(run.wheel, run.draws, seed);
    // The greedy wheel takes at most half the time at its best; with a step budget, all it needs.
    const auto hurry = run.options.steps != 0 ? TClock::time_point::max()
                                              : run.start + (run.deadline - run.start) / 2;
    if (!search.Start(run.options.stop, hurry))
        return {};
    std::vector<TNumberSet> best = search.Tickets();
    std::uint64_t steps = 0;
    for (;;) {
        if (search.Covered()) {
            if (search.Tickets().size() < best.size())
                best = search.Tickets();
            std::size_t shared = run.bestSize.load();
            while (best.size() < shared
                && !run.bestSize.compare_exchange_weak(shared, best.size())) { }
            if (best.size() <= run.floor) {
                // With a step budget the threads never cut each other short: reproducible.
                if (run.options.steps == 0)
                    run.finished = true;
                break;
            }
        }
        if (!run.StepsLeft(steps) || run.options.stop.stop_requested() || run.finished.load())
            break;
        if (search.Covered()) {
            search.Shrink();
        } else {
            search.Step();
            ++steps;
        }
        run.Report(search.UncoveredCount());
    }
    return best;
}

unsigned SearchThreads(const TGenerateOptions& options, std::uint64_t draws)
{
    const unsigned wanted = options.threads != 0
        ? options.threads
        : std::max(1u, std::thread::hardware_concurrency());
    const std::uint64_t fitting = MaxStructureBytes / TWheelSearch::BytesFor(draws);
    return static_cast<unsigned>(std::clamp<std::uint64_t>(fitting, 1, wanted));
}

std::vector<TTicket> SearchedWheel(const TMatrixParams& wheel, const TGenerateOptions& options)
{
    if (AnyTicketCovers(wheel)) {
        TNumberSet ticket = 0;
        for (int position = 0; position < wheel.K; ++position)
            ticket |= NumberBit(position);
        return { ToTicket(ticket) };
    }

    const TMatrixParams searched = SearchedQuadruple(wheel);
    const TDrawIndex draws(searched.V, searched.M);
    const auto start = TClock::now();
    TSearchRun run { .wheel = searched,
        .draws = draws,
        .options = options,
        .floor = std::max(LowerBound(wheel), options.target),
        .start = start,
        .deadline = start
            + std::chrono::duration_cast<TClock::duration>(
                std::chrono::duration<double>(options.seconds)) };

    const unsigned threads = SearchThreads(options, draws.Count());
    std::vector<std::vector<TNumberSet>> found(threads);
    {
        std::vector<std::jthread> searches;
        for (unsigned i = 0; i < threads; ++i)
            searches.emplace_back(
                [&run, &found, i] { found[i] = Search(run, SplitMix(run.options.seed + i)); });
    }
    // The smallest, and among equals the first thread's: the same for the same seed and steps.
    const std::vector<TNumberSet>* best = nullptr;
    for (const auto& wheelFound : found)
        if (!wheelFound.empty() && (best == nullptr || wheelFound.size() < best->size()))
            best = &wheelFound;
    if (best == nullptr)
        return {};

    std::vector<TTicket> tickets;
    for (const TNumberSet ticket : *best)
        tickets.push_back(
            searched == wheel ? ToTicket(ticket) : Complement(ToTicket(ticket), wheel.V));
    return tickets;
}

bool BySortedNumbers(const TTicket& a, const TTicket& b)
{
    return FormatTicket(a) < FormatTicket(b);
}

} // namespace

std::optional<std::string> GenerateRefusal(const TMatrixParams& wheel)
{
    if (CheckMatrixParams(wheel) != mcAccepted)
        return std::string(MatrixCheckMessage(CheckMatrixParams(wheel)));
    if (wheel.K < 1 || wheel.M < 1 || wheel.T < 0)
        return std::string("K e M precisam ser pelo menos 1, e T não pode ser negativo.");
    if (wheel.V > MaxWheelNumbers)
        return "V não pode passar de " + std::to_string(MaxWheelNumbers) + ".";
    if (AnyTicketCovers(wheel))
        return std::nullopt;
    const TUInt128 draws = Binomial(wheel.V, wheel.M);
    if (draws > MaxStructureBytes
        || TWheelSearch::BytesFor(static_cast<std::uint64_t>(draws)) > MaxStructureBytes) {
        const TUInt128 mebibytes = draws * TWheelSearch::BytesFor(1) >> 20;
        return "C(" + std::to_string(wheel.V) + "," + std::to_string(wheel.M)
            + ") = " + FormatCountGrouped(draws) + " sorteios: a busca precisaria de "
            + FormatCountGrouped(mebibytes) + " MiB de memória, mais que 1 GiB.";
    }
    return std::nullopt;
}

TGenerateResult GenerateWheel(const TMatrixParams& wheel, const TGenerateOptions& options)
{
    TGenerateResult result;
    result.tickets = SearchedWheel(wheel, options);
    std::sort(result.tickets.begin(), result.tickets.end(), BySortedNumbers);
    result.tickets.erase(
        std::unique(result.tickets.begin(), result.tickets.end()), result.tickets.end());
    result.interrupted = options.stop.stop_requested();
    // The verifier has the last word: a wheel that fails it is never returned.
    if (!result.tickets.empty()
        && CheckCoverage(result.tickets, wheel.V, wheel.T, wheel.M).uncovered != 0)
        result.tickets.clear();
    result.targetReached
        = !result.tickets.empty() && options.target != 0 && result.tickets.size() <= options.target;
    return result;
}
