// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/designs.h"
#include "generator/local_search.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Past 65,536 steps, so that a debug build recounts the kept counts at every power of two and
// at the first multiple of 65,536 (RecountDue); in any build, the holes the search counts are
// those the guarantee check finds.
TEST(TWheelSearch, LongRunKeepsItsCountsTrue)
{
    const TMatrixParams wheel { 10, 4, 3, 3 };
    const TDrawIndex draws(wheel.V, wheel.M);
    TWheelSearch search(wheel, draws, 3);
    ASSERT_TRUE(search.Start({}));
    ASSERT_TRUE(search.Covered());
    for (int steps = 0; steps <= 65'536;) {
        if (search.Covered()) {
            search.Shrink();
        } else {
            search.Step();
            ++steps;
        }
    }
    EXPECT_EQ(CheckCoverage(search.Tickets(), wheel.V, wheel.T, wheel.M).uncovered,
        search.UncoveredCount());
}

// With a step budget the greedy wheel looks at no more draws than that many steps may: one step
// is too few for C(40, 6, 4, 6), which it gives up, leaving holes.
TEST(TWheelSearch, AStepBudgetBoundsTheGreedyWheel)
{
    const TMatrixParams wheel { 40, 6, 4, 6 };
    const TDrawIndex draws(wheel.V, wheel.M);
    TWheelSearch search(wheel, draws, 1);
    EXPECT_FALSE(search.Start({ .steps = 1 }));
    EXPECT_GT(search.UncoveredCount(), 0u);
}

// A wheel complete before the scan of the draws ends is kept, even when growing its seed spent
// the step budget: S(3,5,26)'s blocks, each grown by a number, cover every draw of C(27,6,3,4).
TEST(TWheelSearch, ACompleteWheelOutlastsTheStepBudget)
{
    const TMatrixParams wheel { 27, 6, 3, 4 };
    const std::vector<TDesign>& designs = KnownDesigns();
    const auto design = std::find_if(designs.begin(), designs.end(),
        [](const TDesign& known) { return known.t == 3 && known.k == 5 && known.v == 26; });
    ASSERT_NE(design, designs.end());
    const TDrawIndex draws(wheel.V, wheel.M);
    TWheelSearch search(wheel, draws, 1);
    search.SeedGrown(design->blocks);
    EXPECT_TRUE(search.Start({ .steps = 1 }));
    EXPECT_EQ(search.UncoveredCount(), 0u);
}

} // namespace
