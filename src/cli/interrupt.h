// SPDX-License-Identifier: MIT
#pragma once

// Ctrl+C and SIGTERM during long work. While a TInterruptWatch lives, both signals are blocked in
// every thread the program starts (so it must be made before the work's threads), and one thread
// of its own waits for them: the first asks the work to stop through the token. A signal often
// comes twice (to the process and to its group), and the work answers within a second or two
// with the result in hand: further signals are ignored for ForcedExitDelay, and always once the
// result is being written; only a later one ends the program at once with exit 130.

#include <atomic>
#include <csignal>
#include <stop_token>
#include <thread>

class TInterruptWatch {
public:
    TInterruptWatch();
    ~TInterruptWatch();
    TInterruptWatch(const TInterruptWatch&) = delete;
    TInterruptWatch& operator=(const TInterruptWatch&) = delete;

    std::stop_token Token() const { return m_stop.get_token(); }
    // The work is done and its result is being written: no signal ends the program now.
    void Writing() { m_writing = true; }

private:
    void Watch();

    sigset_t m_signals {};
    sigset_t m_previousMask {};
    struct sigaction m_previousActions[2] {};
    std::stop_source m_stop;
    std::atomic<bool> m_closing = false;
    std::atomic<bool> m_writing = false;
    std::thread m_watcher; // last: started once the signals are blocked
};
