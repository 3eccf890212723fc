// SPDX-License-Identifier: MIT
#include "fechamentos/plain_words.h"

namespace {

// The draws of six numbers or fewer name their prizes by the hits; the larger ones count points.
constexpr int LargestNamedDraw = 6;

} // namespace

QString HitsInWords(const TGame& game, int T)
{
    static const char* const names[] = { "o terno", "a quadra", "a quina", "a sena" };
    if (game.drawn <= LargestNamedDraw && T >= 3 && T <= 6)
        return QString::fromUtf8(names[T - 3]);
    return T == 1 ? QStringLiteral("1 ponto") : QStringLiteral("%1 pontos").arg(T);
}

QString GuaranteeInWords(const TGame& game, const TMatrixParams& wheel)
{
    const auto [V, K, T, M] = wheel;
    if (T < 1 || T > K || T > M || M > V || K > V)
        return {};
    QString drawn;
    if (M == game.drawn)
        drawn = QStringLiteral("Se as %1 dezenas sorteadas estiverem").arg(M);
    else if (M == 1)
        drawn = QStringLiteral("Se 1 dezena sorteada estiver");
    else
        drawn = QStringLiteral("Se %1 das dezenas sorteadas estiverem").arg(M);
    return drawn
        + QStringLiteral(" entre as suas %1, pelo menos um jogo faz %2.")
              .arg(QString::number(V), HitsInWords(game, T));
}
