// SPDX-License-Identifier: MIT
#include "app/session.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

QString Environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// The platforms Qt tries, in its order: QT_QPA_PLATFORM ("wayland;xcb", "xcb:option"), else X11,
// after Wayland in a Wayland session.
QStringList PlatformsToTry()
{
    QStringList platforms;
    for (const QString& entry : Environment("QT_QPA_PLATFORM").split(QLatin1Char(';')))
        if (const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed(); !name.isEmpty())
            platforms << name;
    if (platforms.isEmpty()) {
        if (Environment("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }
    return platforms;
}

// Why the X display cannot be opened, or an empty text when it can: a real connection, so that
// a stale DISPLAY or a refused authorisation counts as no display. A successful one stays open
// until the process ends: a lone virtual server (xvfb-run) resets when its last client leaves,
// and could turn Qt's own connection away meanwhile.
QString XDisplayProblem()
{
    const QString display = Environment("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY vazia");
    using TConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
    TConnection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        return QStringLiteral("não foi possível abrir a tela %1").arg(display);
    static TConnection held(nullptr, &xcb_disconnect);
    held = std::move(connection);
    return {};
}

bool WaylandSocketAnswers()
{
    if (!Environment("WAYLAND_SOCKET").isEmpty())
        return true; // handed over already connected
    QString path = Environment("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = QStringLiteral("wayland-0");
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + QLatin1Char('/') + path;
    }
    const QByteArray native = path.toLocal8Bit();
    sockaddr_un address {};
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool answered
        = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return answered;
}

// The self-pipe that carries a session signal from its handler into the event loop.
int g_sessionPipe[2] = { -1, -1 };

extern "C" void OnSessionSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(g_sessionPipe[1], &byte, 1);
    errno = saved;
}

bool CatchSessionSignals()
{
    if (pipe2(g_sessionPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action { };
    action.sa_handler = OnSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGHUP, &action, nullptr) == 0;
}

} // namespace

QString MissingDisplayMessage(const QString& program)
{
    QString problem;
    for (const QString& platform : PlatformsToTry()) {
        if (platform == QLatin1String("xcb")) {
            const QString xProblem = XDisplayProblem();
            if (xProblem.isEmpty())
                return {};
            problem = xProblem;
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            if (WaylandSocketAnswers())
                return {};
            if (problem.isEmpty())
                problem = QStringLiteral("sem sessão Wayland");
        } else {
            return {}; // offscreen, vnc, eglfs, …: Qt's plugin answers for itself
        }
    }
    return QStringLiteral("%1: sem tela para abrir a janela (%2); numa tela virtual: xvfb-run %1")
        .arg(program, problem);
}

int ReportMissingDisplay(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

bool InstallQtTranslations()
{
    // Qt translates only into Brazil's Portuguese; the other Portuguese locales take it rather
    // than English.
    const QLocale locale;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    const auto load = [&](const QLocale& wanted) {
        return translator->load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    const bool loaded = load(locale)
        || (locale.language() == QLocale::Portuguese
            && load(QLocale(QLocale::Portuguese, QLocale::Brazil)));
    if (!loaded || !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release(); // owned by the application object
    return true;
}

void CloseOnSessionEnd(QWidget& window)
{
    static const bool catching = CatchSessionSignals();
    if (!catching)
        return;
    auto* notifier = new QSocketNotifier(g_sessionPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char pending[16];
        while (read(g_sessionPipe[0], pending, sizeof pending) > 0) { }
        window.close();
    });
}
