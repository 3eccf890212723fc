// SPDX-License-Identifier: MIT
#include "calculator/coverage.h"
#include "tickets.h"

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

TEST(CheckCoverage, StopsWhenAsked)
{
    std::stop_source stop;
    stop.request_stop();
    const TCoverageReport report = CheckCoverage(Fano, 7, 2, 2, { .stop = stop.get_token() });
    EXPECT_TRUE(report.interrupted);
    EXPECT_LT(report.checked, report.draws);
}

TEST(Binomial, IsExactUpTo128)
{
    EXPECT_EQ(FormatCount(Binomial(25, 15)), "3268760");
    EXPECT_EQ(FormatCount(Binomial(100, 20)), "535983370403809682970");
    EXPECT_EQ(FormatCount(Binomial(128, 64)), "23951146041928082866135587776380551750");
    EXPECT_EQ(FormatCount(Binomial(7, 0)), "1");
    EXPECT_EQ(FormatCount(Binomial(7, 8)), "0");
}

TEST(FormatCountGrouped, GroupsByThreesWithDots)
{
    EXPECT_EQ(FormatCountGrouped(0), "0");
    EXPECT_EQ(FormatCountGrouped(999), "999");
    EXPECT_EQ(FormatCountGrouped(1000), "1.000");
    EXPECT_EQ(FormatCountGrouped(3268760), "3.268.760");
    EXPECT_EQ(FormatCountGrouped(Binomial(128, 64)),
        "23.951.146.041.928.082.866.135.587.776.380.551.750");
}

} // namespace
