// SPDX-License-Identifier: MIT
#include "calculator/matrix.h"

#include "calculator/conversion.h"

#include <limits>

namespace {

std::int32_t Narrow(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        throw EIntOverflow();
    return static_cast<std::int32_t>(value);
}

} // namespace

EIntOverflow::EIntOverflow()
    : Exception("Matriz invertida fora do intervalo de inteiros de 32 bits.")
{
}

TMatrixParams ReadMatrixParams(
    std::string_view V, std::string_view K, std::string_view T, std::string_view M)
{
    // Designated initialisers run in order, so V converts (and fails) before K.
    return { .V = StrToInt(V), .K = StrToInt(K), .T = StrToInt(T), .M = StrToInt(M) };
}

TMatrixCheck CheckMatrixParams(const TMatrixParams& p)
{
    if (p.V < p.K || p.V < p.T || p.V < p.M)
        return mcVBelowOthers;
    if (p.V == p.K && p.V == p.T && p.V == p.M)
        return mcAllEqual;
    if (p.M >= p.V)
        return mcMNotBelowV;
    if (p.T > p.M)
        return mcTAboveM;
    if (p.T > p.K)
        return mcTAboveK;
    return mcAccepted;
}

std::string_view MatrixCheckMessage(TMatrixCheck check)
{
    switch (check) {
    case mcVBelowOthers:
        return "V nao pode ser menor que: K,T ou M";
    case mcAllEqual:
        return "Parâmetros Incorretos";
    case mcMNotBelowV:
        return "M tem que  ser menor que: V";
    case mcTAboveM:
        return "T nao pode ser maior que:  M";
    case mcTAboveK:
        return "T nao pode ser maior que:  K";
    case mcAccepted:
        break;
    }
    return {};
}

TMatrixParams InvertMatrix(const TMatrixParams& p)
{
    const std::int64_t V = p.V, K = p.K, T = p.T, M = p.M;
    return { .V = p.V, .K = Narrow(V - K), .T = Narrow((V - M) - (K - T)), .M = Narrow(V - M) };
}

std::string FormatMatrix(const TMatrixParams& p)
{
    return FormatTwoDigits(p.V) + "-" + FormatTwoDigits(p.K) + "-" + FormatTwoDigits(p.T) + "-"
        + FormatTwoDigits(p.M);
}
