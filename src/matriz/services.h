// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

// What the window asks of the application that runs it: the modal message box, the central error
// report for a failure that leaves an event handler, and the end of the program.
class TApplicationServices {
public:
    virtual void ShowMessage(const QString& text) = 0;
    virtual void HandleException(const std::exception& failure) = 0;
    virtual void Terminate() = 0;

protected:
    ~TApplicationServices() = default;
};
