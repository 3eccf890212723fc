// SPDX-License-Identifier: MIT
#pragma once

// Wheel files: one ticket per line, each K distinct numbers from 1 to V.

#include "wheels/ticket.h"

#include <string>
#include <string_view>
#include <variant>

// One line of a wheel file, read against V and K. A "#" starts a comment; numbers are 1 to 3
// ASCII digits, separated by runs of blanks, tabs, commas, semicolons or hyphens.
//   "01-02-03" and "1 2 3" ⇒ {1, 2, 3}   "# só comentário" and "" ⇒ blank
//   "1 2 x" ⇒ "número inválido: 'x'"     "1 2 2" ⇒ "número repetido: 02"
struct TBlankLine { };
using TTicketLine = std::variant<TTicket, TBlankLine, std::string>;
TTicketLine ParseTicketLine(std::string_view line, int V, int K);
