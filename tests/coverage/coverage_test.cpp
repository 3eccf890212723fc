// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "support/tickets.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The Fano plane: seven lines of three points, every pair of points on exactly one line.
const std::vector<TTicket> Fano = { Ticket({ 1, 2, 3 }), Ticket({ 1, 4, 5 }), Ticket({ 1, 6, 7 }),
    Ticket({ 2, 4, 6 }), Ticket({ 2, 5, 7 }), Ticket({ 3, 4, 7 }), Ticket({ 3, 5, 6 }) };

TEST(CheckCoverage, ConfirmsTheFanoPlaneAndItsComplement)
{
    const TCoverageReport plane = CheckCoverage(Fano, 7, 2, 2);
    EXPECT_EQ(plane.draws, 21u);
    EXPECT_EQ(plane.checked, 21u);
    EXPECT_EQ(plane.uncovered, 0u);
    EXPECT_TRUE(plane.firstUncovered.empty());
    EXPECT_FALSE(plane.interrupted);

    // Complemented, the plane is a C(7, 4, 4, 5) wheel: the inverted quadruple of 7-3-2-2.
    std::vector<TTicket> complement;
    for (const TTicket& line : Fano)
        complement.push_back(Complement(line, 7));
    const TCoverageReport inverted = CheckCoverage(complement, 7, 4, 5);
    EXPECT_EQ(inverted.draws, 21u);
    EXPECT_EQ(inverted.uncovered, 0u);
}

TEST(CheckCoverage, FindsTheHoleOfAMissingLine)
{
    const std::vector<TTicket> sixLines(Fano.begin(), Fano.end() - 1); // without {3, 5, 6}
    const TCoverageReport report = CheckCoverage(sixLines, 7, 2, 2);
    EXPECT_EQ(report.uncovered, 3u);
    EXPECT_EQ(report.firstUncovered,
        (std::vector<TTicket> { Ticket({ 3, 5 }), Ticket({ 3, 6 }), Ticket({ 5, 6 }) }));
}

TEST(CheckCoverage, ShowsTheSameFirstHolesWhateverTheThreads)
{
    // One ticket in 1..20 covers few of the 4-number draws: many holes, spread over all tasks.
    const std::vector<TTicket> one = { Ticket({ 1, 2, 3, 4, 5 }) };
    const TCoverageReport single = CheckCoverage(one, 20, 2, 4, { .threads = 1 });
    const TCoverageReport shared = CheckCoverage(one, 20, 2, 4, { .threads = 2 });
    EXPECT_EQ(single.draws, 4845u);
    EXPECT_EQ(single.uncovered, shared.uncovered);
    EXPECT_EQ(single.firstUncovered, shared.firstUncovered);
    ASSERT_EQ(single.firstUncovered.size(), MaxUncoveredShown);
    EXPECT_EQ(single.firstUncovered.front(), Ticket({ 1, 6, 7, 8 }));
    EXPECT_EQ(single.firstUncovered.back(), Ticket({ 1, 6, 7, 17 }));
}

TEST(CheckCoverage, HandlesNumbersBeyondSixtyFour)
{
    // Every draw of one number from 1..100 is in one of two halves.
    TTicket low, high;
    for (int n = 1; n <= 50; ++n) {
        low.Add(n);
        high.Add(n + 50);
    }
    EXPECT_EQ(CheckCoverage(std::vector { low, high }, 100, 1, 1).uncovered, 0u);
    const TCoverageReport holes = CheckCoverage(std::vector { low }, 100, 1, 1);
    EXPECT_EQ(holes.uncovered, 50u);
    EXPECT_EQ(holes.firstUncovered.front(), Ticket({ 51 }));
}

// Small wheels with known answers, which every method, bit count and thread count must give.
struct TKnownWheel {
    const char* name;
    std::vector<TTicket> tickets;
    int V, T, M;
    unsigned draws, uncovered;
    std::vector<TTicket> firstUncovered;
};

