// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "app/dialogs.h"
#include "app/title.h"
#include "calculator/report.h"

#include <QApplication>
#include <QIcon>

TApplication::TApplication()
    : m_title(ApplicationTitle(QCoreApplication::applicationFilePath()))
{
    // The window and the task-bar entry show the application's icon: the installed theme's
    // where there is one, else the built-in 32 × 32 one. The desktop file name ties the running
    // program to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MATRIZ_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral(MATRIZ_APP_ID), QIcon(QStringLiteral(":/matriz/icons/matriz.xpm"))));
}

TApplication::~TApplication() = default;

void TApplication::Run()
{
    if (m_mainForm) {
        m_mainForm->show();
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
    ShowErrorBox(m_title, QString::fromStdString(ErrorReportText(failure.what())));
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
