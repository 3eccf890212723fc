// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The window's typeface. Linux rarely has a "Tahoma"; when the font system lacks it, the
// metrically compatible one that Debian's fonts-wine installs is registered, once.
void EnsureTahoma();

// Tahoma at a character height in pixels (not points).
QFont Tahoma(int pixelHeight, bool bold = false, bool underline = false);

// A font's text metrics as the window was designed with: from the font file's Windows metrics
// (usWinAscent, usWinDescent), not the typographic ones Qt lays text out with. For Tahoma at
// 11 pixels the height is 13, the design's.
struct TTextMetrics {
    int ascent = 0;
    int height = 0;
};
TTextMetrics DesignTextMetrics(const QFont& font);
