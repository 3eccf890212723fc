// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <algorithm>

std::optional<std::string> SplitOptions(std::span<const std::string_view> args,
    std::span<const TValueOption> options, std::vector<std::string_view>& texts)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto option = std::find_if(options.begin(), options.end(),
            [&](const TValueOption& known) { return known.first == args[i]; });
        if (option == options.end() && args[i].starts_with("--"))
            return "opção desconhecida: " + std::string(args[i]);
        if (option == options.end())
            texts.push_back(args[i]);
        else if (i + 1 < args.size())
            *option->second = args[++i];
        else
            return "falta o valor de " + std::string(args[i]);
    }
    return std::nullopt;
}
