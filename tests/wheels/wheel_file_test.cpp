// SPDX-License-Identifier: MIT
#include "support/tickets.h"
#include "wheels/wheel_file.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

TEST(ParseTicketLine, ReadsTicketsInTheUsualNotations)
{
    const struct {
        const char* line;
        TTicket ticket;
    } rows[] = {
        { "01-02-03", Ticket({ 1, 2, 3 }) },
        { "1 2 3", Ticket({ 1, 2, 3 }) },
        { "3,1;2", Ticket({ 1, 2, 3 }) },
        { "\t7  -, 100 ;001  ", Ticket({ 1, 7, 100 }) },
        { "1 2 3 # a comment after the ticket", Ticket({ 1, 2, 3 }) },
        { "65 128 1", Ticket({ 1, 65, 128 }) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const TTicketLine parsed = ParseTicketLine(row.line, 128, 3);
        ASSERT_TRUE(std::holds_alternative<TTicket>(parsed));
        EXPECT_EQ(std::get<TTicket>(parsed), row.ticket);
    }
}

TEST(ParseTicketLine, SkipsBlankAndCommentLines)
{
    for (const char* line : { "", "   \t", "# só comentário", "  # indented", "-,;" }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<TBlankLine>(ParseTicketLine(line, 25, 15)));
    }
}

TEST(ParseTicketLine, NamesWhatIsWrong)
{
    const struct {
        const char* line;
        const char* error;
    } rows[] = {
        { "1 2 x", "número inválido: 'x'" },
        { "1 2 0003", "número inválido: '0003'" },
        { "1 2 +3", "número inválido: '+3'" },
        { "1 2 3.0", "número inválido: '3.0'" },
        { "1 2 \xD9\xA3", "número inválido: '\xD9\xA3'" },
        { "1 2 26", "número fora de 1..25: 26" },
        { "0 1 2", "número fora de 1..25: 0" },
        { "1 2 02", "número repetido: 02" },
        { "1 2", "esperados 3 números, encontrados 2" },
        { "1 2 3 4", "esperados 3 números, encontrados 4" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const TTicketLine parsed = ParseTicketLine(row.line, 25, 3);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), row.error);
    }
}

} // namespace

namespace {

TEST(ReadWheelFileText, TakesEveryLineOrNone)
{
    TWheelReader good = ReadWheelFileText("\xEF\xBB\xBF# fechamento\r\n01-02-03\r\n\n4 5 6", 7, 3);
    EXPECT_FALSE(good.Refused());
    EXPECT_EQ(good.TakeTickets(), (std::vector { Ticket({ 1, 2, 3 }), Ticket({ 4, 5, 6 }) }));

    TWheelReader bad = ReadWheelFileText("1 2 3\n1 2 9\n4 5 6\n" + std::string(5000, '1'), 7, 3);
    EXPECT_TRUE(bad.Refused());
    EXPECT_TRUE(bad.TakeTickets().empty());
    ASSERT_EQ(bad.BadLinesShown().size(), 2u);
    EXPECT_EQ(bad.BadLinesShown()[0].number, 2u);
    EXPECT_EQ(bad.BadLinesShown()[0].message, "número fora de 1..7: 9");
    EXPECT_EQ(bad.BadLinesShown()[1].number, 4u);
    EXPECT_EQ(bad.BadLinesShown()[1].message, "linha longa demais");
    EXPECT_EQ(bad.MoreBadLines(), "");
}

TEST(ReadWheelFileText, ShowsTheFirstBadLinesAndCountsTheRest)
{
    std::string text;
    for (int line = 0; line < 1020; ++line)
        text += "x\n";
    const TWheelReader reader = ReadWheelFileText(text, 7, 3);
    ASSERT_EQ(reader.BadLinesShown().size(), MaxWheelErrorsShown);
    EXPECT_EQ(reader.BadLinesShown().back().number, MaxWheelErrorsShown);
    EXPECT_EQ(reader.MoreBadLines(), "mais 1.000 linhas com erro");
}

} // namespace
