// SPDX-License-Identifier: MIT
// Pictures for the README: the window with the Lotofácil example checked, and its PDF.
//   fechamentos_screenshot WINDOW.png SHEETS.pdf
#include "fechamentos/window.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char* argv[])
{
    QStandardPaths::setTestModeEnabled(true); // the player's own settings stay untouched
    QApplication qt(argc, argv);
    if (argc != 3)
        return 2;
    TFechamentosWindow window;
    window.GameBox->setCurrentText(QStringLiteral("Lotofácil"));
    window.DezenasEdit->clear();
    window.SetQuadruple({ 25, 15, 11, 15 });
    window.resize(900, 760);
    window.show();
    if (!window.OpenWheel(QStringLiteral(EXAMPLES_DIR "/lotofacil-25-15-11-15.txt")))
        return 1;
    QEventLoop loop;
    QObject::connect(&window, &TFechamentosWindow::WorkFinished, &loop, &QEventLoop::quit);
    window.CheckButton->click();
    loop.exec();
    QTimer::singleShot(300, &loop, &QEventLoop::quit); // let the last paint land
    loop.exec();
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    return saved && window.ExportPdf(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
