// SPDX-License-Identifier: MIT
#pragma once

// The check's link to its caller, shared by all its threads: the loops hand in the work done
// since their last call, about every millisecond whatever the wheel's size, and stop when it
// answers false. The caller hears a few times a second how much of the whole check is done,
// the table's building and the walk through the draws weighed by their estimated times.

#include "coverage/coverage.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <stop_token>

class TCheckPulse {
public:
    // Work between calls, in units of about one ticket comparison or one subset marked: at the
    // measured 2 ns a unit (ScanSecondsPerWork in plan.cpp), 2^18 units are half a millisecond,
    // often enough that a stop is felt at once and rarely enough that the lock costs nothing.
    static constexpr std::uint64_t WorkPerBeat = 1 << 18;

    // `buildShare`: the share of the estimated time spent building the table (0 for the scan).
    // `halt`: stopped at the caller's request, or by a thread that failed.
    TCheckPulse(const TCoverageOptions& options, std::stop_source& halt, TUInt128 draws,
        std::size_t tickets, double buildShare);

    // Hands in the draws checked since the last call: false when the check must stop.
    bool ContinueAfterDraws(TUInt128 draws);
    // Hands in the tickets marked in the table since the last call: false when it must stop.
    bool ContinueAfterTickets(std::size_t tickets);

    std::stop_source& Halt() { return m_halt; }

private:
    bool Report(); // under m_mutex

    const TCoverageOptions& m_options;
    std::stop_source& m_halt;
    TUInt128 m_draws;
    std::size_t m_tickets;
    double m_buildShare;
    std::mutex m_mutex;
    TUInt128 m_checked = 0;
    std::size_t m_marked = 0;
    std::chrono::steady_clock::time_point m_lastProgress;
};
