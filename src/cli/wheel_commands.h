// SPDX-License-Identifier: MIT
#pragma once

// The commands on real wheels: a wheel file holds one ticket per line (see wheels/wheel_file.h).

#include "calculator/matrix.h"
#include "wheels/ticket.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Why a quadruple cannot be used, and how the command ends for it: a verdict of the calculator
// ends it as the quadruple form does (1); a text that is no number, or a value beyond what the
// commands can count, as bad input (2).
struct TQuadrupleRefusal {
    std::string message;
    int exitCode = 0;
};

// The quadruple of the first four texts, checked as the window checks it and within what the
// commands can count (V up to maxV), or its refusal.
std::variant<TMatrixParams, TQuadrupleRefusal> ReadWheelQuadruple(
    std::span<const std::string_view> texts, int maxV);

// V and K of the commands that read a wheel without its guarantee (espelhar, resultado): V up to
// 128 and K from 1 to V − 1, or the refusal (a bad input).
struct TWheelShape {
    int V, K;
};
std::variant<TWheelShape, TQuadrupleRefusal> ReadWheelShape(
    std::span<const std::string_view> texts);

// Writes the refusal's message on stderr and gives its exit code.
int Refuse(const TQuadrupleRefusal& refusal);

// A wheel file as read: its tickets (positions 1..V) and the player's numbers of its header.
struct TWheelFile {
    std::vector<TTicket> tickets;
    std::vector<int> dezenas; // ascending; empty when the file has no "# dezenas:" header
};

// The wheel file `name` ("-": stdin) read against V and K; every bad line is reported on stderr
// as "FILE:LINE: what is wrong" and the file gives nothing.
std::optional<TWheelFile> ReadWheelFile(std::string_view name, int V, int K);

// espelhar V K [FILE|-]: each ticket replaced by the numbers of 1..V it lacks.
int RunMirrorCommand(std::span<const std::string_view> args);

// conferir V K T M [FILE|-]: every draw of M numbers shares at least T with some ticket?
// `force` lifts the refusal of checks expected to take more than ten minutes.
int RunVerifyCommand(std::span<const std::string_view> args, bool force);

// limite V K T M: the least number of tickets any such wheel can have.
int RunBoundsCommand(std::span<const std::string_view> args);
