// SPDX-License-Identifier: MIT
#include "coverage/pulse.h"

namespace {

// The caller hears of the progress 20 times a second at most: a progress line redraws four
// times a second and a progress bar needs no more.
constexpr auto ProgressInterval = std::chrono::milliseconds(50);

double Share(TUInt128 part, TUInt128 whole)
{
    return whole == 0 ? 1 : static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

TCheckPulse::TCheckPulse(const TCoverageOptions& options, std::stop_source& halt, TUInt128 draws,
    std::size_t tickets, double buildShare)
    : m_options(options)
    , m_halt(halt)
    , m_draws(draws)
    , m_tickets(tickets)
    , m_buildShare(buildShare)
{
}

bool TCheckPulse::ContinueAfterDraws(TUInt128 draws)
{
    std::lock_guard lock(m_mutex);
    m_checked += draws;
    return Report();
}

bool TCheckPulse::ContinueAfterTickets(std::size_t tickets)
{
    std::lock_guard lock(m_mutex);
    m_marked += tickets;
    return Report();
}

bool TCheckPulse::Report()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_options.progress && now - m_lastProgress >= ProgressInterval) {
        m_lastProgress = now;
        const double built = m_tickets == 0 ? 1 : Share(m_marked, m_tickets);
        m_options.progress(
            { .done = m_buildShare * built + (1 - m_buildShare) * Share(m_checked, m_draws),
                .checked = m_checked });
    }
    return !m_halt.stop_requested();
}
