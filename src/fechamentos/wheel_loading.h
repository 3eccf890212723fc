// SPDX-License-Identifier: MIT
#pragma once

// Wheel files as the window opens them: read against V and K line by line, as the companion
// reads them, with the share done reported and a stop honoured between lines, so that a file of
// a million tickets is read off the window's thread with a progress bar and "Parar".

#include "wheels/ticket.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>
#include <vector>

inline constexpr qint64 MaxWheelFileBytes = 64 * 1024 * 1024;

struct TLoadedWheel {
    std::vector<TTicket> tickets; // empty unless the whole file was read without a bad line
    std::vector<int> dezenas; // the player's numbers its header gives, if it has one
    QString failure; // why the file could not be read at all: empty when it was read
    QStringList errors; // "linha 3: número inválido: 'x'", the first ones, then how many more
    bool stopped = false;
};

// `progress` gets the share of the file read, 0 to 1, every few thousand lines.
TLoadedWheel LoadWheelFile(const QString& path, int V, int K, std::stop_token stop = {},
    const std::function<void(double)>& progress = {});
