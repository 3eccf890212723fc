// SPDX-License-Identifier: MIT
#pragma once

#include "coverage/prize_report.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// A share as players read it, cut (not rounded) to one decimal, so that only the whole shows
// 100%: 995 of 1000 ⇒ "99,5%", 9999 of 10000 ⇒ "99,9%", 0 of 0 ⇒ "100,0%".
std::string FormatShare(TUInt128 part, TUInt128 whole);

// The report's complete rows as a table: a title, then one line per h with the number of sets
// and the share reaching each prize t, from min(K, M) down to 1 ("t=14"); blank where t > h.
std::string FormatPrizeTable(const TPrizeReport& report, int V, int K, int M);

// The report's complete rows as exact counts, one line per cell: "h=15 t=14: 816/816".
std::string FormatPrizeCounts(const TPrizeReport& report);

// relatorio [--contagens] V K T M [FILE|-]: the prize report of the wheel in FILE. Gives the
// exit code, or what was wrong with the arguments when they are no valid use of the command:
// the caller shows it with how to use the command.
std::variant<int, std::string> RunReportCommand(std::span<const std::string_view> args);
