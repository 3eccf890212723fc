// SPDX-License-Identifier: MIT
#include "calculator/generator_run.h"

#include "calculator/generator_orbits.h"
#include "calculator/generator_search.h"

#include <memory>

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(250);
// The cyclic search numbers the orbit of every draw, once per shape: only where the draws are few.
constexpr std::uint64_t MostDrawsInOrbits = std::uint64_t(1) << 20;
constexpr std::uint64_t OrbitSlice = 2048; // moves on one shape before the next has its turn

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

// The smallest complete wheel with a cyclic symmetry found by the thread's share of the shapes,
// each starting from as many tickets as `start`; none if none was complete in time.
std::vector<TNumberSet> OrbitWheel(TSearchRun& run, unsigned thread, std::size_t start)
{
    const std::vector<TCyclicShape> shapes = CyclicShapes(run.wheel.V);
    std::vector<std::unique_ptr<TOrbitSearch>> searches;
    for (std::size_t i = thread; i < shapes.size(); i += run.threads) {
        searches.push_back(std::make_unique<TOrbitSearch>(
            run.wheel, run.draws, shapes[i], SplitMix(run.options.seed + i + 1)));
        searches.back()->Start(start);
    }
    const auto until = run.start + (run.deadline - run.start) / 2;
    std::vector<TNumberSet> best;
    std::size_t smallest = start;
    std::uint64_t steps = 0;
    // A search down to one complete orbit has nothing left to drop, and leaves the turns.
    auto Done = [](const std::unique_ptr<TOrbitSearch>& search) {
        return search->Covered() && search->Orbits() < 2;
    };
    while (!searches.empty() && run.StepsLeft(steps, until) && !run.Over()) {
        for (const auto& search : searches) {
            for (std::uint64_t move = 0; move < OrbitSlice; ++move, ++steps) {
                if (!search->Covered()) {
                    search->Step();
                    continue;
                }
                if (const std::size_t size = search->TicketCount(); size < smallest) {
                    smallest = size, best = search->Tickets();
                    if (run.Found(size))
                        return best;
                }
                if (Done(search))
                    break;
                search->Shrink();
            }
            run.Report(search->UncoveredCount());
        }
        std::erase_if(searches, Done);
    }
    for (const auto& search : searches) // the last turn may have ended on a complete wheel
        if (search->Covered() && search->TicketCount() < smallest)
            smallest = search->TicketCount(), best = search->Tickets();
    return best;
}

} // namespace

bool TSearchRun::StepsLeft(std::uint64_t steps, TClock::time_point until) const
{
    return options.steps != 0 ? steps < options.steps : TClock::now() < until;
}

bool TSearchRun::Found(std::size_t size)
{
    std::size_t shared = bestSize.load();
    while (size < shared && !bestSize.compare_exchange_weak(shared, size)) { }
    if (size > floor)
        return false;
    // With a step budget the threads never cut each other short: reproducible.
    if (options.steps == 0)
        finished = true;
    return true;
}

void TSearchRun::Report(std::size_t uncovered)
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

std::vector<TNumberSet> Search(TSearchRun& run, unsigned thread)
{
    const std::uint64_t seed = SplitMix(run.options.seed + thread);
    auto search = std::make_unique<TWheelSearch>(run.wheel, run.draws, seed);
    search->Seed(run.seed);
    // The greedy wheel takes up to four fifths of the time at its best: its quick tickets leave a
    // far larger wheel than the search wins back (49-06-04-04 in 1 s: 24,090 tickets when cut at
    // half the time, 20,140 from three quarters on). With a step budget, all it needs.
    const auto hurry = run.options.steps != 0 ? TClock::time_point::max()
                                              : run.start + (run.deadline - run.start) * 4 / 5;
    if (!search->Start(run.options.stop, hurry))
        return {};
    std::vector<TNumberSet> best = search->Tickets();
    if (run.Found(best.size()))
        return best;

    if (run.seed.empty() && run.draws.Count() <= MostDrawsInOrbits)
        if (std::vector<TNumberSet> symmetric = OrbitWheel(run, thread, best.size());
            !symmetric.empty() && symmetric.size() < best.size()) {
            best = std::move(symmetric);
            // Every other thread keeps shrinking its greedy wheel: a symmetric wheel is a deep
            // optimum that the local search seldom leaves, and the greedy one may still go lower.
            if (thread % 2 == 0) {
                search = std::make_unique<TWheelSearch>(run.wheel, run.draws, seed);
                search->Seed(best);
                search->Start({}, TClock::time_point::max()); // all covered: drops the redundant
            }
        }

    for (std::uint64_t steps = 0;;) {
        if (search->Covered() && search->Tickets().size() < best.size()) {
            best = search->Tickets();
            if (run.Found(best.size()))
                break;
        }
        if (!run.StepsLeft(steps, run.deadline) || run.Over())
            break;
        if (search->Covered()) {
            search->Shrink();
        } else {
            search->Step();
            ++steps;
        }
        run.Report(search->UncoveredCount());
    }
    return best;
}
