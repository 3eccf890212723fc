// SPDX-License-Identifier: MIT
#include "coverage/prize_report.h"
#include "support/tickets.h"

#include <bit>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A Lotofácil C(18, 15, 14, 15) wheel of 26 tickets, as the numbers of 1..18 each leaves out.
std::vector<TTicket> Lotofacil18()
{
    const int leftOut[][3] = { { 16, 17, 18 }, { 14, 15, 18 }, { 13, 15, 17 }, { 12, 14, 17 },
        { 12, 13, 16 }, { 11, 14, 16 }, { 11, 13, 17 }, { 10, 15, 16 }, { 10, 13, 18 },
        { 10, 11, 12 }, { 9, 13, 17 }, { 9, 12, 18 }, { 9, 11, 15 }, { 9, 10, 14 }, { 8, 13, 14 },
        { 8, 12, 15 }, { 8, 11, 18 }, { 8, 10, 17 }, { 8, 9, 16 }, { 3, 5, 7 }, { 3, 4, 6 },
        { 2, 5, 6 }, { 2, 4, 7 }, { 1, 6, 7 }, { 1, 4, 5 }, { 1, 2, 3 } };
    std::vector<TTicket> tickets;
    for (const auto& three : leftOut)
        tickets.push_back(Complement(Ticket({ three[0], three[1], three[2] }), 18));
    return tickets;
}

// A C(10, 6, 4, 6) wheel of three tickets.
const std::vector<TTicket> Small
    = { Ticket({ 1, 2, 3, 4, 5, 6 }), Ticket({ 5, 6, 7, 8, 9, 10 }), Ticket({ 1, 2, 3, 7, 8, 9 }) };

// The report counted apart from the engine: every set of numbers of 1..V, built number by
// number, against every ticket. counts[h][t]: the h-sets where some ticket hits at least t.
struct TBruteForce {
    std::vector<std::vector<std::uint64_t>> counts;

    TBruteForce(const std::vector<TTicket>& tickets, int V, int M)
        : counts(static_cast<std::size_t>(M + 1), std::vector<std::uint64_t>(129))
    {
        Visit(tickets, V, M, 1, TTicket {}, 0);
    }

    void Visit(const std::vector<TTicket>& tickets, int V, int M, int from, TTicket set, int h)
    {
        int best = 0;
        for (const TTicket& ticket : tickets) {
            const TTicket meet = ticket & set;
            best = std::max(best, std::popcount(meet.lo) + std::popcount(meet.hi));
        }
        for (int t = 0; t <= best; ++t)
            ++counts[static_cast<std::size_t>(h)][static_cast<std::size_t>(t)];
        for (int n = from; n <= V && h < M; ++n) {
            TTicket larger = set;
            larger.Add(n);
            Visit(tickets, V, M, n + 1, larger, h + 1);
        }
    }
};

void ExpectMatchesBruteForce(
    const TPrizeReport& report, const std::vector<TTicket>& tickets, int V, int K, int M)
{
    const TBruteForce brute(tickets, V, M);
    ASSERT_EQ(report.rows.size(), static_cast<std::size_t>(M + 1));
    for (int h = M; h >= 0; --h) {
        const TPrizeRow& row = report.rows[static_cast<std::size_t>(M - h)];
        SCOPED_TRACE("h = " + std::to_string(h));
        EXPECT_EQ(row.drawn, h);
        EXPECT_EQ(row.sets, brute.counts[static_cast<std::size_t>(h)][0]);
        EXPECT_EQ(row.checked, row.sets);
        ASSERT_EQ(row.reached.size(), static_cast<std::size_t>(std::min(K, h)));
        for (std::size_t t = 1; t <= row.reached.size(); ++t)
            EXPECT_EQ(row.reached[t - 1], brute.counts[static_cast<std::size_t>(h)][t])
                << "t = " << t;
    }
}

const TPrizeRow& Row(const TPrizeReport& report, int h)
{
    return report.rows[report.rows.size() - 1 - static_cast<std::size_t>(h)];
}

