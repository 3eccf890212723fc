// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/cyclic_search.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(CyclicShapes, CycleAllButAtMostTwoNumbers)
{
    const std::vector<TCyclicShape> shapes = CyclicShapes(22);
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes.front().length, 22); // the longest first
    for (const TCyclicShape& shape : shapes) {
        EXPECT_GE(shape.length, 3);
        EXPECT_LE(shape.length * shape.cycles, 22);
        EXPECT_GE(shape.length * shape.cycles, 20);
        EXPECT_LE(shape.cycles, 3);
    }
    // The shape of the Steiner system S(3, 6, 22): three cycles of seven and one number alone.
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
        [](const TCyclicShape& shape) { return shape.length == 7 && shape.cycles == 3; }));
}

struct TSymmetricDesign {
    TMatrixParams wheel;
    TCyclicShape shape;
    std::size_t orbits;
    std::size_t tickets;
};

class TOrbitSearchFinds : public testing::TestWithParam<TSymmetricDesign> { };

// Down to the known number of orbits, within a fixed budget of steps, and checked by the verifier.
TEST_P(TOrbitSearchFinds, TheDesignWithItsSymmetry)
{
    const TSymmetricDesign design = GetParam();
    const TDrawIndex draws(design.wheel.V, design.wheel.M);
    TOrbitSearch search(design.wheel, draws, design.shape, 1);
    search.Start(3 * design.tickets);
    for (int step = 0; step < 200'000 && !(search.Covered() && search.Orbits() == design.orbits);
         ++step) {
        if (search.Covered())
            search.Shrink();
        else
            search.Step();
    }
    ASSERT_TRUE(search.Covered());
    ASSERT_EQ(search.Orbits(), design.orbits);
    const std::vector<TTicket> tickets = search.Tickets();
    ASSERT_EQ(tickets.size(), design.tickets);
    EXPECT_EQ(CheckCoverage(tickets, design.wheel.V, design.wheel.T, design.wheel.M).uncovered, 0u);
}

INSTANTIATE_TEST_SUITE_P(Designs, TOrbitSearchFinds,
    testing::Values(
        // The projective plane of order three: one orbit of 13 lines under x → x + 1 mod 13.
        TSymmetricDesign { { 13, 4, 2, 2 }, { .length = 13, .cycles = 1 }, 1, 13 },
        // The Steiner system S(3, 6, 22): 11 orbits under three cycles of seven.
        TSymmetricDesign { { 22, 6, 3, 3 }, { .length = 7, .cycles = 3 }, 11, 77 }));

} // namespace
