// SPDX-License-Identifier: MIT
#pragma once

// Wheel files as the window opens, saves and pastes them: one ticket per line in the format of
// wheels/wheel_file.h, "#" comments allowed.

#include "wheels/wheel_file.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

struct TWheelText {
    std::vector<TTicket> tickets; // empty whenever a line is bad
    QStringList errors; // "linha 3: número inválido: 'x'", the first ones, then how many more
};

// Every line is read against V and K as the companion reads wheel files (TWheelReader); one
// bad line and nothing is taken.
TWheelText ReadWheelText(const QByteArray& text, int V, int K);

// The canonical form: a comment line per entry of `comments`, then each ticket as
// "01-02-03", one a line, in the order given; with the player's numbers when `dezenas` holds
// one per position (see dezenas.h).
QByteArray WriteWheelText(const std::vector<TTicket>& tickets, const std::vector<int>& dezenas,
    const QStringList& comments);