TEST(PrizeReport, LotofacilWheelGuaranteesItsPrizeAndCountsTheOthers)
{
    const std::vector<TTicket> wheel = Lotofacil18();
    for (unsigned threads : { 1u, 2u }) {
        SCOPED_TRACE(threads);
        const TPrizeReport report = PrizeReport(wheel, 18, 15, 15, { .threads = threads });
        EXPECT_FALSE(report.interrupted);
        ExpectMatchesBruteForce(report, wheel, 18, 15, 15);
        // The guarantee: all 816 ways 15 drawn numbers fall among the 18 give 14 hits.
        EXPECT_EQ(Row(report, 15).sets, 816u);
        EXPECT_EQ(Row(report, 15).reached[13], 816u);
        EXPECT_LT(Row(report, 15).reached[14], 816u);
        // One number fewer among the 18, and 14 hits are no longer certain.
        EXPECT_LT(Row(report, 14).reached[13], Row(report, 14).sets);
        EXPECT_GT(Row(report, 14).reached[13], 0u);
    }
}

TEST(PrizeReport, MatchesBruteForceOnSmallAndWideWheels)
{
    // Numbers past 64 live in the ticket's second word.
    const std::vector<TTicket> wide
        = { Ticket({ 1, 2, 65, 66 }), Ticket({ 63, 64, 65, 70 }), Ticket({ 3, 67, 68, 69 }) };
    for (TPopcount popcount : { TPopcount::Automatic, TPopcount::Portable }) {
        ExpectMatchesBruteForce(
            PrizeReport(Small, 10, 6, 6, { .popcount = popcount }), Small, 10, 6, 6);
        ExpectMatchesBruteForce(
            PrizeReport(wide, 70, 4, 3, { .threads = 2, .popcount = popcount }), wide, 70, 4, 3);
    }
    // No tickets: nothing is won, yet every set is counted.
    ExpectMatchesBruteForce(PrizeReport({}, 8, 3, 4), {}, 8, 3, 4);
}

TEST(PrizeReport, StopKeepsTheCountsInHand)
{
    std::stop_source stopped;
    stopped.request_stop();
    const TPrizeReport before = PrizeReport(Small, 10, 6, 6, { .stop = stopped.get_token() });
    EXPECT_TRUE(before.interrupted);
    for (const TPrizeRow& row : before.rows)
        EXPECT_EQ(row.checked, 0u);

    // Stopped at its first progress call, after the first sets of the top row: each row's counts
    // are of the sets it checked.
    std::stop_source midway;
    double share = -1;
    const TPrizeReport report = PrizeReport(Lotofacil18(), 18, 15, 15,
        { .stop = midway.get_token(),
            .progress =
                [&](double done) {
                    share = done;
                    midway.request_stop();
                },
            .threads = 1 });
    EXPECT_TRUE(report.interrupted);
    EXPECT_GT(share, 0.0);
    EXPECT_LT(share, 1.0);
    TUInt128 checked = 0;
    for (const TPrizeRow& row : report.rows) {
        checked += row.checked;
        for (const TUInt128 reached : row.reached)
            EXPECT_LE(reached, row.checked);
    }
    EXPECT_GT(checked, 0u);
    EXPECT_EQ(report.rows.front().checked, checked); // the rows run from h = M down
    EXPECT_LT(checked, report.rows.front().sets);
}

TEST(PrizeReport, ProgressCallbackFailureComesOut)
{
    const auto fail = [](double) { throw std::runtime_error("falhou"); };
    EXPECT_THROW(PrizeReport(Lotofacil18(), 18, 15, 15, { .progress = fail, .threads = 2 }),
        std::runtime_error);
}

TEST(PrizeReport, RefusesWhatCannotRunOrWouldTakeTooLong)
{
    EXPECT_EQ(PrizeReportComparisons(300, 60, 6), TUInt128 { 56'049'058 } * 300);
    EXPECT_EQ(PrizeReportComparisons(0, 10, 10), 1024u);
    EXPECT_EQ(PrizeReportComparisons(1000, 128, 128), ~TUInt128 { 0 });
    EXPECT_FALSE(PrizeReportRefusal(300, 60, 6));
    EXPECT_EQ(PrizeReportRefusal(300, 60, 10),
        "O relatório faria 27.953.414.114.700 comparações de cartela com sorteio "
        "(93.178.047.049 combinações de C(60,h) para h de 10 a 0, 300 cartelas), mais que o "
        "limite de 1.000.000.000.000.");
    EXPECT_THROW(PrizeReport({}, 128, 6, 10), std::invalid_argument);

    EXPECT_THROW(PrizeReport({}, 129, 6, 6), std::invalid_argument);
    EXPECT_THROW(PrizeReport({}, 10, 11, 6), std::invalid_argument);
    EXPECT_THROW(PrizeReport({}, 10, 6, 11), std::invalid_argument);
    EXPECT_THROW(PrizeReport(Small, 9, 6, 6), std::invalid_argument); // ticket holds 10
}

} // namespace
