// SPDX-License-Identifier: MIT
#include "cli/interrupt.h"

#include "cli/exit_codes.h"

#include <chrono>
#include <cstdlib>
#include <pthread.h>

namespace {

constexpr int Watched[2] = { SIGINT, SIGTERM };
// Longer than the engine takes to answer a stop with its wheel (StopGrace and the final check).
constexpr auto ForcedExitDelay = std::chrono::seconds(5);

extern "C" void IgnoreSignal(int) { }

} // namespace

TInterruptWatch::TInterruptWatch()
{
    sigemptyset(&m_signals);
    for (std::size_t i = 0; i < std::size(Watched); ++i) {
        sigaddset(&m_signals, Watched[i]);
        // A handler, not the signal's default or an inherited "ignore" (a script's background
        // job ignores SIGINT): blocked, the signal waits for sigwait; once unblocked, a late
        // one is dropped here.
        struct sigaction action { };
        action.sa_handler = IgnoreSignal;
        sigemptyset(&action.sa_mask);
        sigaction(Watched[i], &action, &m_previousActions[i]);
    }
    pthread_sigmask(SIG_BLOCK, &m_signals, &m_previousMask);
    m_watcher = std::thread([this] { Watch(); });
}

TInterruptWatch::~TInterruptWatch()
{
    m_closing = true;
    pthread_kill(m_watcher.native_handle(), SIGTERM); // wakes sigwait
    m_watcher.join();
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    for (std::size_t i = 0; i < std::size(Watched); ++i)
        sigaction(Watched[i], &m_previousActions[i], nullptr);
}

void TInterruptWatch::Watch()
{
    std::chrono::steady_clock::time_point first;
    for (;;) {
        int signal = 0;
        if (sigwait(&m_signals, &signal) != 0 || m_closing)
            return;
        if (m_stop.request_stop())
            first = std::chrono::steady_clock::now();
        else if (!m_writing && std::chrono::steady_clock::now() - first > ForcedExitDelay)
            std::_Exit(ExitInterrupted); // the work did not answer: the user will not wait
    }
}
