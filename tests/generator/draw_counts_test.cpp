// SPDX-License-Identifier: MIT
#include "generator/draw_counts.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The counts kept as tickets come, go and change agree with counts made from scratch, over
// numbers above 64 (the sets' high word) too.
TEST(TDrawCounts, KeptCountsAgreeWithARecount)
{
    const TMatrixParams wheel { 70, 5, 2, 3 };
    const TDrawIndex draws(wheel.V, wheel.M);
    THoleWeights weights(draws.Count());
    TDrawCounts counts(wheel, draws, weights);
    std::mt19937_64 random(5);
    std::vector<TTicket> tickets;
    auto Add = [&] {
        tickets.push_back(RandomSubset(AllNumbers(wheel.V), wheel.K, random));
        counts.Add(tickets.back());
    };
    for (int i = 0; i < 20; ++i)
        Add();
    for (int op = 0; op < 300; ++op) {
        const std::size_t index = random() % tickets.size();
        switch (op % 5) {
        case 0:
            counts.Remove(tickets, index);
            tickets[index] = tickets.back();
            tickets.pop_back();
            break;
        case 1:
            Add();
            break;
        case 2: // only the weights of holes change: no ticket's loss moves
            if (!counts.Uncovered().empty())
                weights.Raise(counts.Uncovered(), counts.Uncovered().front(), true);
            break;
        default: {
            const TTicket ticket = tickets[index];
            const int out = NthPosition(ticket, random() % wheel.K);
            const int in
                = NthPosition(AllNumbers(wheel.V) & ~ticket, random() % (wheel.V - wheel.K));
            counts.Swap(ticket, index, out, in);
            tickets[index] = (ticket & ~TTicket::Of(out)) | TTicket::Of(in);
        }
        }
        if (op % 10 == 9) {
            SCOPED_TRACE(op);
            ASSERT_TRUE(counts.CountsOf(tickets));
        }
    }
}

} // namespace
