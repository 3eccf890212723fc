// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/orbit_coverings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every developed covering has blocks of k numbers from 1..v, none repeated, and keeps its
// guarantee by the verifier's count; the base blocks are written in the field's own numbering,
// which this catches if it ever changes.
TEST(KnownCoverings, KeepTheirGuarantee)
{
    ASSERT_FALSE(KnownCoverings().empty());
    for (const TCovering& covering : KnownCoverings()) {
        SCOPED_TRACE("C(" + std::to_string(covering.v) + "," + std::to_string(covering.k) + ","
            + std::to_string(covering.t) + ")");
        for (const TTicket& block : covering.blocks) {
            ASSERT_EQ(SetSize(block), covering.k);
            ASSERT_TRUE((block & ~AllNumbers(covering.v)).Empty());
        }
        EXPECT_EQ(CheckCoverage(covering.blocks, covering.v, covering.t, covering.t).uncovered, 0u);
    }
}

} // namespace
