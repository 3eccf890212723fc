// SPDX-License-Identifier: MIT
#include "generator/generator.h"

#include "coverage/parts.h"
#include "generator/designs.h"
#include "generator/local_search.h"
#include "generator/planner.h"
#include "generator/search_run.h"
#include "generator/splits.h"
#include "wheels/bounds.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace {

// The searches' coverage structures, all threads together, stay within this: what a player's
// machine can spare beside the window.
constexpr std::uint64_t MaxStructureBytes = std::uint64_t(1) << 30;
// Wholes with more draws than this are not weighed against their splits: their greedy wheel alone
// can take longer than the whole search may.
constexpr std::uint64_t MostDrawsWeighed = std::uint64_t(1) << 20;
// Draws looked at to grow a design's core, in each search: a few tenths of a second at most.
constexpr std::uint64_t MostGrowthWork = std::uint64_t(1) << 26;
// With a step budget, which has no clock, the splits weighed. (No measurement is kept: each one
// weighed costs two greedy wheels, and the splits come most promising first.)
constexpr std::size_t SplitsWeighedInSteps = 8;
// A constructed wheel (planner.h) starts the search when it has at most this many times the
// bound's tickets: 21-06-03-03's 77 (bound 70) does, against the greedy wheel's 95 in 3 s, and so
// does 25-06-04-04's S(4, 6, 27) folded, 1,170 tickets (bound 921): 1,062 in 10 s, against 1,209
// from the greedy wheel. 27-06-03-04's folded quadruple system of hundreds (bound 78) does not.
constexpr double DesignSeedSlack = 1.3;
// Seconds a known wheel's check may take before a stop request must end it.
constexpr double KnownCheckIgnoringStop = 0.25;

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

// A bound beyond size_t cannot be a floor: no search goes near it.
std::size_t LowerBound(const TMatrixParams& wheel)
{
    const std::size_t bound = WheelLowerBounds(wheel).leastTickets;
    return bound == SIZE_MAX ? 1 : std::max<std::size_t>(bound, 1);
}

unsigned SearchThreads(const TGenerateOptions& options, std::uint64_t draws)
{
    const unsigned wanted = options.threads != 0 ? options.threads : UsableCores();
    const std::uint64_t fitting = MaxStructureBytes / TWheelSearch::BytesFor(draws);
    return static_cast<unsigned>(std::clamp<std::uint64_t>(fitting, 1, wanted));
}

// What the phases of one searched wheel (the whole, or a part of a split) share.
struct TPhases {
    const TGenerateOptions& options;
    TGenerateCall& call;
    TProgressReporter& reporter;
    TClock::time_point deadline;
};

// The independent searches over the whole quadruple, on every core; the smallest wheel found.
// A search thread's exception stops the others and is thrown here once they are all joined.
std::vector<TTicket> SearchedWhole(const TMatrixParams& searched, const TPhases& phases,
    std::span<const TTicket> seed = {}, std::span<const TTicket> core = {},
    bool oddThreadsUnseeded = false)
{
    const TDrawIndex draws(searched.V, searched.M);
    TSearchRun run { .wheel = searched,
        .draws = draws,
        .options = phases.options,
        .call = phases.call,
        .reporter = phases.reporter,
        .seed = seed,
        .core = core,
        .oddThreadsUnseeded = oddThreadsUnseeded,
        .floor = std::max(LowerBound(searched), phases.options.target),
        .threads = SearchThreads(phases.options, draws.Count()),
        .start = TClock::now(),
        .deadline = phases.deadline };

    std::vector<std::vector<TTicket>> found(run.threads);
    RunParts(run.threads, run.failure, [&run, &found](unsigned i) { found[i] = Search(run, i); });
    // The smallest, and among equals the first thread's: the same for the same seed and steps.
    std::vector<TTicket>* best = nullptr;
    for (auto& wheelFound : found)
        if (!wheelFound.empty() && (best == nullptr || wheelFound.size() < best->size()))
            best = &wheelFound;
    return best == nullptr ? std::vector<TTicket> {} : std::move(*best);
}

// Over 1..V of the quadruple, from a wheel over the numbers of the one searched.
std::vector<TTicket> QuadrupleTickets(
    const TMatrixParams& wheel, const TMatrixParams& searched, std::span<const TTicket> found)
{
    std::vector<TTicket> tickets;
    for (const TTicket ticket : found)
        tickets.push_back(searched == wheel ? ticket : Complement(ticket, wheel.V));
    return tickets;
}

