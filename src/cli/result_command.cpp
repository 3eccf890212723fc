// SPDX-License-Identifier: MIT
#include "cli/result_command.h"

#include "calculator/conversion.h"
#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/line_reader.h"
#include "cli/wheel_commands.h"
#include "wheels/counts.h"
#include "wheels/draw_result.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct TResultArgs {
    std::vector<std::string_view> wheel; // V K [FILE]
    std::optional<std::string_view> draw, contests;
};

// The texts and the options' values, anywhere on the line; what is wrong on a misuse.
std::variant<TResultArgs, std::string> SplitArgs(std::span<const std::string_view> args)
{
    TResultArgs split;
    const TValueOption options[]
        = { { "--sorteio", &split.draw }, { "--sorteios", &split.contests } };
    if (auto misuse = SplitOptions(args, options, split.wheel))
        return *misuse;
    if (split.wheel.size() != 2 && split.wheel.size() != 3)
        return "esperados 2 números e um ARQUIVO opcional, encontrados "
            + std::to_string(split.wheel.size());
    if (split.draw.has_value() == split.contests.has_value())
        return "use --sorteio ou --sorteios, um dos dois";
    if (split.contests == "-" && (split.wheel.size() == 2 || split.wheel[2] == "-"))
        return "o fechamento e os concursos não podem vir ambos da entrada padrão";
    return split;
}

// The draws of a contests file, one a line; every bad line is reported and gives nothing.
std::optional<std::vector<std::vector<int>>> ReadContests(std::string_view name)
{
    const std::string path(name);
    const TInput in(name);
    if (!in)
        return std::nullopt;
    std::vector<std::vector<int>> contests;
    std::size_t badLines = 0;
    TLineReader reader(in, MaxWheelLineLength);
    while (reader.Next()) {
        const TDrawLine line = reader.TooLong() ? TDrawLine(std::string("linha longa demais"))
                                                : ParseDrawLine(reader.Line());
        if (const auto* error = std::get_if<std::string>(&line)) {
            if (++badLines <= MaxWheelErrorsShown)
                Write(stderr, path + ":" + std::to_string(reader.Number()) + ": " + *error + "\n");
        } else if (const auto* numbers = std::get_if<std::vector<int>>(&line)) {
            contests.push_back(*numbers);
        }
    }
    if (std::ferror(in)) {
        std::fprintf(stderr, "matriz-cli: %s: %s\n", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (badLines > MaxWheelErrorsShown)
        Write(stderr,
            path + ": mais " + FormatCountGrouped(badLines - MaxWheelErrorsShown)
                + " linhas com erro\n");
    if (badLines > 0)
        return std::nullopt;
    if (contests.empty()) {
        Write(stderr, path + ": nenhum sorteio\n");
        return std::nullopt;
    }
    return contests;
}

// The draw of --sorteio, or nothing after its error is reported.
std::optional<std::vector<std::vector<int>>> ReadDraw(std::string_view text)
{
    const TDrawLine line = ParseDrawLine(text);
    if (const auto* numbers = std::get_if<std::vector<int>>(&line))
        return std::vector<std::vector<int>> { *numbers };
    const auto* error = std::get_if<std::string>(&line);
    Write(stderr, "--sorteio: " + (error ? *error : std::string("nenhum número")) + "\n");
    return std::nullopt;
}

std::string FormatDraw(const std::vector<int>& numbers)
{
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : "-") + FormatTwoDigits(number);
    return text;
}

// One line per ticket, "number<TAB>ticket<TAB>hits", then the tally, most hits first.
void WriteResult(const TWheelFile& wheel, int V, const std::vector<int>& draw)
{
    const TTicket drawn = DrawnPositions(draw, wheel.dezenas, V);
    std::string text;
    for (std::size_t i = 0; i < wheel.tickets.size(); ++i)
        text += std::to_string(i + 1) + "\t" + FormatTicketWith(wheel.tickets[i], wheel.dezenas)
            + "\t" + std::to_string(Hits(wheel.tickets[i], drawn)) + "\n";
    for (const TTallyLine& line : TallyLines(TallyHits(wheel.tickets, drawn)))
        text += FormatTallyLine(line, std::to_string(line.tickets)) + "\n";
    Write(stdout, text);
}

} // namespace

std::variant<int, std::string> RunResultCommand(std::span<const std::string_view> args)
{
    const auto split = SplitArgs(args);
    if (const auto* misuse = std::get_if<std::string>(&split))
        return *misuse;
    const TResultArgs& given = std::get<TResultArgs>(split);

    const auto shape = ReadWheelShape(given.wheel);
    if (const auto* refusal = std::get_if<TQuadrupleRefusal>(&shape))
        return Refuse(*refusal);
    const auto [V, K] = std::get<TWheelShape>(shape);
    const auto wheel = ReadWheelFile(given.wheel.size() > 2 ? given.wheel[2] : "-", V, K);
    if (!wheel)
        return ExitBadInput;
    const auto contests = given.draw ? ReadDraw(*given.draw) : ReadContests(*given.contests);
    if (!contests)
        return ExitBadInput;

    for (std::size_t i = 0; i < contests->size(); ++i) {
        const std::vector<int>& draw = (*contests)[i];
        if (given.contests)
            Write(stdout,
                (i > 0 ? "\nconcurso " : "concurso ") + std::to_string(i + 1) + ": "
                    + FormatDraw(draw) + "\n");
        WriteResult(*wheel, V, draw);
    }
    return ExitAccepted;
}
