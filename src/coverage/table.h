// SPDX-License-Identifier: MIT
#pragma once

// The tables of the guarantee check (see TTableInput and TBitmapInput in coverage_kernel.h).

#include "wheels/ticket.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

// One mask per set of T − 1 numbers of 1..V: the union of the tickets holding it. The tickets
// have T numbers or more and are alike in size. Empty when stopped.
std::optional<std::vector<std::uint64_t>> BuildCoverTable(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop);

// One bit per set of T numbers of 1..V, by rank: whether some ticket holds it. Empty when
// stopped.
std::optional<std::vector<std::uint64_t>> BuildSubsetBitmap(
    std::span<const TTicket> tickets, int V, int T, unsigned threads, std::stop_token stop);
