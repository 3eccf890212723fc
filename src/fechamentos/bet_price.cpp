// SPDX-License-Identifier: MIT
#include "fechamentos/bet_price.h"

#include <QLocale>
#include <QSettings>

#include <cmath>

namespace {

QString PriceKey(const TGame& game)
{
    return QStringLiteral("preço/") + QString::fromUtf8(game.name);
}

} // namespace

double RememberedBetPrice(const TGame& game)
{
    return QSettings().value(PriceKey(game), 0.0).toDouble();
}

void RememberBetPrice(const TGame& game, double price)
{
    QSettings().setValue(PriceKey(game), price);
}

QString FormatReais(double value)
{
    return QStringLiteral("R$ ")
        + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 2);
}

QString WheelCost(std::size_t tickets, double price)
{
    // In whole centavos, so that a million tickets at R$ 3,00 cost exactly R$ 3.000.000,00.
    const double cents = std::round(price * 100);
    if (cents <= 0)
        return {};
    return FormatReais(double(tickets) * cents / 100);
}
