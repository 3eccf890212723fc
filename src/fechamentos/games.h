// SPDX-License-Identifier: MIT
#pragma once

// Brazil's number lotteries as their operator publishes them: the range of numbers on the slip,
// how many are drawn and how many a single bet may mark.

#include <QString>

#include <span>
#include <vector>

struct TGame {
    const char* name;
    int first; // the lowest number on the slip: 1, or 0 for Lotomania's 00
    int last;
    int drawn; // 0 for "Outra"
    int minBet; // numbers marked on one bet, 0 when unknown
    int maxBet;
    int slipColumns; // numbers a row on the betting slip

    int Count() const { return last - first + 1; }
    bool Holds(int number) const { return number >= first && number <= last; }
};

// "Lotofácil", …, and last "Outra", the numbers 1 to 128 of any other game.
std::span<const TGame> Games();
const TGame& GameNamed(const QString& name); // "Outra" for a name it does not know

// A number as the slip prints it: two digits, three above 99 (7 ⇒ "07", 0 ⇒ "00").
QString FormatGameNumber(int number);

// Why a wheel of V numbers cannot be played on the game, or an empty text: V = 30 on Lotofácil
// ⇒ "Lotofácil tem 25 dezenas: V não pode passar de 25."; "Outra" takes any V.
QString FieldRefusal(const TGame& game, int V);

// A note for a wheel whose tickets the game's slip cannot take, or an empty text:
// K = 5 on Mega-Sena ⇒ "Mega-Sena: cada aposta tem de 6 a 20 dezenas."
QString BetSizeNote(const TGame& game, int K);
