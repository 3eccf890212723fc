// SPDX-License-Identifier: MIT
#include "app/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // No parent: the box centres on the screen and, run with exec(), is modal to the whole
    // application. Its text wraps at about half the screen's width.
    QMessageBox box(icon, title, text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void ShowMessageBox(const QString& title, const QString& text)
{
    ShowBox(QMessageBox::NoIcon, title, text);
}

void ShowErrorBox(const QString& title, const QString& text)
{
    ShowBox(QMessageBox::Critical, title, text);
}
