// SPDX-License-Identifier: MIT
#include "app/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// A window's frame as the window manager draws it; before a window is framed, the frame of
// another of the program's windows, since they all get the same.
QMargins FrameMargins(const QWidget& window)
{
    if (const QWindow* own = window.windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QWindow* handle = other->windowHandle();
        if (other != &window && other->isVisible() && handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {};
}

// Qt centres a box by its client area and counts only part of the frame, which leaves it about a
// title bar above the centre. This one places its frame, what the user sees, in the middle of the
// screen that holds the program's active window.
class TCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its final size
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen = active ? active->screen() : this->screen();
        const QRect area = screen->availableGeometry();
        const QMargins frame = FrameMargins(*this);
        const QSize outer = size().grownBy(frame);
        const QPoint outerCorner(area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2);
        setGeometry(QRect(outerCorner + QPoint(frame.left(), frame.top()), size()));
    }
};

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // No parent: the box stands on the screen's centre and, run with exec(), is modal to the
    // whole application. Its text wraps at about half the screen's width.
    TCentredBox box(icon, title, text, QMessageBox::NoButton);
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
