// SPDX-License-Identifier: MIT
#include "generator/draw_counts.h"

#include <limits>

namespace {

// Keeps count, while a wheel's tickets change, of how many tickets meet each draw, which draws
// none meets, and the weight each ticket alone covers, its loss. Beside each draw's count stands
// the sum of the indexes of the tickets that meet it: once the count is 1, that sum is the lone
// ticket's index, so no list of tickets per draw is needed. Tickets are known by their place in
// the caller's vector, which must keep the same order as the losses here.
constexpr std::uint32_t NotListed = std::numeric_limits<std::uint32_t>::max();

} // namespace

TTicketDraws::TTicketDraws(const TMatrixParams& wheel, const TDrawIndex& draws)
    : m_V(wheel.V)
    , m_K(wheel.K)
    , m_T(wheel.T)
    , m_M(wheel.M)
    , m_draws(draws)
{
}

TMeetTally::TMeetTally(std::uint32_t keys)
    : m_meets(keys, 0)
    , m_uncovered(keys)
    , m_slot(keys)
{
    for (std::uint32_t key = 0; key < keys; ++key)
        m_uncovered[key] = m_slot[key] = key;
}

void TMeetTally::Cover(std::uint32_t key)
{
    // The last key fills the gap, so removal takes constant time but changes the list's order:
    // taking 4 from {4, 7, 9} leaves {9, 7}. The key must be listed, and its slot is cleared last
    // because it may itself be the last key.
    const std::uint32_t slot = m_slot[key];
    const std::uint32_t last = m_uncovered.back();
    m_uncovered[slot] = last;
    m_slot[last] = slot;
    m_uncovered.pop_back();
    m_slot[key] = NotListed;
}

void TMeetTally::Uncover(std::uint32_t key)
{
    m_slot[key] = static_cast<std::uint32_t>(m_uncovered.size());
    m_uncovered.push_back(key);
}

bool TMeetTally::Holds(const std::vector<std::uint32_t>& meets) const
{
    if (meets != m_meets)
        return false;
    for (std::uint32_t key = 0; key < meets.size(); ++key)
        if ((meets[key] == 0) != (m_slot[key] != NotListed)
            || (m_slot[key] != NotListed && m_uncovered[m_slot[key]] != key))
            return false;
    return true;
}

TDrawCounts::TDrawCounts(
    const TMatrixParams& wheel, const TDrawIndex& draws, const THoleWeights& weights)
    : m_ticketDraws(wheel, draws)
    , m_tally(draws.Count())
    , m_weights(weights)
    , m_placeSum(draws.Count(), 0)
{
}

// A draw met by one ticket more: a first meet adds its weight to that ticket's loss, a second
// takes it from the ticket that was alone.
void TDrawCounts::Meet(std::uint32_t draw, std::uint32_t index)
{
    // Count and sum are read before they change: with ticket 3 alone on a draw, the sum 3 names
    // whose loss falls when ticket 5 joins and makes it 8.
    if (Meets(draw) == 0)
        m_loss[index] += m_weights[draw];
    else if (Meets(draw) == 1)
        m_loss[m_placeSum[draw]] -= m_weights[draw];
    m_tally.Raise(draw);
    m_placeSum[draw] += index;
}

void TDrawCounts::Unmeet(std::uint32_t draw, std::uint32_t index)
{
    // The reverse order of Meet: the sum must lose this index first, so that 8 − 5 = 3 names the
    // ticket left alone.
    m_tally.Lower(draw);
    m_placeSum[draw] -= index;
    if (Meets(draw) == 0)
        m_loss[index] -= m_weights[draw];
    else if (Meets(draw) == 1)
        m_loss[m_placeSum[draw]] += m_weights[draw];
}

void TDrawCounts::Add(TTicket ticket)
{
    const auto index = static_cast<std::uint32_t>(m_loss.size());
    m_loss.push_back(0);
    m_ticketDraws.ForEachMetDraw(ticket, [&](std::uint32_t draw) { Meet(draw, index); });
}

void TDrawCounts::Remove(const std::vector<TTicket>& tickets, std::size_t index)
{
    const auto place = static_cast<std::uint32_t>(index);
    const auto last = static_cast<std::uint32_t>(tickets.size() - 1);
    m_ticketDraws.ForEachMetDraw(tickets[index], [&](std::uint32_t draw) { Unmeet(draw, place); });
    // The last ticket takes the freed index; with place 2 and last 5, a draw it alone meets goes
    // from sum 5 to 2.
    if (place != last)
        m_ticketDraws.ForEachMetDraw(tickets[last], [&](std::uint32_t draw) {
            m_placeSum[draw] += place - last; // modulo 2³², as the sums are
        });
    // Copied only after the Unmeet calls, which may have raised the last ticket's loss.
    m_loss[index] = m_loss[last];
    m_loss.pop_back();
}

void TDrawCounts::Swap(TTicket ticket, std::size_t index, int out, int in)
{
    const auto place = static_cast<std::uint32_t>(index);
    m_ticketDraws.ForEachSwappedDraw(
        ticket, out, in, [&](std::uint32_t lost, std::uint32_t gained) {
            Unmeet(lost, place);
            Meet(gained, place);
        });
}

void TDrawCounts::Reweigh(const std::vector<TTicket>& tickets)
{
    // Losses are sums of weights as they stood, so a change of weights calls for a full recount.
    m_loss = Losses(tickets);
}

std::vector<std::uint64_t> TDrawCounts::Losses(const std::vector<TTicket>& tickets) const
{
    std::vector<std::uint64_t> losses(tickets.size(), 0);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        m_ticketDraws.ForEachMetDraw(tickets[i], [&](std::uint32_t draw) {
            if (Meets(draw) == 1)
                losses[i] += m_weights[draw];
        });
    return losses;
}

bool TDrawCounts::CountsOf(const std::vector<TTicket>& tickets) const
{
    std::vector<std::uint32_t> meets(Draws().Count(), 0);
    std::vector<std::uint32_t> placeSum(Draws().Count(), 0);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        m_ticketDraws.ForEachMetDraw(tickets[i], [&](std::uint32_t draw) {
            ++meets[draw];
            placeSum[draw] += static_cast<std::uint32_t>(i);
        });
    return m_tally.Holds(meets) && placeSum == m_placeSum && Losses(tickets) == m_loss;
}