// The greedy wheel a search would start from, after the core's blocks (over the numbers of the
// quadruple searched) if any: a quick guess at what the search will reach, and an answer when a
// stop comes before it has one of its own. It hurries at `hurry` and gives up at `deadline`, or
// as a step budget says; none if it gave up.
std::vector<TTicket> GreedyWheel(const TMatrixParams& wheel, const TPhases& phases,
    TClock::time_point hurry, TClock::time_point deadline, bool finishQuickly = true,
    std::span<const TTicket> core = {})
{
    if (AnyTicketCovers(wheel))
        return { AllNumbers(wheel.K) };
    const TMatrixParams searched = SearchedQuadruple(wheel);
    const TDrawIndex draws(searched.V, searched.M);
    TWheelSearch search(searched, draws, phases.options.seed);
    search.SeedGrown(core);
    const TGreedyLimits limits { .stop = phases.options.stop,
        .finishQuickly = finishQuickly,
        .hurry = hurry,
        .deadline = deadline,
        .steps = phases.options.steps,
        .report = [&phases](std::size_t uncovered) { phases.reporter.Report(0, uncovered); } };
    if (!search.Start(limits)) {
        phases.call.NoteUncovered(search.UncoveredCount());
        return {};
    }
    return QuadrupleTickets(wheel, searched, search.Tickets());
}

// A design's core for the quadruple searched (DesignCore) of fewer blocks than `mostBlocks`,
// where its draws are few and growing its blocks is quick.
std::vector<TTicket> AffordableCore(const TMatrixParams& searched, std::size_t mostBlocks)
{
    if (Binomial(searched.V, searched.M) > MostDrawsWeighed)
        return {};
    std::vector<TTicket> core = DesignCore(searched, mostBlocks);
    return TWheelSearch::GrowthWork(searched, core.size()) <= MostGrowthWork
        ? core
        : std::vector<TTicket> {};
}

// The core that starts the search, if any (27-07-03-03 in 10 s: 105 tickets from S(3, 6, 22)'s
// core, 117 from the cyclic phase): a design's core whose greedy wheel is no larger than
// `start`, which then becomes that wheel. An empty `start` becomes the plain greedy wheel first.
std::vector<TTicket> CoreThatStarts(const TMatrixParams& searched, const TPhases& phases,
    TClock::time_point hurry, std::vector<TTicket>& start)
{
    if (start.empty() && !AffordableCore(searched, SIZE_MAX).empty())
        start = GreedyWheel(searched, phases, hurry, phases.deadline);
    std::vector<TTicket> core = AffordableCore(searched, start.empty() ? SIZE_MAX : start.size());
    if (core.empty())
        return core;
    std::vector<TTicket> cored = GreedyWheel(searched, phases, hurry, phases.deadline, true, core);
    if (cored.empty() || (!start.empty() && cored.size() > start.size()))
        return {};
    start = std::move(cored);
    return core;
}

// Whether a wheel has as few tickets as any wheel of the quadruple can: no search need start.
bool AtTheBound(const std::vector<TTicket>& tickets, const TMatrixParams& wheel)
{
    return !tickets.empty() && tickets.size() <= LowerBound(wheel);
}

// The wheel a search on the quadruple would start from: a constructed one at the bound, else the
// smaller of the constructed and the greedy one (see GreedyWheel).
std::vector<TTicket> StartingWheel(const TMatrixParams& wheel, const TPhases& phases,
    TClock::time_point hurry, TClock::time_point deadline, bool finishQuickly = true)
{
    std::vector<TTicket> designed = PlannedWheel(wheel);
    if (AtTheBound(designed, wheel))
        return designed;
    std::vector<TTicket> greedy = GreedyWheel(wheel, phases, hurry, deadline, finishQuickly);
    return designed.empty() || (!greedy.empty() && greedy.size() <= designed.size()) ? greedy
                                                                                     : designed;
}

struct TChosenSplit {
    TWheelSplit split;
    std::vector<TTicket> firstGreedy, secondGreedy;
};

struct TSplitChoice {
    std::optional<TChosenSplit> chosen;
    // What the splits were weighed against: the whole's starting wheel, when one was built, and
    // the design's core it grew from, if any (CoreThatStarts), once that was weighed.
    std::vector<TTicket> wholeStart, wholeCore;
    bool coreWeighed = false;
};

