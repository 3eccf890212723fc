// SPDX-License-Identifier: MIT
#pragma once

// A fresh window per test, shown and active on the offscreen platform, run by the real
// application services; and a way to see a modal box while it stands.

#include "app/application.h"
#include "matriz/controls.h"
#include "matriz/form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TWindowFixture {
public:
    TWindowFixture()
    {
        Application.CreateForm(Form1);
        Form1->show();
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1))
            qFatal("the window did not become active");
    }

    // Every edit field's text, Edit1 to Edit6.
    QStringList Fields() const
    {
        return { Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text(),
            Form1->Edit4->text(), Form1->Edit5->text(), Form1->Edit6->text() };
    }

    void SetParameters(const QStringList& texts)
    {
        TEdit* fields[] = { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4 };
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(texts.value(i));
    }

    // The control that holds the window's focus (it gets the keyboard whenever the window is
    // active; after a modal box the offscreen platform need not activate the window again).
    QString FocusName() const
    {
        return Form1->focusWidget() ? Form1->focusWidget()->objectName() : QString();
    }

    TApplication Application;
    TForm1* Form1 = nullptr;
};

// What a modal box showed while it stood, and what the window's fields held meanwhile.
struct TBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QStringList fieldsWhileShown;
};

// Runs `action`; a modal box that it opens is looked at, then closed with Enter.
inline TBoxSeen RunExpectingBox(
    const std::function<QStringList()>& fields, const std::function<void()>& action)
{
    TBoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.fieldsWhileShown = fields();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
