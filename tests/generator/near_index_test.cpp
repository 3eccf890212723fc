// SPDX-License-Identifier: MIT
#include "generator/near_index.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

// As tickets come, go, move and change, a draw's lookups find each ticket once for every T − 1
// of the draw's numbers it holds (once for a hole's near tickets), over the sets' high word too.
TEST(TNearIndex, FindsTheTicketsHoldingTMinusOneOfADraw)
{
    const TMatrixParams wheel { 70, 6, 3, 4 };
    ASSERT_TRUE(TNearIndex::Fits(wheel));
    TNearIndex index(wheel);
    std::mt19937_64 random(7);
    std::vector<TTicket> tickets;
    auto Add = [&] {
        tickets.push_back(RandomSubset(AllNumbers(wheel.V), wheel.K, random));
        index.Add(tickets.back(), static_cast<std::uint32_t>(tickets.size() - 1));
    };
    for (int i = 0; i < 30; ++i)
        Add();
    for (int op = 0; op < 300; ++op) {
        const auto place = static_cast<std::uint32_t>(random() % tickets.size());
        if (op % 3 == 0) {
            const auto last = static_cast<std::uint32_t>(tickets.size() - 1);
            index.Remove(tickets[place], place);
            if (place != last)
                index.Move(tickets[last], last, place);
            tickets[place] = tickets.back();
            tickets.pop_back();
            Add();
        } else {
            const TTicket ticket = tickets[place];
            const int out = NthPosition(ticket, random() % wheel.K);
            const int in
                = NthPosition(AllNumbers(wheel.V) & ~ticket, random() % (wheel.V - wheel.K));
            index.Swap(ticket, place, out, in);
            tickets[place] = (ticket & ~TTicket::Of(out)) | TTicket::Of(in);
        }
        const TTicket draw = RandomSubset(AllNumbers(wheel.V), wheel.M, random);
        std::map<std::uint32_t, int> found;
        index.ForEachNear(draw, [&found](std::uint32_t near) { ++found[near]; });
        for (std::uint32_t i = 0; i < tickets.size(); ++i) {
            SCOPED_TRACE(op);
            const auto expected
                = static_cast<int>(Binomial(SetSize(tickets[i] & draw), wheel.T - 1));
            EXPECT_EQ(found.contains(i) ? found[i] : 0, expected);
        }
    }
    EXPECT_TRUE(index.Lists(tickets));
}

} // namespace
