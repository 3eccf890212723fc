// SPDX-License-Identifier: MIT
#include "wheels/durations.h"

#include "wheels/counts.h"

#include <cmath>
#include <cstdio>

std::string FormatDuration(double seconds)
{
    const struct {
        double length;
        const char* unit;
    } units[]
        = { { 365.25 * 86400, "anos" }, { 86400, "dias" }, { 3600, "horas" }, { 60, "minutos" } };
    const auto amount = [](double value) {
        if (value < 1e36)
            return FormatCountGrouped(static_cast<TUInt128>(std::round(value)));
        char text[32];
        std::snprintf(text, sizeof text, "%.2e", value);
        return std::string(text);
    };
    for (const auto& u : units)
        if (seconds >= 2 * u.length)
            return amount(seconds / u.length) + " " + u.unit;
    return amount(std::ceil(seconds)) + " s";
}
