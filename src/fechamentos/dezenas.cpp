// SPDX-License-Identifier: MIT
#include "fechamentos/dezenas.h"

#include <QRegularExpression>

#include <algorithm>

TDezenas ReadDezenas(const QString& text, const TGame& game)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;-]+"));
    TDezenas read;
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        bool isNumber = word.size() <= 3;
        const int number = isNumber ? word.toInt(&isNumber) : 0;
        if (!isNumber || word.startsWith(QLatin1Char('+'))) {
            read.error = QStringLiteral("dezena inválida: '%1'").arg(word.left(20));
            return read;
        }
        if (!game.Holds(number)) {
            read.error = QStringLiteral("%1 não está entre %2 e %3")
                             .arg(word, FormatGameNumber(game.first), FormatGameNumber(game.last));
            return read;
        }
        if (std::find(read.numbers.begin(), read.numbers.end(), number) != read.numbers.end()) {
            read.error = QStringLiteral("dezena repetida: %1").arg(FormatGameNumber(number));
            return read;
        }
        read.numbers.push_back(number);
    }
    std::sort(read.numbers.begin(), read.numbers.end());
    return read;
}

QString FormatDezenas(const std::vector<int>& numbers)
{
    QStringList words;
    for (int number : numbers)
        words << FormatGameNumber(number);
    return words.join(QLatin1Char(' '));
}

std::vector<int> TicketNumbers(const TTicket& ticket, const std::vector<int>& dezenas)
{
    std::vector<int> numbers;
    for (int position = 1; position <= MaxWheelNumbers; ++position)
        if (ticket.Has(position))
            numbers.push_back(position <= static_cast<int>(dezenas.size())
                    ? dezenas[static_cast<std::size_t>(position - 1)]
                    : position);
    return numbers;
}

QString FormatTicketNumbers(const TTicket& ticket, const std::vector<int>& dezenas)
{
    QStringList words;
    for (int number : TicketNumbers(ticket, dezenas))
        words << FormatGameNumber(number);
    return words.join(QLatin1Char('-'));
}
