// SPDX-License-Identifier: MIT
#pragma once

// A contest's result against a wheel: which numbers of each ticket were drawn, and how many
// tickets made each count of hits ("14 pontos: 1, 13 pontos: 4, …").

#include "wheels/ticket.h"
#include "wheels/wheel_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One draw as the player types it or a contest file holds it, one a line: numbers from 0 to 999
// separated as in wheel files, "#" starting a comment. The numbers come out ascending.
//   "58 04-12" ⇒ {4, 12, 58}   "# concurso 2750" and "" ⇒ blank
//   "4 x" ⇒ "número inválido: 'x'"   "4 04" ⇒ "número repetido no sorteio: 04"
using TDrawLine = std::variant<std::vector<int>, TBlankLine, std::string>;
TDrawLine ParseDrawLine(std::string_view line);

// The drawn numbers as positions of a wheel of V numbers: with the player's numbers (ascending,
// one per position), the positions of those drawn; without them, the drawn numbers from 1 to V.
// Numbers outside the wheel hit nothing.
TTicket DrawnPositions(std::span<const int> draw, std::span<const int> dezenas, int V);

// How many numbers of the ticket were drawn.
inline int Hits(const TTicket& ticket, const TTicket& drawn)
{
    return SetSize(ticket & drawn);
}

// The tickets per count of hits: tally[h] tickets made h.
std::vector<std::uint64_t> TallyHits(std::span<const TTicket> tickets, const TTicket& drawn);

// The tally as it is shown: from the most hits any ticket made down to the fewest, every count
// between them included. {0: 2, 1: 0, 2: 1} ⇒ {2, 1}, {1, 0}, {0, 2}; no tickets ⇒ nothing.
struct TTallyLine {
    int hits;
    std::uint64_t tickets;
};
std::vector<TTallyLine> TallyLines(std::span<const std::uint64_t> tally);

// One line of the tally, with the count of tickets as given: "14 pontos: 1", "1 ponto: 3".
std::string FormatTallyLine(const TTallyLine& line, const std::string& tickets);
