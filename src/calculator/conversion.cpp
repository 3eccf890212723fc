// SPDX-License-Identifier: MIT
#include "calculator/conversion.h"

#include <optional>

namespace {

constexpr std::uint32_t Int32Max = 2147483647u;

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<unsigned> HexDigitValue(char c)
{
    if (IsDecimalDigit(c))
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// The magnitude of a decimal number, if it has digits only and fits below `limit`.
std::optional<std::uint32_t> ReadDecimal(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!IsDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > limit) // checked at every digit, so value never grows past 11 digits
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The 32-bit pattern of a hexadecimal number of at most eight significant digits.
std::optional<std::uint32_t> ReadHexadecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        if (value != 0 || *digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}

// The digits after a hexadecimal prefix ("$", "x", "X", "0x", "0X"), if the text has one.
std::optional<std::string_view> AfterHexPrefix(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (rest.starts_with(' '))
        rest.remove_prefix(1);

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    // The magnitude is negated as an unsigned pattern, so -2147483648 and "-$80000000" need
    // no signed overflow.
    std::optional<std::uint32_t> magnitude;
    if (const auto hexDigits = AfterHexPrefix(rest))
        magnitude = ReadHexadecimal(*hexDigits);
    else
        magnitude = ReadDecimal(rest, negative ? Int32Max + 1 : Int32Max);

    if (!magnitude)
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::string FormatTwoDigits(std::int32_t value)
{
    // The magnitude in 64 bits: negating -2147483648 as a 32-bit value would overflow.
    const std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
