// SPDX-License-Identifier: MIT
// The check's hot loops for any processor. Without -mpopcnt the builtin becomes a few shifts
// and masks (or a library call), never the instruction.
#include "coverage/kernel_loops.h"

struct TPortableBits {
    static int Count(std::uint64_t bits) { return __builtin_popcountll(bits); }
};

template TTaskResult CheckTask<TPortableBits>(const TCheckInput&, TCheckTask, TCheckPulse&);
