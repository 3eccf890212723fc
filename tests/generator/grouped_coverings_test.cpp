// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/grouped_coverings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Blocks of six numbers from 0..47, none twice, that the verifier finds to cover every 4-set: the
// five kinds together leave no way of meeting the groups out.
TEST(SixGroupsCovering, CoversEveryFourSet)
{
    const TGroupedCovering& covering = SixGroupsCovering();
    EXPECT_EQ(covering.blocks.size(), 14'778u);
    for (const TTicket& block : covering.blocks) {
        ASSERT_EQ(SetSize(block), covering.k);
        ASSERT_TRUE((block & ~AllNumbers(covering.v)).Empty());
    }
    std::vector<TTicket> sorted = covering.blocks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(CheckCoverage(covering.blocks, covering.v, covering.t, covering.t).uncovered, 0u);
}

} // namespace
