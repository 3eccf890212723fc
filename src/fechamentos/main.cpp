// SPDX-License-Identifier: MIT
// matriz-fechamentos [V K T M [ARQUIVO]]: the wheels window, opened on that quadruple and wheel.
#include "app/session.h"
#include "fechamentos/window.h"

#include <QApplication>
#include <QIcon>
#include <QSpinBox>
#include <QTextStream>

int main(int argc, char* argv[])
{
    const QString missing = MissingDisplayMessage(QStringLiteral("matriz-fechamentos"));
    if (!missing.isEmpty())
        return ReportMissingDisplay(missing);

    QApplication qt(argc, argv);
    InstallQtTranslations();
    QApplication::setOrganizationName(QStringLiteral("Talvora"));
    QApplication::setApplicationName(QStringLiteral("matriz-fechamentos"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MATRIZ_FECHAMENTOS_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(MATRIZ_FECHAMENTOS_ID)));

    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() != 0 && args.size() != 4 && args.size() != 5) {
        QTextStream(stderr) << "uso: matriz-fechamentos [V K T M [ARQUIVO]]\n";
        return 2;
    }
    TFechamentosWindow window;
    if (args.size() >= 4) {
        const QSpinBox* boxes[] = { window.VBox, window.KBox, window.TBox, window.MBox };
        int values[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = args[i].toInt(&ok);
            if (!ok || values[i] < boxes[i]->minimum() || values[i] > boxes[i]->maximum()) {
                QTextStream(stderr) << "matriz-fechamentos: " << boxes[i]->accessibleName()
                                    << " precisa estar entre " << boxes[i]->minimum() << " e "
                                    << boxes[i]->maximum() << ": " << args[i] << '\n';
                return 2;
            }
        }
        window.SetQuadruple({ values[0], values[1], values[2], values[3] });
        if (args.size() == 5)
            window.OpenWheel(args[4]);
    }
    CloseOnSessionEnd(window);
    window.show();
    return qt.exec();
}
