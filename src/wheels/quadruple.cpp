// SPDX-License-Identifier: MIT
#include "wheels/quadruple.h"

#include "wheels/counts.h"

std::optional<TWheelRefusal> WheelQuadrupleRefusal(const TMatrixParams& wheel, int maxV)
{
    if (const TMatrixCheck check = CheckMatrixParams(wheel); check != mcAccepted)
        return TWheelRefusal { std::string(MatrixCheckMessage(check)), true };
    if (wheel.K < 1)
        return TWheelRefusal { "K precisa ser pelo menos 1." };
    if (wheel.T < 0)
        return TWheelRefusal { "T não pode ser negativo." };
    if (wheel.M < 1)
        return TWheelRefusal { "M precisa ser pelo menos 1." };
    if (wheel.V > maxV)
        return TWheelRefusal { "V não pode passar de "
            + FormatCountGrouped(static_cast<TUInt128>(maxV)) + "." };
    return std::nullopt;
}
