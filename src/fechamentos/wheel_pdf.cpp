// SPDX-License-Identifier: MIT
#include "fechamentos/wheel_pdf.h"

#include "fechamentos/dezenas.h"
#include "fechamentos/ticket_model.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The page's geometry in millimetres.
constexpr double MarginMm = 12;
constexpr double HeaderMm = 16;
constexpr double CellMm = 8;
constexpr double CaptionMm = 6;
constexpr double GapMm = 6;
constexpr double PageWidthMm = 210 - 2 * MarginMm;
constexpr double PageHeightMm = 297 - 2 * MarginMm - HeaderMm;
constexpr int Dpi = 300;

constexpr double Dots(double mm)
{
    return mm * Dpi / 25.4;
}

struct TGridShape {
    int first;
    int count;
    int columns;
    int rows() const { return (count + columns - 1) / columns; }
    double widthMm() const { return columns * CellMm; }
    double heightMm() const { return CaptionMm + rows() * CellMm; }
};

TGridShape Shape(const TWheelSheet& sheet)
{
    const auto [first, last] = SheetRange(sheet);
    return { first, last - first + 1, sheet.game->slipColumns };
}

std::pair<int, int> Layout(const TGridShape& shape)
{
    const int across = std::max(1, int((PageWidthMm + GapMm) / (shape.widthMm() + GapMm)));
    const int down = std::max(1, int((PageHeightMm + GapMm) / (shape.heightMm() + GapMm)));
    return { across, down };
}

QString Header(const TWheelSheet& sheet, int page, int pages)
{
    return QStringLiteral("%1 — fechamento %2 — %3 — página %4 de %5")
        .arg(QString::fromUtf8(sheet.game->name), QString::fromStdString(FormatMatrix(sheet.wheel)),
            FormatTicketCount(sheet.tickets.size()))
        .arg(page)
        .arg(pages);
}

void DrawTicket(QPainter& painter, const TGridShape& shape, QPointF at, int number,
    const std::vector<int>& marked)
{
    QFont font = painter.font();
    font.setPixelSize(int(Dots(3.5)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(at, QSizeF(Dots(shape.widthMm()), Dots(CaptionMm))),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cartela %1").arg(number));
    font.setBold(false);
    font.setPixelSize(int(Dots(3.2)));
    painter.setFont(font);
    for (int i = 0; i < shape.count; ++i) {
        const int value = shape.first + i;
        const QRectF cell(at.x() + Dots((i % shape.columns) * CellMm),
            at.y() + Dots(CaptionMm + (i / shape.columns) * CellMm), Dots(CellMm), Dots(CellMm));
        const bool on = std::binary_search(marked.begin(), marked.end(), value);
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), Dots(0.2)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x1F, 0x4F, 0xA8));
            painter.drawEllipse(cell.adjusted(Dots(0.8), Dots(0.8), -Dots(0.8), -Dots(0.8)));
        }
        painter.setPen(on ? Qt::white : QColor(0x60, 0x60, 0x60));
        painter.drawText(cell, Qt::AlignCenter, FormatGameNumber(value));
    }
}

} // namespace

std::pair<int, int> SheetRange(const TWheelSheet& sheet)
{
    if (sheet.game->drawn != 0) // a real game's slip, whatever numbers are in use
        return { sheet.game->first, sheet.game->last };
    const int largest = sheet.dezenas.empty() ? sheet.wheel.V : sheet.dezenas.back();
    return { 1, std::clamp(largest, 1, MaxWheelNumbers) };
}

int TicketsPerPage(const TWheelSheet& sheet)
{
    const auto [across, down] = Layout(Shape(sheet));
    return across * down;
}

std::optional<QString> SheetRefusal(const TWheelSheet& sheet)
{
    const auto [first, last] = SheetRange(sheet);
    for (const TTicket& ticket : sheet.tickets)
        for (int number : TicketNumbers(ticket, sheet.dezenas))
            if (number < first || number > last)
                return QStringLiteral("A cartela %1 tem a dezena %2, fora da grade de %3 a %4: "
                                      "escolha suas dezenas ou outro jogo.")
                    .arg(FormatTicketNumbers(ticket, sheet.dezenas), FormatGameNumber(number),
                        FormatGameNumber(first), FormatGameNumber(last));
    return std::nullopt;
}

std::optional<QString> WriteWheelPdf(const QString& path, const TWheelSheet& sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QPdfWriter writer(&file);
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Cartelas — %1").arg(QString::fromUtf8(sheet.game->name)));
    writer.setCreator(QStringLiteral("Fechamentos — Matriz Invertida"));

    const TGridShape shape = Shape(sheet);
    const auto [across, down] = Layout(shape);
    const int perPage = across * down;
    const int pages = std::max(
        1, int((sheet.tickets.size() + std::size_t(perPage) - 1) / std::size_t(perPage)));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        QFont font = painter.font();
        font.setPixelSize(int(Dots(4.2)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, Dots(PageWidthMm), Dots(7)), Qt::AlignLeft | Qt::AlignVCenter,
            Header(sheet, page + 1, pages));
        if (!sheet.dezenas.empty()) {
            font.setBold(false);
            font.setPixelSize(int(Dots(3.5)));
            painter.setFont(font);
            painter.drawText(QRectF(0, Dots(7), Dots(PageWidthMm), Dots(6)),
                Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Suas dezenas: %1").arg(FormatDezenas(sheet.dezenas)));
        }
        for (int slot = 0; slot < perPage; ++slot) {
            const std::size_t index = std::size_t(page * perPage + slot);
            if (index >= sheet.tickets.size())
                break;
            const QPointF at(Dots((slot % across) * (shape.widthMm() + GapMm)),
                Dots(HeaderMm + (slot / across) * (shape.heightMm() + GapMm)));
            DrawTicket(painter, shape, at, int(index) + 1,
                TicketNumbers(sheet.tickets[index], sheet.dezenas));
        }
    }
    if (!painter.end() || file.error() != QFileDevice::NoError)
        return file.errorString();
    return std::nullopt;
}