// The split whose parts start from the smallest greedy wheels, if together they start smaller
// than the whole. Splits are weighed most promising first, until `until` or, with a step budget,
// the first few; the whole and the first split may take until the deadline, so that a wheel
// exists whenever one can, the others must be weighed by `until`. A stop ends the weighing.
TSplitChoice ChosenSplit(
    const TMatrixParams& wheel, const TPhases& phases, TClock::time_point until)
{
    std::vector<TWheelSplit> splits = WheelSplits(wheel);
    // A lottery cell's bound is far below its wheels (27-06-03-04: 41, where the best known has
    // 86), so its construction is weighed against the greedy wheel even with no split to weigh,
    // where that wheel is quick.
    const bool weighable = Binomial(wheel.V, wheel.M) <= MostDrawsWeighed;
    if (splits.empty() && (wheel.T == wheel.M || !weighable))
        return {};
    // A part that a construction answers outright costs no search: such splits are weighed first.
    std::stable_partition(splits.begin(), splits.end(), [](const TWheelSplit& split) {
        return AtTheBound(PlannedWheel(split.first), split.first)
            || AtTheBound(PlannedWheel(split.second), split.second);
    });
    const TGenerateOptions& options = phases.options;
    TSplitChoice choice;
    std::size_t smallest = SIZE_MAX;
    if (weighable) {
        choice.wholeStart = StartingWheel(wheel, phases, until, phases.deadline);
        choice.wholeCore = CoreThatStarts(wheel, phases, until, choice.wholeStart);
        choice.coreWeighed = true;
    } else
        choice.wholeStart = PlannedWheel(wheel);
    // A split that starts as small as the whole is taken: its parts are searched far quicker, and
    // the planner's own wheel is often that split (49-06-03-06: 77 + 87 either way).
    if (!choice.wholeStart.empty())
        smallest = choice.wholeStart.size() + 1;
    std::optional<TChosenSplit>& chosen = choice.chosen;
    for (std::size_t i = 0; i < splits.size() && !options.stop.stop_requested(); ++i) {
        if (i > 0 && (options.steps != 0 ? i == SplitsWeighedInSteps : TClock::now() > until))
            break;
        const auto giveUp = i == 0 ? phases.deadline : until;
        TChosenSplit weighed { splits[i],
            StartingWheel(splits[i].first, phases, until, giveUp, i == 0),
            StartingWheel(splits[i].second, phases, until, giveUp, i == 0) };
        if (weighed.firstGreedy.empty() || weighed.secondGreedy.empty()) // out of time, or stopped
            break;
        // A part that a design's core starts smaller is weighed at that start (49-06-03-06 in
        // 10 s: 27-06-03-04 starts at 137 tickets from the greedy wheel, near 100 from S(3, 6,
        // 22)'s core and ends at 96, where 23-06-03-04 beside 26-06-03-03 goes from 82 to 63).
        for (const auto& [part, start] : { std::pair { &splits[i].first, &weighed.firstGreedy },
                 std::pair { &splits[i].second, &weighed.secondGreedy } })
            if (SearchedQuadruple(*part) == *part)
                CoreThatStarts(*part, phases, until, *start);
        if (const std::size_t size = weighed.firstGreedy.size() + weighed.secondGreedy.size();
            size < smallest)
            smallest = size, chosen = std::move(weighed);
    }
    return choice;
}

TGenerateResult Generated(const TMatrixParams& wheel, const TGenerateOptions& options,
    TGenerateCall& call, TClock::time_point deadline);

// The wheels of both parts, each searched in its turn, joined. The first part has half the time
// left before the deadline; the second, all that remains. A part stopped before its search found a
// wheel keeps its greedy one; after a stop, a part is not searched at all.
std::vector<TTicket> JoinedWheel(const TChosenSplit& chosen, const TPhases& phases)
{
    const TGenerateOptions& options = phases.options;
    std::vector<TTicket> joined;
    const struct {
        const TMatrixParams& wheel;
        const std::vector<TTicket>& greedy;
        int offset; // the part's number 1 is the whole's number offset + 1
    } parts[] = { { chosen.split.first, chosen.firstGreedy, 0 },
        { chosen.split.second, chosen.secondGreedy, chosen.split.first.V } };
    for (const auto& part : parts) {
        std::vector<TTicket> found;
        if (!options.stop.stop_requested()) {
            const auto now = TClock::now();
            const auto share
                = part.offset == 0 ? now + (phases.deadline - now) / 2 : phases.deadline;
            TGenerateOptions partOptions = options;
            partOptions.target = 0;
            if (options.progress)
                partOptions.progress
                    = [&options, done = joined.size()](TGenerateProgress progress) {
                          progress.best = progress.best == 0 ? 0 : progress.best + done;
                          options.progress(progress);
                      };
            found = Generated(part.wheel, partOptions, phases.call, share).tickets;
        }
        for (const TTicket& ticket : found.empty() ? part.greedy : found)
            joined.push_back(MovedUp(ticket, part.offset));
    }
    return joined;
}

