// SPDX-License-Identifier: MIT
#pragma once

// The one window: four parameter fields V, K, T, M, the inverted and original matrices, the
// buttons "Executar Inversão", "Limpar", "Sobre Fechamentos" and "Sair", and the credit panel
// with the link to the maker's site. Each event handler reads or writes the fields and calls the
// calculator; a failure inside one goes to the application's error report.

#include "matriz/services.h"

#include <QScrollArea>

#include <vector>

class QPushButton;
class TEdit;
class TLabel;
class TLinkLabel;
class TPanel;

class TForm1 : public QScrollArea {
public:
    explicit TForm1(TApplicationServices& Application);

    TEdit* Edit1;
    QPushButton* Button1;
    TEdit* Edit2;
    TEdit* Edit3;
    TLabel* Label1;
    TEdit* Edit4;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TEdit* Edit5;
    QPushButton* Button2;
    TLabel* Label5;
    TLabel* Label6;
    TEdit* Edit6;
    TLabel* Label7;
    QPushButton* Button3;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TPanel* Panel1;
    TLabel* Label13;
    TLinkLabel* Label14;
    QPushButton* Button4;

    void Edit1KeyPress(QChar& Key);
    void Edit2KeyPress(QChar& Key);
    void Edit3KeyPress(QChar& Key);
    void Edit4KeyPress(QChar& Key);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Label14Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class TScale;

    void SetupWindow();
    void CreateControls(const TScale& scale);
    void KeepLabelsClearOfControls();
    void SetupKeyboard();
    void SetupAccessibility();
    void BindEvents();

    template<class TKind = TLabel>
    TKind* CreateLabel(QWidget* parent, const TScale& scale, QPoint at, const char* text,
        const QFont& font, QColor colour);
    TEdit* CreateEdit(const TScale& scale, QPoint at, int width, const QFont& font);
    QPushButton* CreateButton(const TScale& scale, QRect place, const char* text);

    // The handlers bound to events: a failure skips the handler's remaining steps and is
    // reported, never thrown into Qt's event loop.
    template<class Handler> auto Guarded(Handler handler);
    template<class Handler> auto GuardedKeyPress(Handler handler);

    void ClearAllFields();

    TApplicationServices& Application;
    QWidget* m_client; // the client area the controls stand in, scrolled when the window is small
    std::vector<QWidget*> m_arrowOrder; // the window's direct children in tab order
};
