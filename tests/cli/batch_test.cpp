// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string_view>;

TEST(SplitBatchLine, SplitsAtTabsByteForByteElseAtRunsOfBlanks)
{
    const struct {
        const char* what;
        std::string line;
        Fields fields;
    } rows[] = {
        { "blanks", "25 15 11 15", { "25", "15", "11", "15" } },
        { "runs of blanks trimmed", "  25   15 11  15   ", { "25", "15", "11", "15" } },
        { "tabs keep blanks", " 5\t15 \t11\t15", { " 5", "15 ", "11", "15" } },
        { "empty fields between tabs", "1\t\t\t", { "1", "", "", "" } },
        { "a tab alone makes two fields", "\t", { "", "" } },
        { "five fields", "1 2 3 4 5", { "1", "2", "3", "4", "5" } },
        { "nothing", "", {} },
        { "blanks only", "   ", {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(SplitBatchLine(row.line), row.fields);
    }
}

TEST(IsSkippedBatchLine, SkipsEmptyBlankAndCommentLines)
{
    EXPECT_TRUE(IsSkippedBatchLine(""));
    EXPECT_TRUE(IsSkippedBatchLine("  \t "));
    EXPECT_TRUE(IsSkippedBatchLine("# V K T M"));
    EXPECT_TRUE(IsSkippedBatchLine("  \t# indented comment"));
    EXPECT_FALSE(IsSkippedBatchLine("25 15 11 15 # not a comment after data"));
    EXPECT_FALSE(IsSkippedBatchLine("x"));
}

} // namespace
