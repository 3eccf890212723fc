// SPDX-License-Identifier: MIT
#include "wheels/wheel_file.h"

#include "calculator/conversion.h"
#include "wheels/counts.h"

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

TWheelReader::TWheelReader(int V, int K)
    : m_V(V)
    , m_K(K)
{
}

void TWheelReader::Read(std::string_view line, bool tooLong)
{
    ++m_lines;
    const TTicketLine parsed = tooLong ? TTicketLine(std::string("linha longa demais"))
                                       : ParseTicketLine(line, m_V, m_K);
    if (const auto* ticket = std::get_if<TTicket>(&parsed)) {
        if (!Refused())
            m_tickets.push_back(*ticket);
    } else if (const auto* error = std::get_if<std::string>(&parsed)) {
        if (++m_badLines <= MaxWheelErrorsShown)
            m_shown.push_back({ m_lines, *error });
        m_tickets.clear(); // no use for them now: a refused wheel of a million lines costs nothing
    }
}

std::string TWheelReader::MoreBadLines() const
{
    if (m_badLines <= MaxWheelErrorsShown)
        return {};
    return "mais " + FormatCountGrouped(m_badLines - MaxWheelErrorsShown) + " linhas com erro";
}

std::vector<TTicket> TWheelReader::TakeTickets()
{
    return std::move(m_tickets);
}

TWheelReader ReadWheelFileText(std::string_view text, int V, int K)
{
    TWheelReader reader(V, K);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        reader.Read(line.substr(0, MaxWheelLineLength), line.size() > MaxWheelLineLength);
    }
    return reader;
}
