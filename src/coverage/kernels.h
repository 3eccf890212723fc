// SPDX-License-Identifier: MIT
#pragma once

// The hot loops of the guarantee check, behind coverage.cpp. One template on the way bits are
// counted, instantiated twice: for any x86-64 (kernels_portable.cpp) and with the POPCNT
// instruction (kernels_popcnt.cpp); coverage.cpp picks one at start-up. Each call checks one
// task: the draws that begin with the task's one or two numbers, in lexicographic order.

#include "coverage/coverage.h"
#include "coverage/pulse.h"

#include <cstdint>
#include <span>
#include <vector>

struct TCheckTask {
    int first = 0;
    int second = -1; // -1 when a draw has one number
};

struct TTaskResult {
    TUInt128 checked = 0;
    TUInt128 uncovered = 0;
    std::vector<TTicket> firstUncovered;
    bool stopped = false;
};

struct TCheckShape {
    int V = 0, T = 0, M = 0;
};

// What a method reads. The scan: the tickets, at least one, each of T numbers or more. The
// table: for each set S of T − 1 numbers, by its rank in the combinatorial number system, the
// union of the tickets that hold S (a draw that holds S and a number x of that union is
// covered), one word per set when V ≤ 64, two (lo, hi) otherwise. The bitmap: one bit per set
// of T numbers, by rank, whether some ticket holds it.
struct TCheckInput {
    TCheckShape shape;
    TCoverageMethod method = TCoverageMethod::Scan; // never Automatic
    std::span<const TTicket> tickets;
    std::span<const std::uint64_t> table; // the table's masks or the bitmap's words
};

// The bit-count policies, each defined only in its own translation unit: the one with POPCNT is
// compiled with -mpopcnt, so no inline function that counts bits may be seen by both.
struct TPortableBits;
struct THardwareBits;

template<class Bits>
TTaskResult CheckTask(const TCheckInput& input, TCheckTask task, TCheckPulse& pulse);

extern template TTaskResult CheckTask<TPortableBits>(const TCheckInput&, TCheckTask, TCheckPulse&);
extern template TTaskResult CheckTask<THardwareBits>(const TCheckInput&, TCheckTask, TCheckPulse&);
