// SPDX-License-Identifier: MIT
#include "calculator/conversion.h"
#include "calculator/matrix.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

TEST(CheckMatrixParams, TestsTheRulesInOrder)
{
    const struct {
        const char* what;
        TMatrixParams params;
        TMatrixCheck check;
    } rows[] = {
        { "Lotofacil example", { 25, 15, 11, 15 }, mcAccepted },
        { "K may equal V", { 10, 10, 2, 5 }, mcAccepted },
        { "smallest wheel", { 1, 0, 0, 0 }, mcAccepted },
        { "V below K", { 9, 12, 2, 5 }, mcVBelowOthers },
        { "V below K whatever T and M", { 9, 12, 20, 30 }, mcVBelowOthers },
        { "V below T", { 5, 2, 9, 3 }, mcVBelowOthers },
        { "V below M", { 5, 2, 1, 6 }, mcVBelowOthers },
        { "all equal 10", { 10, 10, 10, 10 }, mcAllEqual },
        { "all equal 0", { 0, 0, 0, 0 }, mcAllEqual },
        { "M equal to V", { 10, 8, 3, 10 }, mcMNotBelowV },
        { "T above M and K: M is tested first", { 10, 4, 6, 5 }, mcTAboveM },
        { "T above K only", { 10, 4, 5, 6 }, mcTAboveK },
        { "comparisons are signed", { 5, -1, -3, -2 }, mcAccepted },
        { "negative T above negative K", { 5, -3, -1, 2 }, mcTAboveK },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CheckMatrixParams(row.params), row.check);
    }
}

TEST(MatrixCheckMessage, IsExactBlanksIncluded)
{
    EXPECT_EQ(MatrixCheckMessage(mcVBelowOthers), "V nao pode ser menor que: K,T ou M");
    EXPECT_EQ(MatrixCheckMessage(mcAllEqual), "Parâmetros Incorretos");
    EXPECT_EQ(MatrixCheckMessage(mcMNotBelowV), "M tem que  ser menor que: V");
    EXPECT_EQ(MatrixCheckMessage(mcTAboveM), "T nao pode ser maior que:  M");
    EXPECT_EQ(MatrixCheckMessage(mcTAboveK), "T nao pode ser maior que:  K");
    EXPECT_EQ(MatrixCheckMessage(mcAccepted), "");
}

TEST(InvertMatrix, GivesTheInvertedQuadruple)
{
    EXPECT_EQ(InvertMatrix({ 25, 15, 11, 15 }), (TMatrixParams { 25, 10, 6, 10 }));
    EXPECT_EQ(InvertMatrix({ 10, 10, 2, 5 }), (TMatrixParams { 10, 0, -3, 5 }));
    EXPECT_EQ(InvertMatrix({ 1, 0, 0, 0 }), (TMatrixParams { 1, 1, 1, 1 }));
    EXPECT_EQ(InvertMatrix({ -1, Int32Min, Int32Min, -2 }), (TMatrixParams { -1, Int32Max, 1, 1 }));
}

TEST(InvertMatrix, RefusesValuesBeyondThirtyTwoBits)
{
    const TMatrixParams rows[] = {
        { Int32Max, -1, -5, -3 }, // V − K overflows
        { Int32Min, 1, 0, 0 }, // V − K underflows
        { 0, 0, 0, Int32Min }, // V − M overflows
        { -1, Int32Min, Int32Max, -2 }, // only (V − M) − (K − T) overflows
    };
    for (const TMatrixParams& row : rows) {
        SCOPED_TRACE(FormatMatrix(row));
        try {
            InvertMatrix(row);
            FAIL() << "inverted";
        } catch (const EIntOverflow& e) {
            EXPECT_EQ(e.Message(), "Matriz invertida fora do intervalo de inteiros de 32 bits.");
        }
    }
}

TEST(FormatMatrix, JoinsTwoDigitGroupsWithHyphens)
{
    EXPECT_EQ(FormatMatrix({ 25, 15, 11, 15 }), "25-15-11-15");
    EXPECT_EQ(FormatMatrix({ 5, 0, 0, 0 }), "05-00-00-00");
    EXPECT_EQ(FormatMatrix({ 10, 0, -3, 5 }), "10-00--03-05");
    EXPECT_EQ(FormatMatrix({ 100, 20, 7, 123 }), "100-20-07-123");
    EXPECT_EQ(FormatMatrix({ -1, Int32Min, Int32Min, -2 }), "-01--2147483648--2147483648--02");
}

TEST(ReadMatrixParams, ConvertsInTheOrderVKTM)
{
    EXPECT_EQ(ReadMatrixParams("25", " 5", "$B", "-1"), (TMatrixParams { 25, 5, 11, -1 }));

    const struct {
        const char* what;
        const char* V;
        const char* K;
        const char* T;
        const char* M;
        const char* message;
    } failures[] = {
        { "empty V, all invalid", "", "", "x", "", "'' is not a valid integer value" },
        { "empty K after valid V", "25", "", "y", "z", "'' is not a valid integer value" },
        { "T names its whole text", "25", "15", "1 1", "", "'1 1' is not a valid integer value" },
        { "M last", "25", "15", "11", "15a", "'15a' is not a valid integer value" },
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.what);
        try {
            ReadMatrixParams(row.V, row.K, row.T, row.M);
            FAIL() << "converted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), row.message);
        }
    }
}

// The window's road: convert, check, and only when accepted the inverted text, then the original.
TEST(WholeCalculation, GivesTheTextsTheWindowShows)
{
    const struct {
        const char* V;
        const char* K;
        const char* T;
        const char* M;
        const char* inverted;
        const char* original;
    } rows[] = {
        { "25", "15", "11", "15", "25-10-06-10", "25-15-11-15" },
        { "10", "10", "2", "5", "10-00--03-05", "10-10-02-05" },
        { "1", "0", "0", "0", "01-01-01-01", "01-00-00-00" },
        { "5", "03", "1", "2", "05-02-01-03", "05-03-01-02" },
        { "-1", "-2147483648", "-2147483648", "-2", "-01-2147483647-01-01",
            "-01--2147483648--2147483648--02" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.original);
        const TMatrixParams params = ReadMatrixParams(row.V, row.K, row.T, row.M);
        ASSERT_EQ(CheckMatrixParams(params), mcAccepted);
        EXPECT_EQ(FormatMatrix(InvertMatrix(params)), row.inverted);
        EXPECT_EQ(FormatMatrix(params), row.original);
    }
}

} // namespace
