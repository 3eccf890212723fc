// SPDX-License-Identifier: MIT
#include "app/title.h"

#include <QTest>

// Checks ApplicationTitle against a table of program paths, each with the title expected for it.
class TTitle : public QObject {
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // Names each row after its path and decodes both texts as UTF-8, which the accented row
        // needs.
        const auto row = [](const char* path, const char* title) {
            QTest::newRow(path) << QString::fromUtf8(path) << QString::fromUtf8(title);
        };
        row("CALC.EXE", "Calc");
        row("a.b.exe", "a");
        // The name is cut at its first dot, not its last.
        row("CALC.V2.EXE", "Calc");
        row("/usr/bin/matriz", "matriz");
        row("/opt/My.Dir/MATRIZ", "Matriz");
        row("/home/ana/ÉLAN.bin", "Élan");
        row("/tmp/.hidden", "");
    }

    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }
};

QTEST_MAIN(TTitle)
#include "title_test.moc"
