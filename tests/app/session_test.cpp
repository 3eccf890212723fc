// SPDX-License-Identifier: MIT
// What a window program does around its QApplication: the display check, Qt's translations and
// the end of the session.
#include "app/session.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using TEnvironment = QList<std::pair<QByteArray, QByteArray>>;

// Sets the variables for its lifetime; an empty value unsets one. Every variable the display
// check reads is set or unset, whatever the test's own environment holds.
class TScopedEnvironment {
public:
    explicit TScopedEnvironment(const TEnvironment& variables)
    {
        // All six are cleared before the given ones are set, so a row that leaves a variable out
        // tests its absence.
        for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                 "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR" }) {
            // qgetenv returns an empty array both for an unset variable and for an empty one; the
            // flag keeps them apart for the destructor.
            m_saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
            qunsetenv(name);
        }
        for (const auto& [name, value] : variables)
            if (!value.isEmpty())
                qputenv(name.constData(), value);
    }
    ~TScopedEnvironment()
    {
        // A variable that was unset before is unset again rather than left empty.
        for (const auto& [name, value, set] : m_saved)
            set ? qputenv(name.constData(), value) : qunsetenv(name.constData());
    }

private:
    struct TSaved {
        QByteArray name;
        QByteArray value;
        bool set;
    };
    QList<TSaved> m_saved;
};

// A listening Wayland-like socket: the check only needs something to answer at its path.
class TListeningSocket {
public:
    explicit TListeningSocket(const QString& path)
        : m_fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        m_path = path.toLocal8Bit();
        // The address was zeroed above, so a path shorter than sun_path ends in a NUL.
        std::copy(m_path.begin(), m_path.end(), address.sun_path);
        // bind fails when the path already exists, for example from a socket file left behind.
        unlink(m_path.constData());
        // Without listen a client's connect would be refused, though the file is there.
        if (bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || listen(m_fd, 1) != 0)
            qFatal("cannot listen at %s", m_path.constData());
    }
    ~TListeningSocket()
    {
        // Closing the descriptor does not remove the socket's file, so the path is unlinked as
        // well.
        close(m_fd);
        unlink(m_path.constData());
    }

private:
    QByteArray m_path;
    int m_fd;
};

// A window that records that it was asked to close, so the test can see the effect of a signal.
class TClosable : public QWidget {
public:
    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        event->accept();
    }
};

void RemoveQtTranslations()
{
    // Finds the translators that are children of the application object. Each is deleted after
    // removal, so the next row starts without them.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TSession : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;

private slots:
    void missingDisplay_data()
    {
        QTest::addColumn<TEnvironment>("environment");
        // The expected reason, which missingDisplay puts into the full message.
        QTest::addColumn<QString>("problem"); // empty: a display is there

        // The directory belongs to the test object, so the path put in the rows here is still
        // there when missingDisplay opens its socket in it.
        const QByteArray runtimeDir = runtime.path().toLocal8Bit();
        QTest::newRow("offscreen needs no display")
            << TEnvironment { { "QT_QPA_PLATFORM", "offscreen" } } << QString();
        QTest::newRow("X11 without DISPLAY") << TEnvironment {} << QStringLiteral("DISPLAY vazia");
        QTest::newRow("X11 with no server at DISPLAY")
            << TEnvironment { { "QT_QPA_PLATFORM", "xcb" }, { "DISPLAY", ":4711" } }
            << QStringLiteral("não foi possível abrir a tela :4711");
        // The test listens at wayland-1 only, so nothing answers at wayland-9.
        QTest::newRow("Wayland without its socket")
            << TEnvironment { { "QT_QPA_PLATFORM", "wayland" }, { "XDG_RUNTIME_DIR", runtimeDir },
                   { "WAYLAND_DISPLAY", "wayland-9" } }
            << QStringLiteral("sem sessão Wayland");
        QTest::newRow("Wayland session with its socket, X11 missing")
            << TEnvironment { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_RUNTIME_DIR", runtimeDir },
                   { "WAYLAND_DISPLAY", "wayland-1" } }
            << QString();
        // Differs from the row above in lacking XDG_SESSION_TYPE: the socket answers, yet the
        // missing DISPLAY is what gets reported.
        QTest::newRow("X11 session ignores a Wayland socket") << TEnvironment {
            { "XDG_RUNTIME_DIR", runtimeDir }, { "WAYLAND_DISPLAY", "wayland-1" }
        } << QStringLiteral("DISPLAY vazia");
        // DISPLAY is unset, so xcb alone would have no display; the entry after the semicolon
        // makes the list acceptable.
        QTest::newRow("a later platform in the list that needs no display")
            << TEnvironment { { "QT_QPA_PLATFORM", "xcb:nograb;minimal" } } << QString();
    }

    void missingDisplay()
    {
        QFETCH(TEnvironment, environment);
        QFETCH(QString, problem);
        // The socket must be listening before the check runs. Both objects clean up in their
        // destructors, so a failed comparison, which returns early, still restores the environment
        // and removes the socket.
        const TListeningSocket wayland(runtime.filePath(QStringLiteral("wayland-1")));
        const TScopedEnvironment scoped(environment);

        const QString message = MissingDisplayMessage(QStringLiteral("matriz"));
        if (problem.isEmpty())
            QCOMPARE(message, QString());
        else
            QCOMPARE(message,
                QStringLiteral("matriz: sem tela para abrir a janela (%1); numa tela virtual: "
                               "xvfb-run matriz")
                    .arg(problem));
    }

    void qtSpeaksTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("cancel");
        // The ampersand marks the keyboard mnemonic and is part of the action's text, so it has to
        // be in the expected label.
        const QString paste = QStringLiteral("C&olar");
        const QString cancel = QStringLiteral("Cancelar");
        QTest::newRow("Brazilian Portuguese")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << paste << cancel;
        QTest::newRow("Portuguese of Portugal takes Brazil's")
            << QLocale(QLocale::Portuguese, QLocale::Portugal) << paste << cancel;
        QTest::newRow("English stays English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("&Paste")
            << QStringLiteral("Cancel");
    }

    void qtSpeaksTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, paste);
        QFETCH(QString, cancel);
        // Holds the default locale of the moment, to be put back as soon as the translations are
        // installed.
        const QLocale before;
        QLocale::setDefault(locale);
        InstallQtTranslations();
        QLocale::setDefault(before);

        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList entries;
        // A menu text may carry its shortcut after a tab; "&Paste\tCtrl+V" is cut to "&Paste".
        for (const QAction* action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString cancelText = buttons.button(QDialogButtonBox::Cancel)->text();
        // Done once both texts are copied and before the checks, because a failing check returns
        // at once and would leave the translators to the next row.
        RemoveQtTranslations();

        QVERIFY2(entries.contains(paste), qPrintable(entries.join(QLatin1Char('|'))));
        QCOMPARE(cancelText, cancel);
    }

    void sessionEndClosesTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void sessionEndClosesTheWindow()
    {
        QFETCH(int, signal);
        TClosable window;
        window.show();
        // Has to come before the raise: by default SIGTERM and SIGHUP end the process, and the
        // test with it.
        CloseOnSessionEnd(window);
        QVERIFY(std::raise(signal) == 0);
        // The close may arrive through the event loop after raise returns, so this keeps
        // processing events until the flag is set or the wait runs out.
        QTRY_VERIFY(window.closed);
    }
};

QTEST_MAIN(TSession)
#include "session_test.moc"