std::vector<TKnownWheel> KnownWheels()
{
    const std::vector<TTicket> lotto
        = { Ticket({ 1, 2, 3, 4, 5, 6 }), Ticket({ 1, 2, 7, 8, 9, 10 }),
              Ticket({ 3, 4, 7, 8, 11, 12 }), Ticket({ 5, 6, 9, 10, 11, 12 }) };
    TTicket low;
    for (int n = 1; n <= 35; ++n)
        low.Add(n);
    TTicket high = Complement(low, 70);
    return {
        { "a covering: the Fano plane", Fano, 7, 2, 2, 21, 0, {} },
        { "a lotto wheel, 3 if 6", lotto, 12, 3, 6, 924, 0, {} },
        { "the same wheel with holes, 3 if 4", lotto, 12, 3, 4, 495, 51,
            { Ticket({ 1, 2, 11, 12 }), Ticket({ 1, 3, 9, 11 }), Ticket({ 1, 3, 9, 12 }),
                Ticket({ 1, 3, 10, 11 }), Ticket({ 1, 3, 10, 12 }), Ticket({ 1, 4, 9, 11 }),
                Ticket({ 1, 4, 9, 12 }), Ticket({ 1, 4, 10, 11 }), Ticket({ 1, 4, 10, 12 }),
                Ticket({ 1, 5, 7, 11 }) } },
        { "T = 0 covers every draw", { Ticket({ 1 }) }, 7, 0, 3, 35, 0, {} },
        { "no ticket covers a thing", {}, 7, 0, 6, 7, 7,
            { Ticket({ 1, 2, 3, 4, 5, 6 }), Ticket({ 1, 2, 3, 4, 5, 7 }),
                Ticket({ 1, 2, 3, 4, 6, 7 }), Ticket({ 1, 2, 3, 5, 6, 7 }),
                Ticket({ 1, 2, 4, 5, 6, 7 }), Ticket({ 1, 3, 4, 5, 6, 7 }),
                Ticket({ 2, 3, 4, 5, 6, 7 }) } },
        { "T above M", Fano, 7, 3, 2, 21, 21,
            { Ticket({ 1, 2 }), Ticket({ 1, 3 }), Ticket({ 1, 4 }), Ticket({ 1, 5 }),
                Ticket({ 1, 6 }), Ticket({ 1, 7 }), Ticket({ 2, 3 }), Ticket({ 2, 4 }),
                Ticket({ 2, 5 }), Ticket({ 2, 6 }) } },
        { "M = V: one draw", Fano, 7, 3, 7, 1, 0, {} },
        { "M = V without the guarantee", { Ticket({ 1, 2 }) }, 7, 3, 7, 1, 1,
            { Ticket({ 1, 2, 3, 4, 5, 6, 7 }) } },
        { "M = 1", { Ticket({ 2, 5 }) }, 6, 1, 1, 6, 4,
            { Ticket({ 1 }), Ticket({ 3 }), Ticket({ 4 }), Ticket({ 6 }) } },
        { "numbers beyond 64, halves", { low, high }, 70, 2, 3, 54740, 0, {} },
        { "numbers beyond 64, one half", { low }, 70, 2, 3, 54740, 27370,
            { Ticket({ 1, 36, 37 }), Ticket({ 1, 36, 38 }), Ticket({ 1, 36, 39 }),
                Ticket({ 1, 36, 40 }), Ticket({ 1, 36, 41 }), Ticket({ 1, 36, 42 }),
                Ticket({ 1, 36, 43 }), Ticket({ 1, 36, 44 }), Ticket({ 1, 36, 45 }),
                Ticket({ 1, 36, 46 }) } },
    };
}

TEST(CheckCoverage, EveryMethodGivesTheKnownAnswer)
{
    for (const TKnownWheel& wheel : KnownWheels())
        for (TCoverageMethod method :
            { TCoverageMethod::Scan, TCoverageMethod::Table, TCoverageMethod::Bitmap })
            for (unsigned threads : { 1u, 2u }) {
                SCOPED_TRACE(::testing::Message()
                    << wheel.name << ", method " << static_cast<int>(method) << ", threads "
                    << threads);
                const TCoverageReport report = CheckCoverage(wheel.tickets, wheel.V, wheel.T,
                    wheel.M, { .threads = threads, .method = method });
                EXPECT_EQ(report.draws, wheel.draws);
                EXPECT_EQ(report.checked, wheel.draws);
                EXPECT_EQ(report.uncovered, wheel.uncovered);
                EXPECT_EQ(report.firstUncovered, wheel.firstUncovered);
                EXPECT_FALSE(report.interrupted);
            }
}

