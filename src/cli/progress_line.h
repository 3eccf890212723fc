// SPDX-License-Identifier: MIT
#pragma once

// The progress of long work on stderr, where stderr is a terminal: one line, redrawn every
// quarter second from the first half second, with the share done and the time left, cut to the
// terminal's width so that it never wraps. Erased when the work ends.

#include "coverage/coverage.h"
#include "wheels/durations.h" // FormatDuration, for the time left

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The line's text: half done, 1634380 of 3268760 draws checked after 2 s ⇒ "50,0%  faltam
// cerca de 2 s  1.634.380 de 3.268.760 sorteios". The time left follows the share done; before
// any, it is `estimate` less the time spent, and "?" once that is under a second.
std::string FormatProgress(
    const TCoverageProgress& progress, TUInt128 total, double elapsed, double estimate);

class TProgressLine {
public:
    // `estimate`: the expected length of the work in seconds, 0 when unknown.
    TProgressLine(TUInt128 total, double estimate);
    ~TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

    // From any thread.
    void Update(const TCoverageProgress& progress);

private:
    void Draw(std::chrono::steady_clock::time_point start);

    TUInt128 m_total;
    double m_estimate;
    TCoverageProgress m_progress;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::jthread m_thread; // last: stopped and joined first
};
