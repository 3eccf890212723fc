// SPDX-License-Identifier: MIT
#include "support/tickets.h"
#include "wheels/combinations.h"
#include "wheels/ticket.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Complement, GivesTheNumbersOfOneToVTheTicketLacks)
{
    EXPECT_EQ(Complement(Ticket({ 1, 2, 3 }), 7), Ticket({ 4, 5, 6, 7 }));
    EXPECT_EQ(Complement(Ticket({ 2, 64, 65, 127 }), 128).Count(), 124);
    EXPECT_EQ(Complement(Complement(Ticket({ 5, 70 }), 100), 100), Ticket({ 5, 70 }));
}

TEST(FormatTicket, JoinsTwoDigitNumbersInAscendingOrder)
{
    EXPECT_EQ(FormatTicket(Ticket({ 7, 1, 4 })), "01-04-07");
    EXPECT_EQ(FormatTicket(Ticket({ 64, 65, 100, 128 })), "64-65-100-128");
}

TEST(ByNumbers, ComparesTheSortedNumbersOneByOne)
{
    // Numbers past 99 sort as numbers, not as their digits; a list that begins another comes first.
    std::vector<TTicket> tickets { Ticket({ 1, 11 }), Ticket({ 1, 2, 100 }), Ticket({ 1, 2 }),
        Ticket({ 70, 128 }), Ticket({ 2, 3 }), Ticket({ 1, 2, 3 }) };
    std::sort(tickets.begin(), tickets.end(), ByNumbers);
    const std::vector<TTicket> expected { Ticket({ 1, 2 }), Ticket({ 1, 2, 3 }),
        Ticket({ 1, 2, 100 }), Ticket({ 1, 11 }), Ticket({ 2, 3 }), Ticket({ 70, 128 }) };
    EXPECT_EQ(tickets, expected);
    EXPECT_FALSE(ByNumbers(Ticket({ 5, 6 }), Ticket({ 5, 6 })));
}

TEST(TicketSets, StepAndMoveAcrossBothWords)
{
    const TTicket set = Ticket({ 3, 64, 65, 128 });
    EXPECT_EQ(SetSize(set), 4);
    EXPECT_EQ(LowestPosition(set), 2);
    EXPECT_EQ(WithoutLowest(WithoutLowest(set)), Ticket({ 65, 128 }));
    EXPECT_EQ(NthPosition(set, 2), 64);
    EXPECT_EQ(MovedUp(Ticket({ 1, 63, 64 }), 2), Ticket({ 3, 65, 66 }));
    EXPECT_EQ(AllNumbers(66), Complement(TTicket {}, 66));
    EXPECT_EQ(SetSize(AllNumbers(128)), 128);
}

// The colex step against the stepping by members, then across from one word to the other.
TEST(NextColexSet, FollowsTheColexOrderOfCombinations)
{
    constexpr int r = 3;
    int members[r] = { 0, 1, 2 };
    TTicket set = Ticket({ 1, 2, 3 });
    while (NextColexCombination(members, r, 9)) {
        set = NextColexSet(set);
        EXPECT_EQ(set, Ticket({ members[0] + 1, members[1] + 1, members[2] + 1 }));
    }
    EXPECT_EQ(NextColexSet(Ticket({ 62, 63, 64 })), Ticket({ 1, 2, 65 }));
    EXPECT_EQ(NextColexSet(Ticket({ 64 })), Ticket({ 65 }));
    EXPECT_EQ(NextColexSet(Ticket({ 1, 65, 128 })), Ticket({ 2, 65, 128 }));
}

} // namespace
