// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// A failure of the calculator. Its message may hold any bytes, a NUL included (a field's whole
// text goes into it), so Message() is the message; what() stops at the first NUL.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
        , m_message(message)
    {
    }

    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};