TEST(CheckCoverage, CountsBitsAlikeWithAndWithoutTheProcessorInstruction)
{
    const std::vector<TTicket> one = { Ticket({ 1, 2, 3, 4, 5 }) };
    for (TCoverageMethod method :
        { TCoverageMethod::Scan, TCoverageMethod::Table, TCoverageMethod::Bitmap }) {
        SCOPED_TRACE(static_cast<int>(method));
        const TCoverageReport hardware
            = CheckCoverage(one, 20, 2, 4, { .method = method, .popcount = TPopcount::Hardware });
        const TCoverageReport portable
            = CheckCoverage(one, 20, 2, 4, { .method = method, .popcount = TPopcount::Portable });
        EXPECT_EQ(hardware.hardwarePopcount, HardwarePopcountAvailable());
        EXPECT_FALSE(portable.hardwarePopcount);
        EXPECT_EQ(hardware.uncovered, 3640u);
        EXPECT_EQ(portable.uncovered, 3640u);
        EXPECT_EQ(hardware.firstUncovered, portable.firstUncovered);
    }
}

TEST(CheckCoverage, StopsWhenAsked)
{
    std::stop_source stop;
    stop.request_stop();
    const TCoverageReport report = CheckCoverage(Fano, 7, 2, 2, { .stop = stop.get_token() });
    EXPECT_TRUE(report.interrupted);
    EXPECT_LT(report.checked, report.draws);
}

TEST(CheckCoverage, StopsMidwayWhenAsked)
{
    // 155 million draws, nearly all holes: every method is stopped from its first progress in
    // the draws, past its table.
    const std::vector<TTicket> one = { Ticket({ 1, 2, 3, 4, 5 }) };
    for (TCoverageMethod method :
        { TCoverageMethod::Scan, TCoverageMethod::Table, TCoverageMethod::Bitmap }) {
        SCOPED_TRACE(static_cast<int>(method));
        std::stop_source stop;
        const TCoverageReport report = CheckCoverage(one, 30, 5, 15,
            { .threads = 2,
                .stop = stop.get_token(),
                .progress =
                    [&stop](const TCoverageProgress& progress) {
                        if (progress.checked > 0)
                            stop.request_stop();
                    },
                .method = method });
        EXPECT_TRUE(report.interrupted);
        EXPECT_GT(report.checked, 0u);
        EXPECT_LT(report.checked, report.draws);
    }
}

// The answer the slow way: every draw, as numbers in lexicographic order, against every ticket.
struct TBruteForce {
    unsigned checked = 0, uncovered = 0;
    std::vector<TTicket> firstUncovered;
};

void AddDraws(const std::vector<TTicket>& tickets, int V, int T, int M, int from, TTicket draw,
    TBruteForce& answer)
{
    if (M == 0) {
        ++answer.checked;
        for (const TTicket& ticket : tickets) {
            int shared = 0;
            for (int n = 1; n <= V; ++n)
                shared += ticket.Has(n) && draw.Has(n);
            if (shared >= T)
                return;
        }
        ++answer.uncovered;
        if (answer.firstUncovered.size() < MaxUncoveredShown)
            answer.firstUncovered.push_back(draw);
        return;
    }
    for (int n = from; n <= V - M + 1; ++n) {
        TTicket longer = draw;
        longer.Add(n);
        AddDraws(tickets, V, T, M - 1, n + 1, longer, answer);
    }
}

TBruteForce BruteForce(const std::vector<TTicket>& tickets, int V, int T, int M)
{
    TBruteForce answer;
    AddDraws(tickets, V, T, M, 1, {}, answer);
    return answer;
}

TTicket RandomTicket(int V, int K, std::mt19937& random)
{
    TTicket ticket;
    while (ticket.Count() < K)
        ticket.Add(std::uniform_int_distribution(1, V)(random));
    return ticket;
}

// Every method, with and without the processor's bit count, on one and two threads.
void ExpectEveryWayAgrees(const std::vector<TTicket>& tickets, int V, int T, int M)
{
    const TBruteForce expected = BruteForce(tickets, V, T, M);
    std::vector<TPopcount> popcounts = { TPopcount::Portable };
    if (HardwarePopcountAvailable())
        popcounts.push_back(TPopcount::Hardware);
    for (TCoverageMethod method :
        { TCoverageMethod::Scan, TCoverageMethod::Table, TCoverageMethod::Bitmap })
        for (TPopcount popcount : popcounts)
            for (unsigned threads : { 1u, 2u }) {
                SCOPED_TRACE(::testing::Message()
                    << "method " << static_cast<int>(method) << ", popcount "
                    << static_cast<int>(popcount) << ", threads " << threads);
                const TCoverageReport report = CheckCoverage(tickets, V, T, M,
                    { .threads = threads, .method = method, .popcount = popcount });
                EXPECT_EQ(report.checked, expected.checked);
                EXPECT_EQ(report.uncovered, expected.uncovered);
                EXPECT_EQ(report.firstUncovered, expected.firstUncovered);
                EXPECT_FALSE(report.interrupted);
            }
}

