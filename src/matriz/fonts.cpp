// SPDX-License-Identifier: MIT
#include "matriz/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {

// Registers Tahoma when the font system lacks it, builds fonts of it at pixel sizes, and measures
// a font's ascent and height from the tables in its file. Measurements are kept by font key until
// the program ends, so EnsureTahoma has to run before the first Tahoma font is measured, or a
// substitute's numbers would stay.
const QString TahomaFamily = QStringLiteral("Tahoma");

// Big-endian 16-bit value at `offset` of a font table, or 0 past its end.
int TableValue(const QByteArray& table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

TTextMetrics MeasureDesignText(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    // Units per em stand at byte 18 of "head", the Windows ascent and descent at 74 and 76 of
    // "OS/2". A missing table is empty and reads as 0, which leads to the fallback below.
    const int unitsPerEm = TableValue(raw.fontTable("head"), 18);
    const int winAscent = TableValue(os2, 74);
    const int winDescent = TableValue(os2, 76);
    if (unitsPerEm == 0 || winAscent + winDescent == 0) {
        const QFontMetrics metrics(font); // a font without those tables: Qt's own metrics
        return { metrics.ascent(), metrics.height() };
    }
    // Font units to pixels: at 11 pixels and 2048 units per em, 2472 units give 13.28, so 13. The
    // sum is rounded once; 10.5 and 2.5 rounded apart would make 14.
    const double pixels = raw.pixelSize() / unitsPerEm;
    return { static_cast<int>(std::lround(winAscent * pixels)),
        static_cast<int>(std::lround((winAscent + winDescent) * pixels)) };
}

} // namespace

void EnsureTahoma()
{
    static const bool done = [] {
        if (!QFontDatabase::hasFamily(TahomaFamily)) {
            for (const char* file : { "tahoma.ttf", "tahomabd.ttf" })
                QFontDatabase::addApplicationFont(
                    QStringLiteral(MATRIZ_TAHOMA_DIR "/") + QLatin1String(file));
        }
        return true;
    }();
    Q_UNUSED(done);
}

QFont Tahoma(int pixelHeight, bool bold, bool underline)
{
    QFont font(TahomaFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

TTextMetrics DesignTextMetrics(const QFont& font)
{
    // A handful of fonts serve the whole window; reading their tables once keeps start-up short.
    static QHash<QString, TTextMetrics> measured;
    const QString key = font.key();
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    const TTextMetrics metrics = MeasureDesignText(font);
    measured.insert(key, metrics);
    return metrics;
}
