// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/generator.h"
#include "generator/splits.h"
#include "support/tickets.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

// The wheel's tickets hold K numbers from 1..V each and every draw of M meets one in T or more.
void ExpectGuarantee(const std::vector<TTicket>& tickets, const TMatrixParams& wheel)
{
    ASSERT_FALSE(tickets.empty());
    for (const TTicket& ticket : tickets) {
        EXPECT_EQ(ticket.Count(), wheel.K);
        EXPECT_EQ(Complement(ticket, wheel.V).Count(), wheel.V - wheel.K); // nothing beyond V
    }
    EXPECT_EQ(CheckCoverage(tickets, wheel.V, wheel.T, wheel.M).uncovered, 0u);
}

TEST(GenerateWheel, ReachesKnownOptimaWithASeedAndAStepBudget)
{
    const struct {
        TMatrixParams wheel;
        std::size_t optimum;
    } cases[] = {
        { { 7, 3, 2, 2 }, 7 }, // the Fano plane
        { { 9, 3, 2, 2 }, 12 },
        { { 7, 4, 4, 5 }, 7 }, // the Fano plane's complement: searched as its inverted matrix
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatMatrix(c.wheel));
        const TGenerateResult result
            = GenerateWheel(c.wheel, { .steps = 5000, .seed = 1, .threads = 2 });
        EXPECT_EQ(result.tickets.size(), c.optimum);
        ExpectGuarantee(result.tickets, c.wheel);
        EXPECT_FALSE(result.interrupted);
    }
}

TEST(GenerateWheel, EveryWheelKeepsItsGuarantee)
{
    const TMatrixParams wheels[] = {
        { 13, 6, 3, 3 }, { 12, 5, 3, 4 }, // draws larger than the prize
        { 14, 9, 6, 9 }, // searched as 14-05-02-05
        { 10, 2, 1, 4 }, // prize of one number
        { 10, 8, 4, 6 }, // any ticket meets any draw in four: one ticket is enough
        { 9, 9, 3, 5 }, { 18, 5, 3, 5 }, // built from two coverings of nine numbers
    };
    for (const TMatrixParams& wheel : wheels) {
        SCOPED_TRACE(FormatMatrix(wheel));
        ASSERT_FALSE(GenerateRefusal(wheel));
        const TGenerateResult result = GenerateWheel(wheel, { .steps = 300, .seed = 7 });
        ExpectGuarantee(result.tickets, wheel);
    }
    EXPECT_EQ(GenerateWheel({ 10, 8, 4, 6 }, { .steps = 300 }).tickets.size(), 1u);
}

TEST(GenerateWheel, SameSeedAndStepsGiveTheSameWheel)
{
    const TGenerateOptions options { .steps = 400, .seed = 42, .threads = 2 };
    const TGenerateResult first = GenerateWheel({ 15, 5, 3, 3 }, options);
    const TGenerateResult second = GenerateWheel({ 15, 5, 3, 3 }, options);
    ExpectGuarantee(first.tickets, { 15, 5, 3, 3 });
    EXPECT_EQ(first.tickets, second.tickets);
}

TEST(GenerateWheel, StopsAtTheTarget)
{
    const TGenerateResult result = GenerateWheel({ 9, 3, 2, 2 }, { .seconds = 600, .target = 14 });
    EXPECT_LE(result.tickets.size(), 14u);
    EXPECT_TRUE(result.targetReached);
    ExpectGuarantee(result.tickets, { 9, 3, 2, 2 });
}

TEST(GenerateWheel, AStopKeepsTheBestWheelFound)
{
    // 18-05-03-05 is joined from two parts: stopped in the first, the second keeps its greedy
    // wheel.
    for (const TMatrixParams wheel :
        { TMatrixParams { 25, 5, 3, 3 }, TMatrixParams { 18, 5, 3, 5 } }) {
        SCOPED_TRACE(FormatMatrix(wheel));
        std::stop_source stop;
        std::jthread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stop.request_stop();
        });
        const TGenerateResult result
            = GenerateWheel(wheel, { .seconds = 600, .stop = stop.get_token() });
        EXPECT_TRUE(result.interrupted);
        EXPECT_FALSE(result.targetReached);
        ExpectGuarantee(result.tickets, wheel);
    }
}

