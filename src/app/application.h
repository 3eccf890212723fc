// SPDX-License-Identifier: MIT
#pragma once

// The application object: it makes the main window, runs the event loop until told to end, and
// serves the window with the message box and the central error report, all captioned with the
// application title. It lives inside a QApplication, which the entry creates first.

#include "matriz/services.h"

#include <QWidget>

#include <memory>

class TApplication final : public TApplicationServices {
public:
    TApplication();
    ~TApplication();

    // Installs Qt's own translations for the user's locale: its context menus and standard
    // buttons then speak Portuguese where the locale is Portuguese.
    void Initialize();

    // Makes the main window, the only one, which the application owns until the end.
    template<class TForm> void CreateForm(TForm*& reference)
    {
        auto form = std::make_unique<TForm>(*this);
        reference = form.get();
        m_mainForm = std::move(form);
    }

    // Shows the main window and runs the event loop until Terminate; then frees the window. The
    // end of the session (SIGTERM, SIGHUP) closes the window as its close box does.
    void Run();

    const QString& Title() const { return m_title; }

    void ShowMessage(const QString& text) override;
    void HandleException(const std::exception& failure) override;
    void Terminate() override;

private:
    QString m_title;
    std::unique_ptr<QWidget> m_mainForm;
};
