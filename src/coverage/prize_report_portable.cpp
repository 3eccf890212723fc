// SPDX-License-Identifier: MIT
// The prize report's hot loop for any processor: without -mpopcnt the builtin becomes a few
// shifts and masks (or a library call), never the instruction.
#include "coverage/prize_report_loops.h"

struct TReportPortableBits {
    static int Count(std::uint64_t bits) { return __builtin_popcountll(bits); }
};

template void CountReportTask<TReportPortableBits>(
    const TReportInput&, TReportTask, TReportTally&, TCheckPulse&);
