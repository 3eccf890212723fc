// SPDX-License-Identifier: MIT
#include "calculator/conversion.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using namespace std::string_literals;

// Test names from the rows' descriptions: "blank before digits" ⇒ blank_before_digits.
template<class Row> std::string RowName(const testing::TestParamInfo<Row>& info)
{
    std::string name = info.param.what;
    // Must come before the erase, which would otherwise drop the blanks and run the words
    // together.
    std::replace(name.begin(), name.end(), ' ', '_');
    // GoogleTest wants names of letters, digits and underscores, unique within a suite.
    // Descriptions must therefore still differ after this: "x hex" and "X hex" do so by case.
    std::erase_if(
        name, [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_'); });
    return name;
}

struct TConversionRow {
    const char* what;
    std::string text;
    std::int32_t value;

    // GoogleTest finds this through the argument's type and prints the description instead of the
    // raw bytes of the row.
    friend void PrintTo(const TConversionRow& row, std::ostream* os) { *os << row.what; }
};

class StrToIntConverts : public testing::TestWithParam<TConversionRow> { };

TEST_P(StrToIntConverts, ToTheValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Hex digits give a 32-bit pattern and the sign is applied after it: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1. The smallest value is written as -2147483647 - 1 because 2147483648 does not
// fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntConverts,
    testing::Values(TConversionRow { "two digits", "25", 25 },
        TConversionRow { "leading zero", "05", 5 }, TConversionRow { "zero", "0", 0 },
        TConversionRow { "double zero", "00", 0 },
        TConversionRow { "blank before digits", " 5", 5 },
        TConversionRow { "several blanks before sign", "   -5", -5 },
        TConversionRow { "minus", "-5", -5 }, TConversionRow { "plus", "+7", 7 },
        TConversionRow { "largest", "2147483647", 2147483647 },
        TConversionRow { "smallest", "-2147483648", -2147483647 - 1 },
        TConversionRow { "many leading zeros", "000000000002147483647", 2147483647 },
        TConversionRow { "dollar hex", "$F", 15 }, TConversionRow { "x hex", "xA", 10 },
        TConversionRow { "X hex", "X1f", 31 }, TConversionRow { "0x hex", "0x1F", 31 },
        TConversionRow { "0X hex", "0Xff", 255 }, TConversionRow { "negative hex", "-$10", -16 },
        TConversionRow { "eight F digits are -1", "$FFFFFFFF", -1 },
        TConversionRow { "sign negates the pattern", "-$FFFFFFFF", 1 },
        TConversionRow { "hex leading zeros are not significant", "$000000001", 1 },
        TConversionRow { "hex smallest", "-$80000000", -2147483647 - 1 },
        TConversionRow { "hex pattern above int max", "$80000000", -2147483647 - 1 }),
    RowName<TConversionRow>);

struct TFailureRow {
    const char* what;
    // A std::string rather than a char pointer, so that a row can hold a NUL with text after it.
    std::string text;

    friend void PrintTo(const TFailureRow& row, std::ostream* os) { *os << row.what; }
};

class StrToIntRefuses : public testing::TestWithParam<TFailureRow> { };

TEST_P(StrToIntRefuses, WithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    try {
        StrToInt(text);
        // Reached only when StrToInt returns, which is the failure here. An exception of another
        // type is not caught below, and GoogleTest reports it as a failure.
        FAIL() << "converted";
    } catch (const EConvertError& e) {
        // Compares whole strings, so the message has to carry the text uncut, past a NUL and with
        // its blanks and line breaks.
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// In the NUL row the literal is split so that \0 and 2 are not read as the single octal escape
// \02; the s suffix keeps all three characters.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
    testing::Values(TFailureRow { "empty", "" }, TFailureRow { "blanks only", "   " },
        TFailureRow { "sign alone", "-" }, TFailureRow { "plus alone", "+" },
        TFailureRow { "dollar alone", "$" }, TFailureRow { "0x alone", "0x" },
        TFailureRow { "trailing blank", "5 " }, TFailureRow { "tab before", "\t5" },
        TFailureRow { "blank after sign", "- 5" }, TFailureRow { "two signs", "--5" },
        TFailureRow { "line break after", "5\n" }, TFailureRow { "letter", "a" },
        TFailureRow { "digit then letter", "1a" }, TFailureRow { "decimal point", "1.0" },
        TFailureRow { "comma", "1,0" },
        TFailureRow { "NUL inside",
            "1\0"s
            "2" },
        TFailureRow { "full-width digit", "\xEF\xBC\x95" },
        TFailureRow { "Arabic-Indic digit", "\xD9\xA5" },
        TFailureRow { "one above largest", "2147483648" },
        TFailureRow { "one below smallest", "-2147483649" },
        TFailureRow { "huge", "99999999999999999999999" },
        TFailureRow { "nine significant hex digits", "$100000000" },
        TFailureRow { "hex with a bad digit", "$G" }, TFailureRow { "hex prefix twice", "0x$1" },
        TFailureRow { "decimal zero then x", "00x5" }),
    RowName<TFailureRow>);

TEST(FormatTwoDigits, PadsToTwoDigitsWithTheSignFirst)
{
    // The padding counts digits and leaves out the sign: -3 becomes "-03", while -12 needs none.
    // Longer values are not cut.
    const struct {
        std::int32_t value;
        const char* text;
    } rows[] = {
        { 0, "00" },
        { 7, "07" },
        { 25, "25" },
        { 123, "123" },
        { -3, "-03" },
        { -12, "-12" },
        { 2147483647, "2147483647" },
        { -2147483647 - 1, "-2147483648" },
    };
    for (const auto& row : rows) {
        // Adds the value to a failure message, as the loop's rows share one source line.
        SCOPED_TRACE(row.value);
        EXPECT_EQ(FormatTwoDigits(row.value), row.text);
    }
}

} // namespace
