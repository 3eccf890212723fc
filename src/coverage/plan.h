// SPDX-License-Identifier: MIT
#pragma once

// How the guarantee check will run a wheel, and what it will cost (see PlanCoverage).

#include "coverage/coverage.h"

#include <span>
#include <vector>

// The tickets that can cover a draw: those with at least T numbers, in their order, without
// repeats on consecutive lines.
// `tickets` itself when all of them are kept, otherwise those copied into `kept`.
std::span<const TTicket> CoveringTickets(
    std::span<const TTicket> tickets, int T, std::vector<TTicket>& kept);

// The plan for tickets given by CoveringTickets, on `threads` threads (at least 1), with the
// cheapest method that fits or the one given.
TCoveragePlan EstimateCoverage(std::span<const TTicket> covering, int V, int T, int M,
    unsigned threads, bool hardwarePopcount, TCoverageMethod method = TCoverageMethod::Automatic);
