// SPDX-License-Identifier: MIT
#include "calculator/wheel.h"

#include "calculator/conversion.h"
#include "calculator/coverage.h"

#include <bit>

namespace {

constexpr std::string_view Separators = " \t,;-";

std::uint64_t Bit(int number)
{
    return std::uint64_t { 1 } << ((number - 1) % 64);
}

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

bool TTicket::Has(int number) const
{
    return ((number <= 64 ? lo : hi) & Bit(number)) != 0;
}

void TTicket::Add(int number)
{
    (number <= 64 ? lo : hi) |= Bit(number);
}

int TTicket::Count() const
{
    return std::popcount(lo) + std::popcount(hi);
}

TTicket Complement(const TTicket& ticket, int V)
{
    TTicket all;
    for (int n = 1; n <= V; ++n)
        all.Add(n);
    return { all.lo & ~ticket.lo, all.hi & ~ticket.hi };
}

std::string FormatTicket(const TTicket& ticket)
{
    std::string text;
    for (int n = 1; n <= MaxWheelNumbers; ++n) {
        if (!ticket.Has(n))
            continue;
        if (!text.empty())
            text += '-';
        text += FormatTwoDigits(n);
    }
    return text;
}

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

std::optional<TWheelRefusal> WheelQuadrupleRefusal(const TMatrixParams& wheel, int maxV)
{
    if (const TMatrixCheck check = CheckMatrixParams(wheel); check != mcAccepted)
        return TWheelRefusal { std::string(MatrixCheckMessage(check)), true };
    if (wheel.K < 1)
        return TWheelRefusal { "K precisa ser pelo menos 1." };
    if (wheel.T < 0)
        return TWheelRefusal { "T não pode ser negativo." };
    if (wheel.M < 1)
        return TWheelRefusal { "M precisa ser pelo menos 1." };
    if (wheel.V > maxV)
        return TWheelRefusal { "V não pode passar de "
            + FormatCountGrouped(static_cast<TUInt128>(maxV)) + "." };
    return std::nullopt;
}
