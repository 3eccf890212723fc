// SPDX-License-Identifier: MIT
#pragma once

// The tables of the guarantee check (see TCheckInput in kernels.h).

#include "coverage/pulse.h"
#include "wheels/ticket.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What `method` reads besides the tickets, which have T numbers or more and are alike in size.
// Table: one mask per set of T − 1 numbers of 1..V, the union of the tickets holding it. Bitmap:
// one bit per set of T numbers of 1..V, by rank, whether some ticket holds it. Scan: nothing.
// The tickets marked go to the pulse; empty when stopped.
std::optional<std::vector<std::uint64_t>> BuildCheckTable(TCoverageMethod method,
    std::span<const TTicket> tickets, int V, int T, unsigned threads, TCheckPulse& pulse);
