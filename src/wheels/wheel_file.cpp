// SPDX-License-Identifier: MIT
#include "wheels/wheel_file.h"

#include "calculator/conversion.h"

namespace {

constexpr std::string_view Separators = " \t,;-";

// The value of a token of 1 to 3 ASCII digits, or -1.
int ReadNumber(std::string_view token)
{
    if (token.empty() || token.size() > 3)
        return -1;
    int value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

TTicketLine ParseTicketLine(std::string_view line, int V, int K)
{
    line = line.substr(0, line.find('#'));
    TTicket ticket;
    int count = 0;
    for (std::size_t start = line.find_first_not_of(Separators); start != std::string_view::npos;
         start = line.find_first_not_of(Separators, start)) {
        const std::size_t end = std::min(line.find_first_of(Separators, start), line.size());
        const std::string_view token = line.substr(start, end - start);
        start = end;
        const int number = ReadNumber(token);
        if (number < 0)
            return "número inválido: '" + std::string(token) + "'";
        if (number < 1 || number > V)
            return "número fora de 1.." + std::to_string(V) + ": " + std::string(token);
        if (ticket.Has(number))
            return "número repetido: " + FormatTwoDigits(number);
        ticket.Add(number);
        ++count;
    }
    if (count == 0)
        return TBlankLine {};
    if (count != K)
        return "esperados " + std::to_string(K) + " números, encontrados " + std::to_string(count);
    return ticket;
}
