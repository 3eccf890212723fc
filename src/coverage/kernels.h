// SPDX-License-Identifier: MIT
#pragma once

// The hot loops of the guarantee check, behind coverage.cpp. They are compiled twice, once for
// any x86-64 and once with the POPCNT instruction (coverage_kernel_popcnt.cpp); coverage.cpp
// picks one copy at start-up. Each loop checks one task: the draws that begin with the task's
// one or two numbers, in lexicographic order.

#include "coverage/coverage.h"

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

// The kernels' link to the rest of the check: they hand in the draws checked and the work done
// since their last call, about every millisecond of work whatever the wheel's size, and stop
// when it answers false.
class TCheckPulse {
public:
    static constexpr std::uint64_t WorkPerBeat = 1 << 18;

    virtual bool Beat(TUInt128 draws) = 0;

protected:
    ~TCheckPulse() = default;
};

struct TCheckShape {
    int V = 0, T = 0, M = 0;
};

// The tickets of the per-ticket scan: at least one, each of T numbers or more.
struct TScanInput {
    TCheckShape shape;
    std::span<const TTicket> tickets;
};

// For each set S of T − 1 numbers, by its rank in the combinatorial number system, the union of
// the tickets that hold S: a draw that holds S and a number x of that union is covered. Masks are
// one word per set when V ≤ 64, two (lo, hi) otherwise.
struct TTableInput {
    TCheckShape shape;
    std::span<const std::uint64_t> masks;
};

// One bit per set of T numbers of 1..V, by rank: whether some ticket holds it.
struct TBitmapInput {
    TCheckShape shape;
    std::span<const std::uint64_t> bits;
};

// The same loops twice: for any x86-64, and with the POPCNT instruction.
namespace portable_kernel {
TTaskResult Scan(const TScanInput& input, TCheckTask task, TCheckPulse& pulse);
TTaskResult Walk(const TTableInput& input, TCheckTask task, TCheckPulse& pulse);
TTaskResult Look(const TBitmapInput& input, TCheckTask task, TCheckPulse& pulse);
} // namespace portable_kernel
namespace popcnt_kernel {
TTaskResult Scan(const TScanInput& input, TCheckTask task, TCheckPulse& pulse);
TTaskResult Walk(const TTableInput& input, TCheckTask task, TCheckPulse& pulse);
TTaskResult Look(const TBitmapInput& input, TCheckTask task, TCheckPulse& pulse);
} // namespace popcnt_kernel
