// SPDX-License-Identifier: MIT
#include "wheels/ticket.h"

#include "calculator/conversion.h"

int TTicket::Count() const
{
    return SetSize(*this);
}

TTicket MovedUp(TTicket set, int by)
{
    __extension__ using TWord = unsigned __int128;
    const TWord moved = ((TWord(set.hi) << 64) | set.lo) << by;
    return { static_cast<std::uint64_t>(moved), static_cast<std::uint64_t>(moved >> 64) };
}

TTicket RandomSubset(TTicket set, int size, std::mt19937_64& random)
{
    TTicket subset;
    for (int n = SetSize(set); size > 0; --size, --n) {
        const TTicket number
            = TTicket::Of(NthPosition(set, random() % static_cast<std::uint64_t>(n)));
        subset |= number;
        set &= ~number;
    }
    return subset;
}

TTicket Complement(const TTicket& ticket, int V)
{
    return AllNumbers(V) & ~ticket;
}

bool ByNumbers(const TTicket& a, const TTicket& b)
{
    const TTicket differ = a ^ b;
    if (differ.Empty())
        return false;
    // At the first place where the lists differ, one holds d and the other a larger number or
    // nothing at all.
    const int d = LowestPosition(differ);
    const TTicket above = ~AllNumbers(d + 1);
    return a.Has(d + 1) ? !(b & above).Empty() : (a & above).Empty();
}

std::string FormatTicket(const TTicket& ticket)
{
    std::string text;
    for (TTicket rest = ticket; !rest.Empty(); rest = WithoutLowest(rest)) {
        if (!text.empty())
            text += '-';
        text += FormatTwoDigits(LowestPosition(rest) + 1);
    }
    return text;
}
