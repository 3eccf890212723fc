// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/exception.h"

#include <cstdint>
#include <string>
#include <string_view>

// A text that is not a whole integer. The message carries the text; the error report adds the
// final "." (see report.h).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Reads a whole text as one signed 32-bit integer. Texts are bytes: only the ASCII space is
// skipped, and only at the start; only ASCII digits are digits.
//   "25" ⇒ 25   " 5" ⇒ 5   "05" ⇒ 5   "-5" ⇒ -5   "+7" ⇒ 7
//   "$F" ⇒ 15   "xA" ⇒ 10   "0x1f" ⇒ 31   "$FFFFFFFF" ⇒ -1   "-$80000000" ⇒ -2147483648
//   "", " ", "+", "$", "0x", "5 ", "\t5", "- 5", "2147483648", "$100000000" throw EConvertError.
std::int32_t StrToInt(std::string_view text);

// The "%2.2d" format: the decimal digits padded with zeros to two, the sign before them.
//   0 ⇒ "00"   7 ⇒ "07"   123 ⇒ "123"   -3 ⇒ "-03"   -2147483648 ⇒ "-2147483648"
std::string FormatTwoDigits(std::int32_t value);
