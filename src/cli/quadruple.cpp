// SPDX-License-Identifier: MIT
#include "cli/quadruple.h"

#include "calculator/conversion.h"
#include "calculator/matrix.h"
#include "calculator/report.h"

namespace {

TQuadrupleOutcome Outcome(TQuadrupleStatus status, std::string message)
{
    TQuadrupleOutcome outcome;
    outcome.status = status;
    outcome.message = std::move(message);
    return outcome;
}

} // namespace

TQuadrupleOutcome EvaluateQuadruple(
    std::string_view V, std::string_view K, std::string_view T, std::string_view M)
{
    try {
        const TMatrixParams params = ReadMatrixParams(V, K, T, M);
        const TMatrixCheck check = CheckMatrixParams(params);
        if (check != mcAccepted)
            return Outcome(TQuadrupleStatus::Rejected, std::string(MatrixCheckMessage(check)));
        TQuadrupleOutcome accepted = Outcome(TQuadrupleStatus::Ok, {});
        accepted.inverted = FormatMatrix(InvertMatrix(params));
        accepted.original = FormatMatrix(params);
        return accepted;
    } catch (const Exception& e) {
        return Outcome(TQuadrupleStatus::Error, ErrorReportText(e.Message()));
    }
}
