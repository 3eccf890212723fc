// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/session.h"
#include "matriz/form1.h"

#include <QApplication>

int main(int, char* argv[])
{
    // Without a display Qt would abort; the user gets one line that says what to do instead.
    const QString missing = MissingDisplayMessage(QStringLiteral("matriz"));
    if (!missing.isEmpty())
        return ReportMissingDisplay(missing);

    // Qt is given the program's name alone: the program takes nothing from its command line, not
    // even Qt's own options (-style, -reverse, …).
    int qtArgc = 1;
    char fallbackName[] = "matriz";
    char* qtArgv[] = { argv[0] ? argv[0] : fallbackName, nullptr };
    QApplication qt(qtArgc, qtArgv);

    TApplication Application;
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