TEST(CheckCoverage, AgreesWithTheBruteForceOnRandomSmallWheels)
{
    std::mt19937 random(20261215);
    const auto between
        = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 150; ++round) {
        const int V = between(2, 14), K = between(1, V - 1), M = between(1, V);
        // T = 0 and T above M or K are settled before any draw; the rest walk the draws.
        const int T = between(0, 8) == 0 ? between(0, V) : between(1, std::min(K, M));
        std::vector<TTicket> tickets(static_cast<std::size_t>(between(0, 12)));
        for (TTicket& ticket : tickets)
            ticket = RandomTicket(V, K, random);
        if (!tickets.empty() && between(0, 4) == 0) // a short ticket, which covers nothing
            tickets[static_cast<std::size_t>(between(0, int(tickets.size()) - 1))]
                = RandomTicket(V, between(0, std::max(0, T - 1)), random);
        SCOPED_TRACE(::testing::Message()
            << "round " << round << ": V " << V << ", K " << K << ", T " << T << ", M " << M << ", "
            << tickets.size() << " tickets");
        ExpectEveryWayAgrees(tickets, V, T, M);
    }
}

TEST(CheckCoverage, AgreesWithTheBruteForceBeyondSixtyFour)
{
    std::mt19937 random(70);
    for (const auto& [K, T, M] : { std::tuple { 30, 1, 2 }, std::tuple { 20, 2, 2 },
             std::tuple { 25, 2, 3 }, std::tuple { 40, 3, 3 } }) {
        SCOPED_TRACE(::testing::Message() << "K " << K << ", T " << T << ", M " << M);
        std::vector<TTicket> tickets(6);
        for (TTicket& ticket : tickets)
            ticket = RandomTicket(70, K, random);
        ExpectEveryWayAgrees(tickets, 70, T, M);
    }
}

TEST(CheckCoverage, RefusesImpossibleChecksWithAMessage)
{
    const struct {
        const char* name;
        std::vector<TTicket> tickets;
        int V, T, M;
        const char* message;
    } cases[] = {
        { "M above V", Fano, 7, 2, 8, "1 ≤ M ≤ V ≤ 128" },
        { "M = 0", Fano, 7, 0, 0, "1 ≤ M ≤ V ≤ 128" },
        { "V above 128", {}, 129, 2, 2, "1 ≤ M ≤ V ≤ 128" },
        { "T below 0", Fano, 7, -1, 2, "T ≥ 0" },
        { "a ticket beyond V", Fano, 6, 2, 2, "além de 6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CheckCoverage(c.tickets, c.V, c.T, c.M);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A failure in a checking or marking thread (here the progress callback, called from them)
// ends the check and comes out of CheckCoverage on the caller's thread, not std::terminate.
class CheckCoverageFailure : public ::testing::TestWithParam<TCoverageMethod> { };

TEST_P(CheckCoverageFailure, ComesBackFromAHelperThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    const auto progress = [caller](const TCoverageProgress&) {
        if (std::this_thread::get_id() != caller)
            throw std::runtime_error("progresso recusado");
        // Long enough that the helper is the next to report: the pulse reports 20 times a
        // second at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    };
    const std::vector<TTicket> one = { Ticket({ 1, 2, 3, 4, 5 }) };
    try {
        CheckCoverage(one, 30, 5, 15, { .threads = 2, .progress = progress, .method = GetParam() });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "progresso recusado");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, CheckCoverageFailure,
    ::testing::Values(TCoverageMethod::Scan, TCoverageMethod::Table, TCoverageMethod::Bitmap));

TEST(CheckCoverage, CountsTheTableInItsProgress)
{
    // 10,000 tickets of 15 numbers, each with 3003 sets of 10 to mark before the first draw.
    std::mt19937 random(10'000);
    std::vector<TTicket> tickets(10'000);
    for (TTicket& ticket : tickets)
        ticket = RandomTicket(25, 15, random);
    std::vector<TCoverageProgress> seen;
    const TCoverageReport report = CheckCoverage(tickets, 25, 11, 15,
        { .threads = 2,
            .progress = [&seen](const TCoverageProgress& progress) { seen.push_back(progress); },
            .method = TCoverageMethod::Table });
    EXPECT_FALSE(report.interrupted);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().checked, 0u);
    EXPECT_GT(seen.front().done, 0);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].done, seen[i - 1].done);
        EXPECT_GE(seen[i].checked, seen[i - 1].checked);
    }
    EXPECT_LE(seen.back().done, 1);
}

} // namespace
