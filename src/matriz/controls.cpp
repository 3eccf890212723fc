// SPDX-License-Identifier: MIT
#include "matriz/controls.h"

#include "matriz/fonts.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// X11 hands Delete to the field with the text U+007F; it is a key, not a typed character.
bool IsTypedCharacter(QChar c)
{
    return c != QChar(0x7f);
}

class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(TLinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Link()->text() : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit Link()->Click();
    }

private:
    TLinkLabel* Link() const { return static_cast<TLinkLabel*>(widget()); }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TLinkLabel"))
        return new TLinkAccessible(static_cast<TLinkLabel*>(object));
    if (className == QLatin1String("TPanel"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!OnKeyPress || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString kept;
    for (QChar c : typed) {
        if (IsTypedCharacter(c))
            OnKeyPress(c);
        if (c != QChar(0))
            kept += c;
    }
    if (kept.isEmpty()) {
        event->accept(); // discarded: nothing reaches the field
    } else if (kept == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept,
            event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&filtered);
    }
}

// With a handler, the field shows no composition in progress, and the input method may neither
// replace text around the caret nor insert its own: only what the handler lets through of the
// committed text reaches the field, each character as if typed, a backspace as the key.
void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!OnKeyPress) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString pending;
    const auto insertPending = [this, &pending] {
        if (pending.isEmpty())
            return;
        QInputMethodEvent commit;
        commit.setCommitString(pending);
        QLineEdit::inputMethodEvent(&commit);
        pending.clear();
    };
    for (QChar c : event->commitString()) {
        OnKeyPress(c);
        if (c == QChar(8)) {
            insertPending();
            backspace();
        } else if (c != QChar(0)) {
            pending += c;
        }
    }
    insertPending();
    event->accept();
}

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // On the button-face background Qt would pick the button-text colour; a label's colour is
    // its window text.
    setForegroundRole(QPalette::WindowText);
}

void TLabel::FitText()
{
    resize(fontMetrics().horizontalAdvance(text()), DesignTextMetrics(font()).height);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(0, DesignTextMetrics(font()).ascent), text());
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept(); // the label, not its parent, answers a click on it
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: its release makes no second click.
    m_pressed = false;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        emit Click();
}

TLinkLabel::TLinkLabel(QWidget* parent)
    : TLabel(parent)
{
    InstallAccessibleControls();
}

TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
{
    InstallAccessibleControls();
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
