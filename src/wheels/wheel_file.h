// SPDX-License-Identifier: MIT
#pragma once

// Wheel files: one ticket per line, each K distinct numbers from 1 to V.

#include "wheels/ticket.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One line of a wheel file, read against V and K. A "#" starts a comment; numbers are 1 to 3
// ASCII digits, separated by runs of blanks, tabs, commas, semicolons or hyphens.
//   "01-02-03" and "1 2 3" ⇒ {1, 2, 3}   "# só comentário" and "" ⇒ blank
//   "1 2 x" ⇒ "número inválido: 'x'"     "1 2 2" ⇒ "número repetido: 02"
struct TBlankLine { };
using TTicketLine = std::variant<TTicket, TBlankLine, std::string>;
TTicketLine ParseTicketLine(std::string_view line, int V, int K);

inline constexpr std::size_t MaxWheelLineLength = 4096; // longer lines are refused unread
inline constexpr std::size_t MaxWheelErrorsShown = 20;

// A wheel file read line by line, against V and K, as every wheel tool reads one: its tickets,
// or the lines that are wrong. One bad line and the wheel is refused; the first
// MaxWheelErrorsShown bad lines are kept with their numbers, the others only counted.
class TWheelReader {
public:
    struct TBadLine {
        std::uint64_t number; // 1-based
        std::string message;
    };

    TWheelReader(int V, int K);

    // The next line, without its line end; `tooLong` when it ran past MaxWheelLineLength.
    void Read(std::string_view line, bool tooLong = false);

    bool Refused() const { return m_badLines > 0; }
    const std::vector<TBadLine>& BadLinesShown() const { return m_shown; }
    // "mais 1.234 linhas com erro" for the bad lines past those shown; empty when there are none.
    std::string MoreBadLines() const;
    // The tickets in file order; empty when the wheel is refused.
    std::vector<TTicket> TakeTickets();

private:
    int m_V, m_K;
    std::uint64_t m_lines = 0;
    std::uint64_t m_badLines = 0;
    std::vector<TBadLine> m_shown;
    std::vector<TTicket> m_tickets;
};

// A whole wheel file in memory, lines ended by LF or CR LF, a leading UTF-8 byte-order mark
// skipped.
TWheelReader ReadWheelFileText(std::string_view text, int V, int K);
