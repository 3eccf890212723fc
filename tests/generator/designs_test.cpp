// SPDX-License-Identifier: MIT
#include "coverage/coverage.h"
#include "generator/designs.h"
#include "generator/generator.h"
#include "wheels/combinations.h"
#include "wheels/counts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Name(const TDesign& design)
{
    return "S(" + std::to_string(design.t) + "," + std::to_string(design.k) + ","
        + std::to_string(design.v) + ")";
}

// Every block has k numbers of 1..v, and the t-sets of all the blocks are all the t-sets of 1..v,
// each once: counted here set by set, apart from the guarantee check.
TEST(KnownDesigns, AreSteinerSystems)
{
    for (const TDesign& design : KnownDesigns()) {
        SCOPED_TRACE(Name(design));
        std::vector<TTicket> subsets;
        for (const TTicket& block : design.blocks) {
            ASSERT_EQ(SetSize(block), design.k);
            ASSERT_TRUE((block & ~AllNumbers(design.v)).Empty());
            ForEachSubset(block, design.t, [&](TTicket subset) { subsets.push_back(subset); });
        }
        std::sort(subsets.begin(), subsets.end());
        EXPECT_EQ(std::adjacent_find(subsets.begin(), subsets.end()), subsets.end());
        EXPECT_EQ(TUInt128(subsets.size()), Binomial(design.v, design.t));
    }
}

// The planes over GF(4), GF(8) and GF(9) as well as the prime orders, cyclic systems, and the
// sublines of projective lines.
TEST(KnownDesigns, HoldTheGolayFamilyThePlanesAndTheCyclicSystems)
{
    const struct {
        int t, k, v;
        std::size_t blocks;
    } expected[] = { { 5, 8, 24, 759 }, { 4, 7, 23, 253 }, { 3, 6, 22, 77 }, { 2, 5, 21, 21 },
        { 5, 6, 12, 132 }, { 4, 5, 11, 66 }, { 5, 7, 28, 4680 }, { 4, 6, 27, 1170 },
        { 3, 5, 26, 260 }, { 2, 4, 25, 50 }, { 3, 4, 10, 30 }, { 3, 5, 17, 68 }, { 3, 6, 26, 130 },
        { 3, 4, 28, 819 }, { 3, 8, 50, 350 }, { 3, 5, 65, 4368 }, { 3, 9, 65, 520 },
        { 3, 4, 82, 22140 }, { 3, 10, 82, 738 }, { 3, 12, 122, 1342 }, { 3, 6, 126, 16275 },
        { 2, 8, 57, 57 }, { 2, 7, 49, 56 }, { 2, 3, 127, 2667 }, { 3, 4, 128, 85344 },
        { 2, 5, 21, 21 }, { 2, 4, 16, 20 }, { 2, 9, 73, 73 }, { 2, 10, 91, 91 }, { 2, 9, 81, 90 },
        { 2, 4, 37, 111 }, { 2, 4, 40, 130 }, { 2, 5, 41, 82 }, { 2, 5, 61, 183 },
        { 2, 6, 91, 273 }, { 2, 7, 91, 195 } };
    for (const auto& system : expected) {
        const auto& designs = KnownDesigns();
        EXPECT_TRUE(std::any_of(designs.begin(), designs.end(),
            [&system](const TDesign& design) {
                return design.t == system.t && design.k == system.k && design.v == system.v
                    && design.blocks.size() == system.blocks;
            }))
            << "S(" << system.t << "," << system.k << "," << system.v << ")";
    }
}

class DesignWheelTest : public testing::TestWithParam<std::pair<TMatrixParams, std::size_t>> { };

