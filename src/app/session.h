// SPDX-License-Identifier: MIT
#pragma once

// What every window program of the project does around its QApplication, so that each starts,
// speaks and ends alike on a Linux desktop:
//
//     const QString missing = MissingDisplayMessage(QStringLiteral("prog"));
//     if (!missing.isEmpty())
//         return ReportMissingDisplay(missing);   // before the QApplication
//     QApplication qt(argc, argv);
//     InstallQtTranslations();                    // Qt's menus and buttons in the user's language
//     CloseOnSessionEnd(mainWindow);              // SIGTERM and SIGHUP close it the normal way

#include <QString>

class QWidget;

// One line saying that no display can be opened here and how to run `program` on a virtual one,
// or an empty text when the platform Qt will pick has its display (or needs none, as offscreen).
// Qt itself would abort the process where the display is missing.
QString MissingDisplayMessage(const QString& program);

// Writes the message on stderr; returns the exit code for it.
int ReportMissingDisplay(const QString& message);

// Installs Qt's own translations for the default locale (QLocale()), so that the standard
// context menus and buttons speak the user's language. False when Qt has none for it.
bool InstallQtTranslations();

// When the session ends (SIGTERM or SIGHUP, as on logout or shutdown) `window` is closed as its
// close box would close it, so that the program ends through its normal way out. For the main
// window only; call it once the window exists.
void CloseOnSessionEnd(QWidget& window);
