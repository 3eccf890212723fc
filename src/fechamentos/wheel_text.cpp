// SPDX-License-Identifier: MIT
#include "fechamentos/wheel_text.h"

#include "fechamentos/dezenas.h"

#include <string_view>

namespace {

constexpr qsizetype MaxLineLength = 4096;

} // namespace

TWheelText ReadWheelText(const QByteArray& text, int V, int K)
{
    TWheelText read;
    qsizetype errors = 0;
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    const QList<QByteArray> lines = body.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const TTicketLine parsed = line.size() > MaxLineLength
            ? TTicketLine(std::string("linha longa demais"))
            : ParseTicketLine(std::string_view(line.constData(), std::size_t(line.size())), V, K);
        if (const auto* ticket = std::get_if<TTicket>(&parsed)) {
            read.tickets.push_back(*ticket);
        } else if (const auto* error = std::get_if<std::string>(&parsed)) {
            if (++errors <= MaxWheelErrorsShown)
                read.errors << QStringLiteral("linha %1: %2")
                                   .arg(i + 1)
                                   .arg(QString::fromStdString(*error));
        }
    }
    if (errors > MaxWheelErrorsShown)
        read.errors << QStringLiteral("mais %1 linhas com erro").arg(errors - MaxWheelErrorsShown);
    if (errors > 0)
        read.tickets.clear();
    return read;
}

QByteArray WriteWheelText(const std::vector<TTicket>& tickets, const std::vector<int>& dezenas,
    const QStringList& comments)
{
    QByteArray text;
    for (const QString& comment : comments)
        text += "# " + comment.toUtf8() + '\n';
    for (const TTicket& ticket : tickets)
        text += FormatTicketNumbers(ticket, dezenas).toUtf8() + '\n';
    return text;
}
