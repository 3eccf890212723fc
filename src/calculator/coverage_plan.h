// SPDX-License-Identifier: MIT
#pragma once

// How the guarantee check will run a wheel, and what it will cost (see PlanCoverage).

#include "calculator/coverage.h"

#include <span>
#include <vector>

// The tickets that can cover a draw: those with at least T numbers, each once, in their order.
std::vector<TTicket> CoveringTickets(std::span<const TTicket> tickets, int T);

// The plan for tickets given by CoveringTickets, on `threads` threads (at least 1).
TCoveragePlan EstimateCoverage(std::span<const TTicket> covering, int V, int T, int M,
    unsigned threads, bool hardwarePopcount);
