// SPDX-License-Identifier: MIT
// The prize report's hot loop for processors with the POPCNT instruction: compiled with -mpopcnt
// on x86-64, and run only where the processor has it.
#include "coverage/prize_report_loops.h"

struct TReportHardwareBits {
    static int Count(std::uint64_t bits) { return __builtin_popcountll(bits); }
};

template void CountReportTask<TReportHardwareBits>(
    const TReportInput&, TReportTask, TReportTally&, TCheckPulse&);
