// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/planner.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct TPlannedCase {
    TMatrixParams wheel;
    std::size_t most; // what the rules give: exact where a design or trivial cell answers
    std::size_t least;
};

class PlannedWheelTest : public testing::TestWithParam<TPlannedCase> { };

// Every plan keeps the guarantee with tickets of K numbers over 1..V, none repeated.
TEST_P(PlannedWheelTest, KeepsTheGuaranteeWithinItsSize)
{
    const TPlannedCase& planned = GetParam();
    const TMatrixParams& wheel = planned.wheel;
    std::vector<TTicket> tickets = PlannedWheel(wheel);
    EXPECT_LE(tickets.size(), planned.most);
    EXPECT_GE(tickets.size(), planned.least);
    for (const TTicket& ticket : tickets) {
        EXPECT_EQ(ticket, ticket & AllNumbers(wheel.V));
        EXPECT_EQ(SetSize(ticket), wheel.K);
    }
    EXPECT_EQ(CheckCoverage(tickets, wheel.V, wheel.T, wheel.M).uncovered, 0u);
    std::sort(tickets.begin(), tickets.end());
    EXPECT_EQ(std::adjacent_find(tickets.begin(), tickets.end()), tickets.end());
}

INSTANTIATE_TEST_SUITE_P(Cells, PlannedWheelTest,
    testing::Values(TPlannedCase { { 22, 6, 3, 3 }, 77, 77 }, // S(3, 6, 22)
        TPlannedCase { { 13, 4, 2, 2 }, 13, 13 }, // the plane of order 3
        TPlannedCase { { 16, 4, 2, 2 }, 20, 20 }, // the affine plane over GF(4)
        TPlannedCase { { 41, 5, 2, 2 }, 82, 82 }, // cyclic
        TPlannedCase { { 30, 6, 1, 5 }, 5, 5 }, // tickets over the first 26 numbers
        TPlannedCase { { 10, 8, 4, 6 }, 1, 1 }, // any ticket shares 4 with any draw
        // Unions and added points: S(3, 6, 22) beside smaller coverings of the other five.
        TPlannedCase { { 27, 6, 3, 3 }, 219, 1 },
        TPlannedCase { { 27, 6, 3, 4 }, 219, 1 }, // the covering's stronger guarantee
        TPlannedCase { { 25, 5, 3, 3 }, 383, 1 },
        // Wheels developed from their orbits, whole or with numbers deleted, and as a part.
        TPlannedCase { { 48, 5, 3, 3 }, 1974, 1974 }, TPlannedCase { { 27, 6, 3, 4 }, 87, 87 },
        TPlannedCase { { 26, 6, 3, 4 }, 87, 1 },
        TPlannedCase { { 49, 6, 3, 6 }, 164, 1 }, // 77 + 87
        TPlannedCase { { 15, 6, 4, 4 }, 117, 117 }, // two points fixed beside GF(13)
        TPlannedCase { { 15, 5, 3, 3 }, 55, 55 }, // seven points fixed beside GF(8)
        TPlannedCase { { 25, 6, 4, 4 }, 1032, 1032 }, // orbits keeping the axes of GF(5)²
        // Six groups of GF(8), whole, with numbers deleted, and with a point added: 14,778 and
        // C(48, 5, 3)'s 1,974 on the new point.
        TPlannedCase { { 48, 6, 4, 4 }, 14778, 14778 }, TPlannedCase { { 45, 6, 4, 4 }, 14778, 1 },
        TPlannedCase { { 49, 6, 4, 4 }, 16752, 16752 },
        TPlannedCase { { 25, 15, 11, 15 }, 2705, 1 })); // through the inverted matrix

// Quadruples out of range, or that no ticket list covers, get no wheel rather than a fault.
TEST(PlannedWheel, RefusesWhatCannotBePlanned)
{
    for (const TMatrixParams& wheel : { TMatrixParams { 10, 3, 4, 4 },
             TMatrixParams { 129, 6, 3, 3 }, TMatrixParams { 10, 0, 0, 1 },
             TMatrixParams { 10, 11, 2, 2 }, TMatrixParams { 10, 3, -1, 2 },
             TMatrixParams { 10, 3, 2, 11 }, TMatrixParams { 10, 6, 5, 4 } })
        EXPECT_TRUE(PlannedWheel(wheel).empty()) << wheel.V << " " << wheel.K;
}

} // namespace
