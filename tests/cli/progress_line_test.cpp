// SPDX-License-Identifier: MIT
#include "cli/progress_line.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatProgress, TellsTheTimeLeftFromTheShareDone)
{
    const struct {
        const char* name;
        TCoverageProgress progress;
        double elapsed, estimate;
        const char* text;
    } cases[] = {
        { "halfway through the draws", { 0.5, 1634380 }, 2, 0,
            "50,0%  faltam cerca de 2 s  1.634.380 de 3.268.760 sorteios" },
        { "a quarter into the table, no draw yet", { 0.25, 0 }, 5, 1,
            "25,0%  faltam cerca de 15 s  0 de 3.268.760 sorteios" },
        { "nothing yet: the estimate less the time spent", { 0, 0 }, 1, 30,
            "0,0%  faltam cerca de 29 s  0 de 3.268.760 sorteios" },
        { "nothing yet and the estimate spent", { 0, 0 }, 20, 10,
            "0,0%  faltam cerca de ?  0 de 3.268.760 sorteios" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatProgress(c.progress, 3268760, c.elapsed, c.estimate), c.text);
    }
}

} // namespace
