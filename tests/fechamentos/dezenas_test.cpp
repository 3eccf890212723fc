// SPDX-License-Identifier: MIT
#include "fechamentos/dezenas.h"

#include <QTest>

class TDezenasTest : public QObject {
    Q_OBJECT

private slots:
    void readsThePlayersNumbers_data();
    void readsThePlayersNumbers();
    void ticketsTakeThePlayersNumbers();
};

void TDezenasTest::readsThePlayersNumbers_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numbers"); // as FormatDezenas writes them
    QTest::addColumn<QString>("error");

    const QString mega = QStringLiteral("Mega-Sena");
    QTest::newRow("any separators, sorted") << mega << QStringLiteral(" 7, 3;12-60\t01 ")
                                            << QStringLiteral("01 03 07 12 60") << QString();
    QTest::newRow("nothing typed") << mega << QStringLiteral("  ") << QString() << QString();
    QTest::newRow("Lotomania starts at 00") << QStringLiteral("Lotomania") << QStringLiteral("0 99")
                                            << QStringLiteral("00 99") << QString();
    QTest::newRow("not a number") << mega << QStringLiteral("3 x") << QString()
                                  << QStringLiteral("dezena inválida: 'x'");
    QTest::newRow("sign") << mega << QStringLiteral("+3") << QString()
                          << QStringLiteral("dezena inválida: '+3'");
    QTest::newRow("repeated") << mega << QStringLiteral("3 03") << QString()
                              << QStringLiteral("dezena repetida: 03");
    QTest::newRow("beyond the game")
        << mega << QStringLiteral("61") << QString() << QStringLiteral("61 não está entre 01 e 60");
    QTest::newRow("00 is not on Mega-Sena")
        << mega << QStringLiteral("00") << QString() << QStringLiteral("00 não está entre 01 e 60");
}

void TDezenasTest::readsThePlayersNumbers()
{
    QFETCH(QString, game);
    QFETCH(QString, text);
    QFETCH(QString, numbers);
    QFETCH(QString, error);
    const TDezenas read = ReadDezenas(text, GameNamed(game));
    QCOMPARE(read.error, error);
    if (error.isEmpty())
        QCOMPARE(FormatDezenas(read.numbers), numbers);
}

void TDezenasTest::ticketsTakeThePlayersNumbers()
{
    TTicket ticket;
    for (int position : { 1, 3, 4 })
        ticket.Add(position);
    const std::vector<int> dezenas { 5, 11, 17, 23 };
    QCOMPARE(FormatTicketNumbers(ticket, dezenas), QStringLiteral("05-17-23"));
    QCOMPARE(FormatTicketNumbers(ticket, {}), QStringLiteral("01-03-04"));
}

QTEST_APPLESS_MAIN(TDezenasTest)
#include "dezenas_test.moc"
