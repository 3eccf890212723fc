// SPDX-License-Identifier: MIT
#pragma once

// The coverage bookkeeping of the wheel searches. `TTicketDraws` walks the draws a ticket meets
// in T numbers or more, or those whose meet with it crosses T when one number changes: a ticket
// added, removed or changed touches only those. `TMeetTally` counts, for each of its keys (draws,
// or orbits of draws), how many such meets it has, and lists the keys that have none.
// `TDrawCounts` joins the two, one key per draw, for a wheel whose tickets it knows by their
// places, and keeps each ticket's loss: the weight of the draws that it alone meets.

#include "calculator/matrix.h"
#include "generator/draw_index.h"
#include "generator/hole_weights.h"
#include "wheels/combinations.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Whether a debug build recounts a search's bookkeeping from scratch at this step: at every
// power of two, then every 65,536 steps.
inline bool RecountDue(std::uint64_t step)
{
    return (step & (step - 1)) == 0 || step % 65536 == 0;
}

class TTicketDraws {
public:
    // Needs 1 ≤ T ≤ M < V, T ≤ K < V, and `draws` built for (V, M).
    TTicketDraws(const TMatrixParams& wheel, const TDrawIndex& draws);

    const TDrawIndex& Draws() const { return m_draws; }

    // Every draw sharing T numbers or more with the ticket: i of its numbers and M − i others.
    template<class Visit> void ForEachMetDraw(TTicket ticket, Visit&& visit) const
    {
        const TTicket others = AllNumbers(m_V) & ~ticket;
        for (int shared = m_T; shared <= std::min(m_K, m_M); ++shared)
            ForEachSubset(ticket, shared, [&](TTicket inside) {
                ForEachSubset(others, m_M - shared,
                    [&](TTicket outside) { visit(m_draws.Rank(inside | outside)); });
            });
    }

    // The draws that swapping `out` for `in` uncovers and covers in this ticket: they hold T − 1
    // of its other numbers, M − T numbers from neither, and `out` (lost) or `in` (gained).
    template<class Visit>
    void ForEachSwappedDraw(TTicket ticket, int out, int in, Visit&& visit) const
    {
        const TTicket lost = TTicket::Of(out), gained = TTicket::Of(in);
        const TTicket kept = ticket & ~lost;
        const TTicket neither = AllNumbers(m_V) & ~ticket & ~gained;
        ForEachSubset(kept, m_T - 1, [&](TTicket inside) {
            ForEachSubset(neither, m_M - m_T, [&](TTicket outside) {
                const TTicket others = inside | outside;
                visit(m_draws.Rank(others | lost), m_draws.Rank(others | gained));
            });
        });
    }

private:
    int m_V, m_K, m_T, m_M;
    const TDrawIndex& m_draws;
};

class TMeetTally {
public:
    explicit TMeetTally(std::uint32_t keys);

    void Raise(std::uint32_t key)
    {
        if (m_meets[key]++ == 0)
            Cover(key);
    }
    void Lower(std::uint32_t key)
    {
        if (--m_meets[key] == 0)
            Uncover(key);
    }

    std::uint32_t Meets(std::uint32_t key) const { return m_meets[key]; }
    const std::vector<std::uint32_t>& Uncovered() const { return m_uncovered; }
    // Whether these are the counts, and the list holds exactly the keys without a meet.
    bool Holds(const std::vector<std::uint32_t>& meets) const;

private:
    void Cover(std::uint32_t key);
    void Uncover(std::uint32_t key);

    std::vector<std::uint32_t> m_meets;
    std::vector<std::uint32_t> m_uncovered; // the keys without a meet, in no order
    std::vector<std::uint32_t> m_slot; // per key: its place in m_uncovered, or NotListed
};

class TDrawCounts {
public:
    // Needs what TTicketDraws needs, and `weights` for every draw. A draw's weight may change
    // only while no ticket meets it, or else Reweigh must follow.
    TDrawCounts(const TMatrixParams& wheel, const TDrawIndex& draws, const THoleWeights& weights);

    // The ticket takes the next place.
    void Add(TTicket ticket);
    // The ticket at `index` of `tickets` (the wheel as it is) leaves, and the last takes its place.
    void Remove(const std::vector<TTicket>& tickets, std::size_t index);
    // The ticket at `index`, as it is before `out` leaves it and `in` enters.
    void Swap(TTicket ticket, std::size_t index, int out, int in);
    // Every loss counted again, after the weights changed.
    void Reweigh(const std::vector<TTicket>& tickets);

    std::uint32_t Meets(std::uint32_t draw) const { return m_tally.Meets(draw); }
    const std::vector<std::uint32_t>& Uncovered() const { return m_tally.Uncovered(); }
    const TDrawIndex& Draws() const { return m_ticketDraws.Draws(); }
    std::uint64_t Loss(std::size_t index) const { return m_loss[index]; }

    template<class Visit> void ForEachMetDraw(TTicket ticket, Visit&& visit) const
    {
        m_ticketDraws.ForEachMetDraw(ticket, visit);
    }
    template<class Visit>
    void ForEachSwappedDraw(TTicket ticket, int out, int in, Visit&& visit) const
    {
        m_ticketDraws.ForEachSwappedDraw(ticket, out, in, visit);
    }

    // Whether the counts and losses are those of these tickets, recounted from scratch.
    bool CountsOf(const std::vector<TTicket>& tickets) const;

private:
    void Meet(std::uint32_t draw, std::uint32_t index);
    void Unmeet(std::uint32_t draw, std::uint32_t index);
    std::vector<std::uint64_t> Losses(const std::vector<TTicket>& tickets) const;

    TTicketDraws m_ticketDraws;
    TMeetTally m_tally;
    const THoleWeights& m_weights;
    // Per draw, the sum of the places of the tickets that meet it: when one does, its place.
    std::vector<std::uint32_t> m_placeSum;
    std::vector<std::uint64_t> m_loss; // per ticket
};
