// SPDX-License-Identifier: MIT
// The check's hot loops for processors with the POPCNT instruction: the build compiles this file
// with -mpopcnt on x86-64, where the builtin becomes the instruction, and the check runs it only
// where the processor has it.
#include "coverage/kernel_loops.h"

struct THardwareBits {
    static int Count(std::uint64_t bits) { return __builtin_popcountll(bits); }
};

template TTaskResult CheckTask<THardwareBits>(const TCheckInput&, TCheckTask, TCheckPulse&);