// Exact systems give their blocks; folded and padded ones keep the guarantee.
TEST_P(DesignWheelTest, KeepsTheGuarantee)
{
    const auto [wheel, size] = GetParam();
    const std::vector<TTicket> tickets = DesignWheel(wheel);
    EXPECT_EQ(tickets.size(), size);
    for (const TTicket& ticket : tickets) {
        EXPECT_EQ(ticket, ticket & AllNumbers(wheel.V));
        EXPECT_EQ(SetSize(ticket), wheel.K);
    }
    if (!tickets.empty()) {
        EXPECT_EQ(CheckCoverage(tickets, wheel.V, wheel.T, wheel.M).uncovered, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Quadruples, DesignWheelTest,
    testing::Values(std::pair { TMatrixParams { 22, 6, 3, 3 }, std::size_t(77) },
        std::pair { TMatrixParams { 24, 8, 5, 5 }, std::size_t(759) },
        std::pair { TMatrixParams { 12, 6, 5, 5 }, std::size_t(132) },
        std::pair { TMatrixParams { 21, 5, 2, 2 }, std::size_t(21) },
        std::pair { TMatrixParams { 22, 6, 3, 4 }, std::size_t(77) }, // a stronger guarantee
        std::pair { TMatrixParams { 21, 6, 3, 3 }, std::size_t(77) }, // folded from 22
        std::pair { TMatrixParams { 20, 7, 3, 3 }, std::size_t(77) }, // and filled up
        std::pair { TMatrixParams { 30, 3, 2, 2 }, std::size_t(155) }, // from 31 triples
        std::pair { TMatrixParams { 25, 5, 3, 3 }, std::size_t(260) }, // from S(3,5,26)
        std::pair { TMatrixParams { 17, 5, 3, 3 }, std::size_t(68) }, // sublines over GF(16)
        std::pair { TMatrixParams { 10, 2, 2, 2 }, std::size_t(0) })); // no design has k = 2

// A design at the bound needs no search at all; one folded onto fewer numbers starts it, even
// 27% above the bound: S(4,6,27) on 25 numbers, where a step's greedy wheel gives up.
TEST(GenerateWheel, StartsFromADesign)
{
    const TGenerateResult exact = GenerateWheel({ 22, 6, 3, 3 }, { .steps = 1, .seed = 1 });
    EXPECT_EQ(exact.tickets.size(), 77u);
    const TGenerateResult folded = GenerateWheel({ 21, 6, 3, 3 }, { .steps = 100, .seed = 1 });
    EXPECT_FALSE(folded.tickets.empty());
    EXPECT_LE(folded.tickets.size(), 77u);
    const TGenerateResult farther = GenerateWheel({ 25, 6, 4, 4 }, { .steps = 1, .seed = 1 });
    EXPECT_FALSE(farther.tickets.empty());
    EXPECT_LE(farther.tickets.size(), 1170u);
}

// The design holding t numbers of the most draws on part of the numbers, if it holds half of
// them: its blocks, as many as it has, none of more than K numbers.
struct TCoreCase {
    TMatrixParams wheel;
    std::size_t mostBlocks, blocks;
};

class DesignCoreTest : public testing::TestWithParam<TCoreCase> { };

TEST_P(DesignCoreTest, IsTheDesignOnMostOfTheNumbers)
{
    const auto& [wheel, mostBlocks, blocks] = GetParam();
    const std::vector<TTicket> core = DesignCore(wheel, mostBlocks);
    EXPECT_EQ(core.size(), blocks);
    for (const TTicket& block : core)
        EXPECT_LE(SetSize(block), wheel.K);
}

INSTANTIATE_TEST_SUITE_P(Quadruples, DesignCoreTest,
    testing::Values(
        // S(3,6,22) before S(3,6,26), which holds more draws with more blocks
        TCoreCase { { 27, 7, 3, 3 }, SIZE_MAX, 77 },
        // S(3,6,22) holds 86% of the draws; S(3,6,26) and S(3,5,26) all, with 130 and 260
        // blocks; below 77 blocks, S(3,5,17) is left
        TCoreCase { { 27, 6, 3, 4 }, SIZE_MAX, 77 }, TCoreCase { { 27, 6, 3, 4 }, 77, 68 },
        TCoreCase { { 24, 7, 4, 4 }, SIZE_MAX, 253 }, // S(4,7,23)
        TCoreCase { { 22, 6, 3, 3 }, SIZE_MAX, 0 }, // S(3,6,22) is the whole
        TCoreCase { { 18, 6, 4, 4 }, SIZE_MAX, 0 })); // S(4,5,11): a tenth

// A wheel on a few numbers more than a design grows from the design: 27-07-03-03 from S(3,6,22)
// (130 tickets in as many steps without it), and so does 27-06-03-04, which S(3,5,26) would hold
// whole but with 260 blocks (100 tickets from it); and so does 49-06-03-06 through it, its split
// into 22 and 27 numbers weighed at the core's start (193 tickets from 26 and 23 without). The
// last two now start from the orbit wheel of 27-06-03-04 (87 tickets, orbit_wheels.h), smaller
// than the core's; their bounds hold on either path.
struct TGrowthCase {
    TMatrixParams wheel;
    std::uint64_t steps;
    std::size_t mostTickets;
};

class GrowthTest : public testing::TestWithParam<TGrowthCase> { };

TEST_P(GrowthTest, GrowsFromADesignsCore)
{
    const auto& [wheel, steps, mostTickets] = GetParam();
    const TGenerateResult result = GenerateWheel(wheel, { .steps = steps, .seed = 1 });
    EXPECT_FALSE(result.tickets.empty());
    EXPECT_LE(result.tickets.size(), mostTickets);
}

INSTANTIATE_TEST_SUITE_P(Quadruples, GrowthTest,
    testing::Values(TGrowthCase { { 27, 7, 3, 3 }, 5000, 120 },
        TGrowthCase { { 27, 6, 3, 4 }, 2000, 98 }, TGrowthCase { { 49, 6, 3, 6 }, 500, 180 }));

} // namespace
