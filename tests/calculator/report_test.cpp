// SPDX-License-Identifier: MIT
#include "calculator/report.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReportText, AddsAFinalPeriodOnlyAfterCharactersAbovePeriod)
{
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        { "'' is not a valid integer value", "'' is not a valid integer value." },
        { "Arithmetic overflow", "Arithmetic overflow." },
        { "ends in a digit 5", "ends in a digit 5." },
        { "Done.", "Done." },
        { "a list,", "a list," },
        { "a dash-", "a dash-" },
        { "f(x)", "f(x)" },
        { "Ok!", "Ok!" },
        { "trailing blank ", "trailing blank " },
        { "quoted '", "quoted '" },
        { "slash /", "slash /." }, // "/" stands right after "." in ASCII
        { "Condição", "Condição." }, // a UTF-8 byte counts as unsigned, above "."
        { "", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(ErrorReportText(row.message), row.shown);
    }
}

} // namespace
