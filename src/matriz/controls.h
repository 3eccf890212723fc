// SPDX-License-Identifier: MIT
#pragma once

// The three kinds of control the window has beside Qt's push button, each with the behaviour the
// window relies on that Qt's widget lacks.

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

// A single-line edit field that selects its whole text when it gains the focus by any means but a
// mouse click, and lets a key-press handler see, replace or discard each typed character,
// whether it comes as a key's text or as the text a compose sequence or an input method commits.
class TEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Receives each typed character; setting it to QChar(0) discards the keystroke.
    std::function<void(QChar& Key)> OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// A text on its parent's background, sized to its text, with the text's top at the label's top
// as the design measured it. Emits Click on a left click (once for a double click).
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    // Sizes the label to its text in its font.
    void FitText();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A label that is a link: assistive technologies see a link named by its text, which they can
// press like a click.
class TLinkLabel : public TLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget* parent);
};

// A raised panel: background in the button-highlight colour, a one-pixel frame that is light at
// the top and left and shadowed at the bottom and right; no caption. Assistive technologies see
// a group named by its accessible name.
class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
