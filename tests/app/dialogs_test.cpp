// SPDX-License-Identifier: MIT
// The two modal boxes: where they stand and what they carry.
#include "app/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Opens the message and error boxes over a window and checks their title, text, icon, buttons and
// place on the screen. SeeBox copies what it needs into this record while the box is open, because
// the box can only be examined from within its own modal loop. The test compares the copy
// afterwards.
struct TBoxSeen {
    QRect frame;
    QRect screenArea;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs `show`, looks at the box it opens once the box is on screen, and closes it with Esc.
TBoxSeen SeeBox(const std::function<void()>& show)
{
    TBoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    // show() blocks until the box closes, so the look has to come from a timer that fires inside
    // the box's event loop. Capturing locals by reference holds because they outlive that call.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box yet, or one not exposed: return and try again at the next tick.
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        // Stopped before the reading, so the box is recorded once and `buttons` is not filled
        // twice.
        poll.stop();
        seen.frame = box->frameGeometry();
        seen.screenArea = box->screen()->availableGeometry();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // Closing the box is what lets show() return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start();
    show();
    return seen;
}

} // namespace

class TDialogs : public QObject {
    Q_OBJECT

private slots:
    void boxes_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // The double blank shows that the text reaches the box unchanged.
        QTest::newRow("message, short")
            << false << QStringLiteral("M tem que  ser menor que: V") << QMessageBox::NoIcon;
        QTest::newRow("error, long enough to wrap")
            << true << QStringLiteral("'x' is not a valid integer value. ").repeated(20)
            << QMessageBox::Critical;
    }

    // Each box stands with its frame centred on the screen, over a framed window of the program.
    void boxes()
    {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        QWidget window;
        window.resize(445, 429);
        // Puts the window's centre near (414, 338), so a box centred on the window instead of the
        // screen shows up as a difference.
        window.move(192, 124);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const TBoxSeen seen = SeeBox(
            [&] { (error ? ShowErrorBox : ShowMessageBox)(QStringLiteral("matriz"), text); });

        QCOMPARE(seen.title, QStringLiteral("matriz"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, QStringList { QStringLiteral("OK") });
        // Centres are whole pixels, so odd and even sizes can differ by one through rounding.
        const QPoint offCentre = seen.frame.center() - seen.screenArea.center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
            qPrintable(QStringLiteral("frame %1,%2 %3×%4 on %5×%6")
                           .arg(seen.frame.x())
                           .arg(seen.frame.y())
                           .arg(seen.frame.width())
                           .arg(seen.frame.height())
                           .arg(seen.screenArea.width())
                           .arg(seen.screenArea.height())));
    }
};

QTEST_MAIN(TDialogs)
#include "dialogs_test.moc"
