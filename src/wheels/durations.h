// SPDX-License-Identifier: MIT
#pragma once

// Durations as players read them, for the companion's progress line and the window's questions.

#include <string>

// A duration in its largest fitting unit: 42.0 ⇒ "42 s", 7200 ⇒ "2 horas", 3e7 ⇒ "347 dias",
// 3e9 ⇒ "95 anos".
std::string FormatDuration(double seconds);
