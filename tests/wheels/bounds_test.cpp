// SPDX-License-Identifier: MIT
#include "wheels/bounds.h"

#include <gtest/gtest.h>

namespace {

struct TBoundRow {
    const char* what;
    TMatrixParams wheel;
    std::vector<std::string> lines; // "kind V-K-T-M: tickets", then the best
};

std::vector<std::string> Describe(const TLowerBounds& found)
{
    std::vector<std::string> lines;
    for (const TLowerBound& b : found.bounds)
        lines.push_back(b.kind + " " + FormatMatrix(b.wheel) + ": " + b.tickets);
    lines.push_back("best: " + found.bounds[found.best].kind + " "
        + FormatMatrix(found.bounds[found.best].wheel));
    return lines;
}

TEST(WheelLowerBounds, MatchValuesWorkedOutByHand)
{
    const TBoundRow rows[] = {
        // 21 pairs, 3 in each ticket; L(7,3,2) = ⌈7/3·⌈6/2⌉⌉ = 7
        { "Fano plane", { 7, 3, 2, 2 },
            { "contagem 07-03-02-02: 7", "contagem 07-04-04-05: 7", "Schönheim 07-03-02-02: 7",
                "best: contagem 07-03-02-02" } },
        // 3268760 / (1365·210 + 455·120 + 105·45 + 15·10 + 1) = 9.44…
        { "Lotofacil", { 25, 15, 11, 15 },
            { "contagem 25-15-11-15: 10", "contagem 25-10-06-10: 10",
                "best: contagem 25-15-11-15" } },
        // 120 / 10 = 12; L(10,5,3) = ⌈10/5·⌈9/4·⌈8/3⌉⌉⌉ = ⌈2·⌈9·3/4⌉⌉ = 14
        { "covering: Schonheim wins", { 10, 5, 3, 3 },
            { "contagem 10-05-03-03: 12", "contagem 10-05-05-07: 12", "Schönheim 10-05-03-03: 14",
                "best: Schönheim 10-05-03-03" } },
        // T = K makes the inverted wheel a covering: 10-04-04-07 ⇒ 10-06-03-03;
        // 120 / C(6,3) = 6; L(10,6,3) = ⌈10/6·⌈9/5·⌈8/4⌉⌉⌉ = ⌈10/6·4⌉ = 7
        { "inverted covering", { 10, 4, 4, 7 },
            { "contagem 10-04-04-07: 6", "contagem 10-06-03-03: 6", "Schönheim 10-06-03-03: 7",
                "best: Schönheim 10-06-03-03" } },
        // 10-05-03-05 is its own inverse: 252 / (C(5,3)·C(5,2) + C(5,4)·5 + 1) = 252 / 126
        { "its own inverse, once", { 10, 5, 3, 5 },
            { "contagem 10-05-03-05: 2", "best: contagem 10-05-03-05" } },
        // A covering that is its own inverse: L(10,5,5) = C(10,5) = 252, one Schönheim line
        { "its own inverse covering, once", { 10, 5, 5, 5 },
            { "contagem 10-05-05-05: 252", "Schönheim 10-05-05-05: 252",
                "best: contagem 10-05-05-05" } },
        { "T of zero", { 10, 3, 0, 2 },
            { "contagem 10-03-00-02: 1", "contagem 10-07-05-08: 1",
                "best: contagem 10-03-00-02" } },
        // C(1000,2) / (C(500,2) + 500·500) = 499500 / 374750 = 1.33…
        { "V of 1000", { 1000, 500, 1, 2 },
            { "contagem 1000-500-01-02: 2", "contagem 1000-500-499-998: 2",
                "best: contagem 1000-500-01-02" } },
    };
    for (const TBoundRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Describe(WheelLowerBounds(row.wheel)), row.lines);
    }
}

} // namespace
