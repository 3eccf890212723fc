// SPDX-License-Identifier: MIT
#include "fechamentos/ticket_model.h"

#include "fechamentos/dezenas.h"
#include "fechamentos/games.h"
#include "wheels/counts.h"

#include <algorithm>

QString FormatTicketCount(std::size_t count)
{
    const QString number = QString::fromStdString(FormatCountGrouped(TUInt128(count)));
    return count == 1 ? QStringLiteral("1 cartela") : number + QStringLiteral(" cartelas");
}

void TTicketModel::SetTickets(std::vector<TTicket> tickets)
{
    beginResetModel();
    m_tickets = std::move(tickets);
    m_columns = 0;
    for (const TTicket& ticket : m_tickets)
        m_columns = std::max(m_columns, ticket.Count());
    endResetModel();
    emit TicketsChanged();
}

void TTicketModel::AppendTickets(const std::vector<TTicket>& tickets)
{
    std::vector<TTicket> all = m_tickets;
    all.insert(all.end(), tickets.begin(), tickets.end());
    SetTickets(std::move(all));
}

void TTicketModel::SetDezenas(std::vector<int> dezenas)
{
    if (dezenas == m_dezenas)
        return;
    m_dezenas = std::move(dezenas);
    if (!m_tickets.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TTicketModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tickets.size());
}

int TTicketModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TTicketModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const auto numbers = TicketNumbers(m_tickets[std::size_t(index.row())], m_dezenas);
    if (index.column() >= static_cast<int>(numbers.size()))
        return {};
    return FormatGameNumber(numbers[std::size_t(index.column())]);
}

QVariant TTicketModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::fromStdString(FormatCountGrouped(TUInt128(section + 1)));
    return QStringLiteral("%1ª").arg(section + 1);
}