// A stop before any wheel exists: the greedy one is finished with quick tickets when that is
// prompt, and otherwise none is returned, with what the greedy wheel left uncovered.
TEST(GenerateWheel, AStopBeforeTheFirstWheelFinishesTheGreedyOneWhenPrompt)
{
    std::stop_source stop;
    stop.request_stop();
    const TGenerateResult quick = GenerateWheel({ 25, 5, 3, 3 }, { .stop = stop.get_token() });
    EXPECT_TRUE(quick.interrupted);
    ExpectGuarantee(quick.tickets, { 25, 5, 3, 3 });

    // 15,890,700 draws, each quick ticket meeting 14,455: neither way of finishing is prompt.
    const TGenerateResult none
        = GenerateWheel({ 50, 6, 4, 6 }, { .threads = 1, .stop = stop.get_token() });
    EXPECT_TRUE(none.interrupted);
    EXPECT_TRUE(none.tickets.empty());
    EXPECT_FALSE(none.verifyFailed);
    EXPECT_GT(none.uncoveredLeft, 0u);
}

// Numbers past 64 live in the sets' high word; past 99 their texts no longer sort as numbers.
TEST(GenerateWheel, WheelsOverManyNumbersKeepTheirGuaranteeAndOrder)
{
    for (const TMatrixParams wheel :
        { TMatrixParams { 70, 3, 2, 2 }, TMatrixParams { 101, 3, 2, 2 } }) {
        SCOPED_TRACE(FormatMatrix(wheel));
        const TGenerateResult result = GenerateWheel(wheel, { .steps = 50, .seed = 3 });
        ExpectGuarantee(result.tickets, wheel);
        EXPECT_TRUE(std::is_sorted(result.tickets.begin(), result.tickets.end(), ByNumbers));
    }
}

// A search thread's failure (here a progress report that throws, as std::bad_alloc would from
// the structures) reaches the caller, after the other threads stopped, instead of terminating.
TEST(GenerateWheel, AnExceptionInASearchThreadReachesTheCaller)
{
    const auto started = std::chrono::steady_clock::now();
    const TGenerateOptions options { .seconds = 600,
        .threads = 2,
        .progress = [](const TGenerateProgress&) { throw std::bad_alloc(); } };
    EXPECT_THROW(GenerateWheel({ 25, 5, 3, 3 }, options), std::bad_alloc);

    TGenerateOptions failing = options;
    failing.progress = [](const TGenerateProgress&) { throw std::runtime_error("injected"); };
    try {
        GenerateWheel({ 25, 5, 3, 3 }, failing);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "injected");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

// Elapsed counts from the call, across a split's parts and the polishing pass after them. The
// polishing pass has the second half of the time and reports four times a second: three seconds
// leave it room to report on a shared machine that stalls the process now and then.
TEST(GenerateWheel, ProgressNeverRunsBackwards)
{
    std::vector<TGenerateProgress> reports;
    const auto keep
        = [&reports](const TGenerateProgress& progress) { reports.push_back(progress); };
    const TGenerateResult result
        = GenerateWheel({ 18, 5, 3, 5 }, { .seconds = 3, .progress = keep });
    ExpectGuarantee(result.tickets, { 18, 5, 3, 5 });
    ASSERT_GE(reports.size(), 2u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(reports[i].elapsed, reports[i - 1].elapsed);
    }
    EXPECT_GT(reports.back().elapsed, 1.5); // the polishing pass reported too
}

// Every phase keeps to the time and answers a stop, even where the greedy wheel alone would take
// far longer: loose bounds that catch a search running on, not a benchmark.
TEST(GenerateWheel, LargeQuadruplesKeepToTheTimeAndTheStop)
{
    const TMatrixParams wheel { 40, 6, 4, 6 };
    for (const bool stopped : { false, true }) {
        SCOPED_TRACE(stopped ? "stopped after 100 ms" : "0.3 s");
        std::stop_source stop;
        std::jthread stopper;
        if (stopped)
            stopper = std::jthread([&stop] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                stop.request_stop();
            });
        const auto started = std::chrono::steady_clock::now();
        const TGenerateResult result = GenerateWheel(
            wheel, { .seconds = stopped ? 600 : 0.3, .threads = 2, .stop = stop.get_token() });
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
        EXPECT_EQ(result.interrupted, stopped);
        EXPECT_FALSE(result.verifyFailed);
        if (result.tickets.empty())
            EXPECT_GT(result.uncoveredLeft, 0u);
        else
            ExpectGuarantee(result.tickets, wheel);
    }
}

