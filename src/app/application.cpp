// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "app/dialogs.h"
#include "app/session.h"
#include "app/title.h"
#include "calculator/exception.h"
#include "calculator/report.h"

#include <QApplication>
#include <QIcon>
#include <QWindow>

namespace {

QIcon BuiltInIcon()
{
    return QIcon(QStringLiteral(":/matriz/icons/matriz.xpm"));
}

// Looking the icon up in the desktop's icon theme reads the theme's index: work that need not
// delay the window. It waits for the window's first exposure, which paints it, and follows.
class TThemeIconLoader : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(
                        QIcon::fromTheme(QStringLiteral(MATRIZ_APP_ID), BuiltInIcon()));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

void TakeThemeIconAfterFirstPaint(QWindow* window)
{
    if (window)
        window->installEventFilter(new TThemeIconLoader(window));
}

} // namespace

TApplication::TApplication()
    : m_title(ApplicationTitle(QCoreApplication::applicationFilePath()))
{
    // The window and the task-bar entry show the application's icon: the built-in 32 × 32 one,
    // and once the window is on screen the installed theme's, where there is one (see Run).
    // The desktop file name ties the running program to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MATRIZ_APP_ID));
    QApplication::setWindowIcon(BuiltInIcon());
}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    InstallQtTranslations();
}

void TApplication::Run()
{
    if (m_mainForm) {
        CloseOnSessionEnd(*m_mainForm);
        m_mainForm->show();
        TakeThemeIconAfterFirstPaint(m_mainForm->windowHandle());
        QApplication::exec();
    }
    m_mainForm.reset();
}

void TApplication::ShowMessage(const QString& text)
{
    ShowMessageBox(m_title, text);
}

void TApplication::HandleException(const std::exception& failure)
{
    const auto* ours = dynamic_cast<const Exception*>(&failure);
    const std::string message = ours ? ours->Message() : failure.what();
    ShowErrorBox(m_title, QString::fromStdString(ErrorReportText(message)));
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
