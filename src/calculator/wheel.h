// SPDX-License-Identifier: MIT
#pragma once

// A wheel is a list of tickets, each K distinct numbers from 1 to V (V up to 128).

#include "calculator/matrix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

inline constexpr int MaxWheelNumbers = 128;

// Why a quadruple is no wheel the wheel tools can work on: the calculator's verdict first, as the
// quadruple form shows it (`verdict`), then K and M below 1, a negative T, or V beyond maxV.
struct TWheelRefusal {
    std::string message;
    bool verdict = false;
};
std::optional<TWheelRefusal> WheelQuadrupleRefusal(const TMatrixParams& wheel, int maxV);

// A set of numbers from 1 to 128: number n is bit n − 1.
struct TTicket {
    std::uint64_t lo = 0; // numbers 1 to 64
    std::uint64_t hi = 0; // numbers 65 to 128

    bool Has(int number) const;
    void Add(int number);
    int Count() const;
    bool operator==(const TTicket&) const = default;
};

// The numbers 1..V that `ticket` lacks.
TTicket Complement(const TTicket& ticket, int V);

// The ticket as "%2.2d" numbers in ascending order joined by "-": {1, 4, 7} ⇒ "01-04-07".
std::string FormatTicket(const TTicket& ticket);

// One line of a wheel file, read against V and K. A "#" starts a comment; numbers are 1 to 3
// ASCII digits, separated by runs of blanks, tabs, commas, semicolons or hyphens.
//   "01-02-03" and "1 2 3" ⇒ {1, 2, 3}   "# só comentário" and "" ⇒ blank
//   "1 2 x" ⇒ "número inválido: 'x'"     "1 2 2" ⇒ "número repetido: 02"
struct TBlankLine { };
using TTicketLine = std::variant<TTicket, TBlankLine, std::string>;
TTicketLine ParseTicketLine(std::string_view line, int V, int K);
