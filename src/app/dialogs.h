// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The two modal boxes: centred on the screen, with `title` as caption and one "OK" button that
// Enter and Esc also press. While one stands, no other window takes input.

// A message box without an icon.
void ShowMessageBox(const QString& title, const QString& text);

// An error box with the stop icon.
void ShowErrorBox(const QString& title, const QString& text);
