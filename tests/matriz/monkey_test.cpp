// SPDX-License-Identifier: MIT
// A long, seeded run of random keys, typed and composed characters, pastes and clicks on the
// window, every message and error box closed as it appears, with the window's promises checked
// after each step: a parameter field holds at most two characters, and a non-digit only where a
// paste put it; a result field changes only by its own typing, to empty, or to the matrices of the
// parameters at that run. MATRIZ_MONKEY_EVENTS sets the length (default 2000).
#include "calculator/matrix.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>

#include <random>

class TMonkey : public QObject {
    Q_OBJECT

public slots:
    void IgnoreUrl(const QUrl&) { }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "IgnoreUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    void randomUse();
};

namespace {

// The pair the window shows for these parameters, or nothing when it shows none.
std::optional<QStringList> ExpectedResults(const QStringList& p)
{
    try {
        const TMatrixParams params = ReadMatrixParams(
            p[0].toStdString(), p[1].toStdString(), p[2].toStdString(), p[3].toStdString());
        if (CheckMatrixParams(params) != mcAccepted)
            return std::nullopt;
        return QStringList { QString::fromStdString(FormatMatrix(InvertMatrix(params))),
            QString::fromStdString(FormatMatrix(params)) };
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool AllDigits(const QString& text)
{
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

} // namespace

void TMonkey::randomUse()
{
    TWindowFixture w;
    TForm1* form = w.Form1;
    TEdit* parameters[] = { form->Edit1, form->Edit2, form->Edit3, form->Edit4 };
    bool pasted[4] = {};
    const int events = qEnvironmentVariableIntValue("MATRIZ_MONKEY_EVENTS") > 0
        ? qEnvironmentVariableIntValue("MATRIZ_MONKEY_EVENTS")
        : 2000;
    std::mt19937 random(20261215);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    int boxes = 0;
    QTimer closer;
    closer.setInterval(1);
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start();

    // What a key can carry on X11: digits, letters, punctuation, Enter, backspace, Delete, and
    // the control characters of Ctrl+A, C, V, X and Z.
    const QString typed = QStringLiteral("0123456789aZ -,.$x+\r\b\x7f\x01\x03\x16\x18\x1a");
    // What dead keys and compose sequences of a Brazilian keyboard commit, and a digit.
    const QString composed = QStringLiteral("éãô'´~^\"çÁ7\b");
    const Qt::Key keys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
        Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space };
    QWidget* clickable[] = { form->Button1, form->Button1, form->Button1, form->Button2,
        form->Button3, form->Label14, form->Label13, form->Edit1, form->Edit2, form->Edit3,
        form->Edit4, form->Edit5, form->Edit6 };

    int runsWithResults = 0;
    for (int event = 0; event < events; ++event) {
        QApplication::setActiveWindow(form);
        QWidget* target = form->focusWidget() ? form->focusWidget() : form->Edit1;
        const QStringList before = w.Fields();
        bool typingIntoResults = target == form->Edit5 || target == form->Edit6;

        switch (pick(6)) {
        case 0: { // a typed character
            const QChar c = typed[pick(int(typed.size()))];
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                : c == QLatin1Char('\b')    ? Qt::Key_Backspace
                : c == QChar(0x7f)          ? Qt::Key_Delete
                                            : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, QString(c),
                c.unicode() < 32 && c != QLatin1Char('\b') && c != QLatin1Char('\r')
                    ? Qt::ControlModifier
                    : Qt::NoModifier);
            break;
        }
        case 1: // a key without text
            QTest::sendKeyEvent(QTest::Click, target, keys[pick(std::size(keys))], QString(),
                keys[pick(std::size(keys))] == Qt::Key_Backtab ? Qt::ShiftModifier
                                                               : Qt::NoModifier);
            break;
        case 2: { // a paste of a few random characters
            QString text;
            for (int n = pick(5); n > 0; --n)
                text += typed[pick(12)];
            QGuiApplication::clipboard()->setText(text);
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Insert, QString(), Qt::ShiftModifier);
            for (int i = 0; i < 4; ++i)
                pasted[i] = pasted[i] || target == parameters[i];
            break;
        }
        case 3: { // a number typed over a parameter field, as a player would
            TEdit* field = parameters[pick(4)];
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_End);
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Backspace, QStringLiteral("\b"), {});
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Backspace, QStringLiteral("\b"), {});
            const int value = field == form->Edit1 ? 10 + pick(90) : pick(30);
            for (QChar c : QString::number(value))
                QTest::sendKeyEvent(
                    QTest::Click, field, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c), {});
            typingIntoResults = false;
            break;
        }
        case 4: { // a compose sequence's or an input method's commit, at times replacing text
            QString text;
            for (int n = 1 + pick(2); n > 0; --n)
                text += composed[pick(int(composed.size()))];
            const int replaced = pick(3);
            QInputMethodEvent commit;
            commit.setCommitString(text, -replaced, replaced);
            QApplication::sendEvent(target, &commit);
            break;
        }
        default: { // a click
            QWidget* control = clickable[pick(std::size(clickable))];
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            typingIntoResults = false;
            break;
        }
        }

        const QStringList after = w.Fields();
        for (int i = 0; i < 4; ++i) {
            const QString text = parameters[i]->text();
            QVERIFY2(
                text.size() <= 2, qPrintable(QStringLiteral("event %1: %2").arg(event).arg(text)));
            if (AllDigits(text))
                pasted[i] = false;
            QVERIFY2(pasted[i] || AllDigits(text),
                qPrintable(
                    QStringLiteral("event %1: a non-digit was typed: %2").arg(event).arg(text)));
        }
        const QStringList resultsBefore = before.mid(4), resultsAfter = after.mid(4);
        if (!typingIntoResults && resultsAfter != resultsBefore) {
            const bool emptied = resultsAfter == QStringList { QString(), QString() };
            const std::optional<QStringList> expected = ExpectedResults(before.mid(0, 4));
            QVERIFY2(emptied || (expected && *expected == resultsAfter),
                qPrintable(QStringLiteral("event %1: results %2 for %3")
                               .arg(event)
                               .arg(resultsAfter.join(QLatin1Char(' ')),
                                   before.mid(0, 4).join(QLatin1Char(' ')))));
            runsWithResults += emptied ? 0 : 1;
        }
    }
    closer.stop();

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(w.Fields(), QStringList(6, QString()));
    qInfo("%d events, %d boxes closed, %d runs showed results", events, boxes, runsWithResults);
}

QTEST_MAIN(TMonkey)
#include "monkey_test.moc"
