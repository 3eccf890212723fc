// SPDX-License-Identifier: MIT
// Four texts in, the whole calculation out, checked against a second, independent reading of the
// conversion rules: a text converts exactly when it matches the grammar below and its value
// fits, and an accepted quadruple's inverted matrix, inverted again, is the quadruple itself.
//
// Input: the four texts separated by NUL bytes.
#include "calculator/conversion.h"
#include "calculator/matrix.h"
#include "calculator/report.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The conversion rules as a grammar: blanks, a sign, then decimal digits or a prefix and
// hexadecimal digits, and nothing else.
const std::regex Grammar(R"(^ *([+-]?)(?:([0-9]+)|(?:\$|x|X|0x|0X)([0-9A-Fa-f]+))$)");

std::optional<std::int64_t> Expected(const std::string& text)
{
    std::smatch m;
    if (!std::regex_match(text, m, Grammar))
        return std::nullopt;
    const bool negative = m[1] == "-";
    if (m[2].matched) {
        std::string digits = m[2].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 10)
            return std::nullopt;
        const std::int64_t value = std::stoll(digits);
        const std::int64_t signedValue = negative ? -value : value;
        if (signedValue < INT32_MIN || signedValue > INT32_MAX)
            return std::nullopt;
        return signedValue;
    }
    std::string digits = m[3].str();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 8)
        return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && texts.size() < 4)
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    texts.resize(4);

    std::vector<std::int32_t> values;
    for (const std::string& text : texts) {
        const std::optional<std::int64_t> expected = Expected(text);
        try {
            const std::int32_t value = StrToInt(text);
            if (!expected || *expected != value)
                std::abort();
            values.push_back(value);
        } catch (const EConvertError& e) {
            if (expected || e.Message() != "'" + text + "' is not a valid integer value")
                std::abort();
            if (ErrorReportText(e.Message()).back() != '.')
                std::abort();
        }
    }
    if (values.size() != 4)
        return 0;

    const TMatrixParams params = ReadMatrixParams(texts[0], texts[1], texts[2], texts[3]);
    if (CheckMatrixParams(params) != mcAccepted)
        return 0;
    try {
        const TMatrixParams inverted = InvertMatrix(params);
        if (!(InvertMatrix(inverted) == params))
            std::abort();
        if (FormatMatrix(params).empty() || FormatMatrix(inverted).size() < 11)
            std::abort();
    } catch (const EIntOverflow&) {
        // only far beyond what the window's fields hold
    }
    return 0;
}