// Every ticket of K numbers from 1..V: a wheel of every quadruple, and far from the smallest.
std::vector<TTicket> EveryTicket(int V, int K)
{
    std::vector<TTicket> tickets;
    for (TTicket ticket = AllNumbers(K); (ticket & ~AllNumbers(V)).Empty();
         ticket = NextColexSet(ticket))
        tickets.push_back(ticket);
    return tickets;
}

const std::vector<TTicket> FanoPlane
    = { Ticket({ 1, 2, 3 }), Ticket({ 1, 4, 5 }), Ticket({ 1, 6, 7 }), Ticket({ 2, 4, 6 }),
          Ticket({ 2, 5, 7 }), Ticket({ 3, 4, 7 }), Ticket({ 3, 5, 6 }) };

// A known wheel that nothing beats comes back as it is, reported as the best before anything
// else: at the bound or the target without a search, and whatever wheel it is after a stop.
TEST(GenerateWheel, AKnownWheelNothingBeatsIsTheAnswer)
{
    std::stop_source stopped;
    stopped.request_stop();
    const std::vector<TTicket> wide = EveryTicket(9, 3); // 84 tickets, the smallest has 12
    const struct {
        const char* name;
        TMatrixParams wheel;
        const std::vector<TTicket>& known;
        std::size_t target;
        std::stop_token stop;
    } cases[] = {
        { "at the bound", { 7, 3, 2, 2 }, FanoPlane, 0, {} },
        { "at the target", { 9, 3, 2, 2 }, wide, 84, {} },
        { "after a stop", { 9, 3, 2, 2 }, wide, 0, stopped.get_token() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> bests;
        const auto started = std::chrono::steady_clock::now();
        const TGenerateResult result = GenerateWheel(c.wheel,
            { .seconds = 600,
                .target = c.target,
                .stop = c.stop,
                .progress = [&bests](const TGenerateProgress& p) { bests.push_back(p.best); },
                .known = c.known });
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
        std::vector<TTicket> expected = c.known;
        std::sort(expected.begin(), expected.end(), ByNumbers);
        EXPECT_EQ(result.tickets, expected);
        EXPECT_EQ(result.targetReached, c.target != 0);
        ASSERT_FALSE(bests.empty());
        EXPECT_EQ(bests.front(), c.known.size());
    }
}

// A known wheel far from the smallest is beaten, also where the inverted matrix is searched and
// its tickets go in as their complements.
TEST(GenerateWheel, AKnownWheelIsBeatenWhenTheSearchCan)
{
    for (const TMatrixParams wheel : { TMatrixParams { 9, 3, 2, 2 }, TMatrixParams { 7, 4, 4, 5 },
             TMatrixParams { 13, 6, 3, 3 } }) {
        SCOPED_TRACE(FormatMatrix(wheel));
        const std::vector<TTicket> known = EveryTicket(wheel.V, wheel.K);
        const TGenerateResult result
            = GenerateWheel(wheel, { .steps = 2000, .seed = 1, .threads = 2, .known = known });
        ExpectGuarantee(result.tickets, wheel);
        EXPECT_LT(result.tickets.size(), known.size() / 2);
    }
}

// A known wheel that is no complete wheel of the quadruple is ignored: after a stop, the answer
// is the greedy wheel, never the bad one.
TEST(GenerateWheel, ABadKnownWheelIsIgnored)
{
    std::vector<TTicket> holed(FanoPlane.begin() + 1, FanoPlane.end());
    std::vector<TTicket> wideTicket = FanoPlane, pastV = FanoPlane;
    wideTicket.push_back(Ticket({ 1, 2, 4, 7 }));
    pastV.push_back(Ticket({ 1, 2, 8 }));
    std::stop_source stopped;
    stopped.request_stop();
    for (const auto& known : { holed, wideTicket, pastV }) {
        SCOPED_TRACE(known.size());
        const TGenerateResult result = GenerateWheel(
            { 7, 3, 2, 2 }, { .seed = 1, .stop = stopped.get_token(), .known = known });
        ExpectGuarantee(result.tickets, { 7, 3, 2, 2 });
        EXPECT_NE(result.tickets.size(), known.size());
    }
}

TEST(WheelSplits, EveryDrawKeepsTNumbersInOnePart)
{
    const std::vector<TWheelSplit> splits = WheelSplits({ 49, 6, 3, 6 });
    ASSERT_FALSE(splits.empty());
    for (const TWheelSplit& split : splits) {
        SCOPED_TRACE(FormatMatrix(split.first) + " + " + FormatMatrix(split.second));
        EXPECT_EQ(split.first.V + split.second.V, 49);
        EXPECT_EQ(split.first.M + split.second.M, 6 + 1); // fewer than m1 in one: m2 in the other
        for (const TMatrixParams& part : { split.first, split.second }) {
            EXPECT_EQ(CheckMatrixParams(part), mcAccepted);
            EXPECT_EQ(part.K, 6);
            EXPECT_EQ(part.T, 3);
            EXPECT_GT(part.V, part.K);
        }
    }
    const auto record = std::find_if(splits.begin(), splits.end(), [](const TWheelSplit& split) {
        return split.first == TMatrixParams { 22, 6, 3, 3 };
    });
    ASSERT_NE(record, splits.end());
    EXPECT_EQ(record->second, (TMatrixParams { 27, 6, 3, 4 }));

    EXPECT_TRUE(WheelSplits({ 25, 5, 3, 3 })
                    .empty()); // a covering: T numbers split in two leave fewer than T in each part
    EXPECT_TRUE(WheelSplits({ 25, 15, 11, 15 }).empty());
}

TEST(GenerateRefusal, NamesWhatCannotBeGenerated)
{
    const struct {
        TMatrixParams wheel;
        const char* message;
    } cases[] = {
        { { 10, 12, 2, 5 }, "V nao pode ser menor que: K,T ou M" },
        { { 129, 6, 3, 3 }, "V não pode passar de 128." },
        { { 10, 0, 0, 5 }, "K e M precisam ser pelo menos 1, e T não pode ser negativo." },
        { { 60, 6, 4, 10 },
            "C(60,10) = 75.394.027.566 sorteios: a busca precisaria de 1.438.026 MiB de memória, "
            "mais que 1 GiB." },
        // The memory counted in 128 bits: bytes for so many draws would wrap a narrower count.
        { { 128, 64, 10, 64 },
            "C(128,64) = 23.951.146.041.928.082.866.135.587.776.380.551.750 sorteios: a busca "
            "precisaria de 456.831.856.573.640.496.561.729.198.005.300 MiB de memória, mais que "
            "1 GiB." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatMatrix(c.wheel));
        EXPECT_EQ(GenerateRefusal(c.wheel), c.message);
    }
    EXPECT_EQ(GenerateRefusal({ 49, 6, 3, 6 }), std::nullopt);
}

} // namespace