std::vector<TTicket> SearchedWheel(const TMatrixParams& wheel, const TGenerateOptions& options,
    TGenerateCall& call, TClock::time_point deadline)
{
    if (AnyTicketCovers(wheel))
        return { AllNumbers(wheel.K) };

    // A construction with as few tickets as any wheel can have needs no search.
    if (std::vector<TTicket> designed = PlannedWheel(wheel); AtTheBound(designed, wheel))
        return designed;

    const auto start = TClock::now();
    TProgressReporter reporter(options, call);
    const TMatrixParams searched = SearchedQuadruple(wheel);
    TPhases phases { options, call, reporter, deadline };
    const TSplitChoice choice = ChosenSplit(searched, phases, start + (deadline - start) / 5);
    const std::optional<TChosenSplit>& split = choice.chosen;
    if (!split) {
        // A construction starts the search where the greedy wheel is no smaller, or, when none was
        // built, where it comes near the bound; a stop while the splits were weighed leaves the
        // whole's starting wheel as the best.
        std::vector<TTicket> known = PlannedWheel(searched);
        const bool seeded = !known.empty()
            && (choice.wholeStart.empty() ? static_cast<double>(known.size())
                        <= static_cast<double>(LowerBound(searched)) * DesignSeedSlack
                                          : known.size() <= choice.wholeStart.size());
        if (!seeded)
            known = choice.wholeStart;
        std::vector<TTicket> core = seeded ? std::vector<TTicket> {} : choice.wholeCore;
        if (!seeded && !choice.coreWeighed)
            core = CoreThatStarts(searched, phases, start + (deadline - start) / 5, known);
        // The constructed start and the core are guesses: the odd threads search without them
        // (16-05-03-03 in 10 s: 67 tickets from S(3, 5, 17) folded, 65 from the greedy wheel).
        std::vector<TTicket> whole = options.stop.stop_requested() && !known.empty()
            ? std::vector<TTicket> {}
            : SearchedWhole(searched, phases,
                seeded ? std::span<const TTicket>(known) : std::span<const TTicket>(), core, true);
        if (whole.empty() || (!known.empty() && known.size() < whole.size()))
            whole = std::move(known);
        return QuadrupleTickets(wheel, searched, whole);
    }
    // Where the whole's draws are few enough, its own search shrinks the joined wheel further in
    // the second half of the time (18-05-03-05 in 10 s: 25 tickets joined, 23 shrunk).
    const bool polished = Binomial(searched.V, searched.M) <= MostDrawsWeighed;
    phases.deadline = polished ? start + (deadline - start) / 2 : deadline;
    const std::vector<TTicket> joined = JoinedWheel(*split, phases);
    if (!polished || joined.empty() || options.stop.stop_requested())
        return QuadrupleTickets(wheel, searched, joined);
    phases.deadline = deadline;
    const std::vector<TTicket> shrunk = SearchedWhole(searched, phases, joined);
    return QuadrupleTickets(
        wheel, searched, shrunk.empty() || shrunk.size() >= joined.size() ? joined : shrunk);
}

// The search's answer, sorted, without repeats and verified, with what ended the search.
TGenerateResult Finished(const TMatrixParams& wheel, const TGenerateOptions& options,
    const TGenerateCall& call, std::vector<TTicket> tickets)
{
    TGenerateResult result;
    result.tickets = std::move(tickets);
    std::sort(result.tickets.begin(), result.tickets.end(), ByNumbers);
    result.tickets.erase(
        std::unique(result.tickets.begin(), result.tickets.end()), result.tickets.end());
    result.interrupted = options.stop.stop_requested();
    // The verifier has the last word: a wheel that fails it is never returned.
    if (!result.tickets.empty()
        && CheckCoverage(result.tickets, wheel.V, wheel.T, wheel.M).uncovered != 0) {
        result.tickets.clear();
        result.verifyFailed = true;
    }
    if (result.tickets.empty() && !result.verifyFailed)
        result.uncoveredLeft = std::min(call.fewestUncovered.load(),
            Binomial(wheel.V, wheel.M) > SIZE_MAX
                ? SIZE_MAX
                : static_cast<std::size_t>(Binomial(wheel.V, wheel.M)));
    result.targetReached
        = !result.tickets.empty() && options.target != 0 && result.tickets.size() <= options.target;
    return result;
}

