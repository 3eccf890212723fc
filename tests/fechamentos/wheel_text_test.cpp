// SPDX-License-Identifier: MIT
#include "fechamentos/wheel_text.h"

#include <QTest>

class TWheelTextTest : public QObject {
    Q_OBJECT

private slots:
    void aWheelSavedWithThePlayersNumbersReopens_data();
    void aWheelSavedWithThePlayersNumbersReopens();
    void binaryBytesAreQuotedReadably();
};

namespace {

TTicket TicketOf(std::initializer_list<int> positions)
{
    TTicket ticket;
    for (int position : positions)
        ticket.Add(position);
    return ticket;
}

} // namespace

void TWheelTextTest::aWheelSavedWithThePlayersNumbersReopens_data()
{
    QTest::addColumn<QList<int>>("dezenas");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("positions") << QList<int> {}
                               << QByteArray("# Mega-Sena C(6, 3, 2, 2): 2 cartelas\n"
                                             "01-02-03\n04-05-06\n");
    QTest::newRow("the player's numbers")
        << QList<int> { 5, 11, 17, 23, 29, 60 }
        << QByteArray("# Mega-Sena C(6, 3, 2, 2): 2 cartelas\n"
                      "# dezenas: 05 11 17 23 29 60\n05-11-17\n23-29-60\n");
    QTest::newRow("Lotomania's 00")
        << QList<int> { 0, 1, 2, 97, 98, 99 }
        << QByteArray("# Mega-Sena C(6, 3, 2, 2): 2 cartelas\n"
                      "# dezenas: 00 01 02 97 98 99\n00-01-02\n97-98-99\n");
}

void TWheelTextTest::aWheelSavedWithThePlayersNumbersReopens()
{
    QFETCH(QList<int>, dezenas);
    QFETCH(QByteArray, text);
    const std::vector<int> numbers(dezenas.begin(), dezenas.end());
    const std::vector tickets { TicketOf({ 1, 2, 3 }), TicketOf({ 4, 5, 6 }) };

    const QByteArray written = WriteWheelText(
        tickets, numbers, { QStringLiteral("Mega-Sena C(6, 3, 2, 2): 2 cartelas") });
    QCOMPARE(written, text);

    const TWheelText read = ReadWheelText(written, 6, 3);
    QVERIFY2(read.errors.isEmpty(), qPrintable(read.errors.join(QLatin1Char('\n'))));
    QVERIFY(read.tickets == tickets);
    QVERIFY(read.dezenas == numbers);
}

void TWheelTextTest::binaryBytesAreQuotedReadably()
{
    QByteArray binary("\x7F"
                      "ELF\x02\x01\x01",
        7);
    binary += QByteArray(2500, '\0') + "\n\xFF\xFE\n";
    const TWheelText read = ReadWheelText(binary, 6, 3);
    QVERIFY(read.tickets.empty());
    const QString nulls = QStringLiteral("\\x00").repeated(13);
    QCOMPARE(read.errors,
        QStringList(
            { QStringLiteral("linha 1: número inválido: '\\x7FELF\\x02\\x01\\x01%1…'").arg(nulls),
                QStringLiteral("linha 2: número inválido: '\\xFF\\xFE'") }));

    const TWheelText header = ReadWheelText("# dezenas: 05 \x01\x02 11\n", 3, 2);
    QCOMPARE(header.errors,
        QStringList({ QStringLiteral("linha 1: a linha de dezenas precisa de 3 números distintos: "
                                     "'\\x01\\x02' não é um número") }));
    QVERIFY(header.dezenas.empty());
}

QTEST_GUILESS_MAIN(TWheelTextTest)
#include "wheel_text_test.moc"
