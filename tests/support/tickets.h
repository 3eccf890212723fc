// SPDX-License-Identifier: MIT
#pragma once

#include "wheels/ticket.h"

#include <initializer_list>

// A ticket from its numbers: Ticket({ 1, 4, 7 }).
inline TTicket Ticket(std::initializer_list<int> numbers)
{
    TTicket ticket;
    for (int n : numbers)
        ticket.Add(n);
    return ticket;
}