TGenerateResult Generated(const TMatrixParams& wheel, const TGenerateOptions& options,
    TGenerateCall& call, TClock::time_point deadline)
{
    return Finished(wheel, options, call, SearchedWheel(wheel, options, call, deadline));
}

// options.known without repeats, when it is a complete wheel of the quadruple; else nothing.
std::vector<TTicket> CheckedKnown(const TMatrixParams& wheel, const TGenerateOptions& options)
{
    std::vector<TTicket> known = options.known;
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    const TTicket numbers = AllNumbers(wheel.V);
    const bool shaped = !known.empty() && std::ranges::all_of(known, [&](const TTicket& ticket) {
        return ticket.Count() == wheel.K && (ticket & ~numbers).Empty();
    });
    if (!shaped)
        return {};
    // A stop cuts short only a long check: after a quick one, a stop returns the known wheel.
    TCoverageOptions checking;
    if (PlanCoverage(known, wheel.V, wheel.T, wheel.M).seconds > KnownCheckIgnoringStop)
        checking.stop = options.stop;
    const TCoverageReport check = CheckCoverage(known, wheel.V, wheel.T, wheel.M, checking);
    return check.interrupted || check.uncovered != 0 ? std::vector<TTicket> {} : known;
}

// The whole's search seeded with a known wheel (complemented when the inverted matrix is
// searched); the known wheel unless the search found a smaller one. It is the best from the start,
// and one as small as the bound or the target needs no search.
std::vector<TTicket> BeatenKnown(const TMatrixParams& wheel, const TGenerateOptions& options,
    TGenerateCall& call, TClock::time_point deadline, std::vector<TTicket> known)
{
    if (options.progress)
        options.progress({ .best = known.size(),
            .elapsed = std::chrono::duration<double>(TClock::now() - call.origin).count() });
    if (AtTheBound(known, wheel) || known.size() <= options.target || options.stop.stop_requested())
        return known;
    TProgressReporter reporter(options, call);
    const TMatrixParams searched = SearchedQuadruple(wheel);
    const TPhases phases { options, call, reporter, deadline };
    // Complements map the quadruple's tickets to the searched one's, as they map them back.
    const std::vector<TTicket> found
        = SearchedWhole(searched, phases, QuadrupleTickets(searched, wheel, known));
    return found.empty() || found.size() >= known.size() ? known
                                                         : QuadrupleTickets(wheel, searched, found);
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
    // Counted in 128 bits, bytes per draw times draws: C(128, 64) of them would wrap any less.
    const TUInt128 draws = Binomial(wheel.V, wheel.M);
    const std::uint64_t perDraw = TWheelSearch::BytesFor(1);
    if (draws > MaxStructureBytes / perDraw) {
        const TUInt128 mebibytes
            = draws > TUInt128(1) << 120 ? (draws >> 20) * perDraw : draws * perDraw >> 20;
        return "C(" + std::to_string(wheel.V) + "," + std::to_string(wheel.M)
            + ") = " + FormatCountGrouped(draws) + " sorteios: a busca precisaria de "
            + FormatCountGrouped(mebibytes) + " MiB de memória, mais que 1 GiB.";
    }
    return std::nullopt;
}

TGenerateResult GenerateWheel(const TMatrixParams& wheel, const TGenerateOptions& options)
{
    TGenerateCall call { .origin = TClock::now() };
    const auto seconds = std::chrono::duration<double>(std::min(options.seconds, 1e9));
    const auto deadline = call.origin + std::chrono::duration_cast<TClock::duration>(seconds);
    std::vector<TTicket> known = options.known.empty() || AnyTicketCovers(wheel)
        ? std::vector<TTicket> {}
        : CheckedKnown(wheel, options);
    if (known.empty())
        return Generated(wheel, options, call, deadline);
    // The search replaces the known wheel only by a smaller one: the same size is the same wheel.
    const std::size_t knownSize = known.size();
    TGenerateResult result = Finished(
        wheel, options, call, BeatenKnown(wheel, options, call, deadline, std::move(known)));
    result.fromKnown = !result.tickets.empty() && result.tickets.size() == knownSize;
    return result;
}
