// SPDX-License-Identifier: MIT
#include "calculator/generator.h"

namespace {

// Every draw that no ticket covers yet becomes a ticket: K numbers holding the draw's first ones.
std::vector<TTicket> GreedyWheel(const TMatrixParams& wheel, const std::stop_token& stop)
{
    std::vector<TTicket> tickets;
    int c[MaxWheelNumbers] = {};
    for (int i = 0; i < wheel.M; ++i)
        c[i] = i + 1;
    for (;;) {
        TTicket draw;
        for (int i = 0; i < wheel.M; ++i)
            draw.Add(c[i]);
        bool covered = false;
        for (const TTicket& t : tickets)
            if (TTicket { t.lo & draw.lo, t.hi & draw.hi }.Count() >= wheel.T) {
                covered = true;
                break;
            }
        if (!covered) {
            TTicket ticket;
            for (int i = 0; i < wheel.M && ticket.Count() < wheel.K; ++i)
                ticket.Add(c[i]);
            for (int n = 1; ticket.Count() < wheel.K; ++n)
                if (!ticket.Has(n))
                    ticket.Add(n);
            tickets.push_back(ticket);
        }
        if (stop.stop_requested())
            return {};
        int i = wheel.M - 1;
        while (i >= 0 && c[i] == wheel.V - wheel.M + i + 1)
            --i;
        if (i < 0)
            return tickets;
        ++c[i];
        for (int j = i + 1; j < wheel.M; ++j)
            c[j] = c[j - 1] + 1;
    }
}

} // namespace

std::optional<std::string> GenerateRefusal(const TMatrixParams& wheel)
{
    if (CheckMatrixParams(wheel) != mcAccepted)
        return std::string(MatrixCheckMessage(CheckMatrixParams(wheel)));
    if (wheel.V > MaxWheelNumbers)
        return "V não pode passar de " + std::to_string(MaxWheelNumbers) + ".";
    if (wheel.K < 1 || wheel.M < 1 || wheel.T < 0)
        return std::string("K e M precisam ser pelo menos 1, e T não pode ser negativo.");
    return std::nullopt;
}

// A first, plain version: the greedy wheel, verified.
TGenerateResult GenerateWheel(const TMatrixParams& wheel, const TGenerateOptions& options)
{
    TGenerateResult result;
    result.tickets = GreedyWheel(wheel, options.stop);
    result.interrupted = options.stop.stop_requested();
    if (!result.tickets.empty()
        && CheckCoverage(result.tickets, wheel.V, wheel.T, wheel.M, { .stop = options.stop })
                .uncovered
            != 0)
        result.tickets.clear();
    result.targetReached
        = !result.tickets.empty() && options.target != 0 && result.tickets.size() <= options.target;
    return result;
}
