// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "support/tickets.h"

#include <gtest/gtest.h>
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

} // namespace
