// SPDX-License-Identifier: MIT
#include "fechamentos/games.h"

#include "wheels/ticket.h"

namespace {

// Ranges, draws and bet sizes from the operator's rules (Caixa, loterias.caixa.gov.br).
constexpr TGame GameTable[] = {
    { "Lotofácil", 1, 25, 15, 15, 20, 5 },
    { "Mega-Sena", 1, 60, 6, 6, 20, 10 },
    { "Quina", 1, 80, 5, 5, 15, 10 },
    { "Lotomania", 0, 99, 20, 50, 50, 10 },
    { "Dupla Sena", 1, 50, 6, 6, 15, 10 },
    { "Dia de Sorte", 1, 31, 7, 7, 15, 7 },
    { "Timemania", 1, 80, 7, 10, 10, 10 },
    { "Outra", 1, MaxWheelNumbers, 0, 0, 0, 10 },
};

} // namespace

std::span<const TGame> Games()
{
    return GameTable;
}

const TGame& GameNamed(const QString& name)
{
    for (const TGame& game : GameTable)
        if (name == QString::fromUtf8(game.name))
            return game;
    return GameTable[std::size(GameTable) - 1];
}

QString FormatGameNumber(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString FieldRefusal(const TGame& game, int V)
{
    if (game.drawn == 0 || V <= game.Count())
        return {};
    return QStringLiteral("%1 tem %2 dezenas: V não pode passar de %2.")
        .arg(QString::fromUtf8(game.name))
        .arg(game.Count());
}

QString BetSizeNote(const TGame& game, int K)
{
    if (game.minBet == 0 || (K >= game.minBet && K <= game.maxBet))
        return {};
    const QString name = QString::fromUtf8(game.name);
    if (game.minBet == game.maxBet)
        return name + QStringLiteral(": cada aposta tem %1 dezenas.").arg(game.minBet);
    return name
        + QStringLiteral(": cada aposta tem de %1 a %2 dezenas.").arg(game.minBet).arg(game.maxBet);
}
