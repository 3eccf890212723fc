// SPDX-License-Identifier: MIT
#include "support/tickets.h"
#include "wheels/draw_result.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ParseDrawLine, ReadsTheDrawOrSaysWhatIsWrong)
{
    EXPECT_EQ(std::get<std::vector<int>>(ParseDrawLine("58 04-12,00;7 # concurso 2750")),
        (std::vector { 0, 4, 7, 12, 58 }));
    for (const char* blank : { "", "  ", "# concurso 2750" })
        EXPECT_TRUE(std::holds_alternative<TBlankLine>(ParseDrawLine(blank)));
    const struct {
        const char* line;
        const char* error;
    } rows[] = {
        { "4 x", "número inválido: 'x'" },
        { "4 1000", "número inválido: '1000'" },
        { "4 \x80\x81", "número inválido: '\\x80\\x81'" },
        { "4 12 04", "número repetido no sorteio: 04" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::get<std::string>(ParseDrawLine(row.line)), row.error) << row.line;
}

TEST(DrawResult, CountsEachTicketsHitsWithOrWithoutThePlayersNumbers)
{
    const std::vector tickets { Ticket({ 1, 2, 3 }), Ticket({ 1, 4, 5 }), Ticket({ 2, 4, 6 }),
        Ticket({ 3, 5, 6 }) };
    // The player's 05 11 17 23 29 60: the draw's 11, 17 and 60 are positions 2, 3 and 6; its
    // 04 and 59 are not among them.
    const std::vector dezenas { 5, 11, 17, 23, 29, 60 };
    const TTicket drawn = DrawnPositions(std::vector { 4, 11, 17, 59, 60 }, dezenas, 6);
    EXPECT_EQ(drawn, Ticket({ 2, 3, 6 }));
    EXPECT_EQ(Hits(tickets[0], drawn), 2);

    const std::vector<std::uint64_t> tally = TallyHits(tickets, drawn);
    EXPECT_EQ(tally, (std::vector<std::uint64_t> { 1, 0, 3 }));
    const std::vector<TTallyLine> lines = TallyLines(tally);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].hits, 2);
    EXPECT_EQ(lines[0].tickets, 3u);
    EXPECT_EQ(lines[1].hits, 1);
    EXPECT_EQ(lines[1].tickets, 0u);
    EXPECT_EQ(lines[2].hits, 0);
    EXPECT_EQ(lines[2].tickets, 1u);

    // Without them the drawn numbers are the positions, those past V hitting nothing.
    EXPECT_EQ(DrawnPositions(std::vector { 0, 1, 6, 7, 100 }, {}, 6), Ticket({ 1, 6 }));
    EXPECT_EQ(TallyLines(TallyHits(tickets, Ticket({ 1, 6 }))).front().hits, 1);
    EXPECT_TRUE(TallyLines(TallyHits({}, drawn)).empty());
}

} // namespace
