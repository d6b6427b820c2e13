#pragma once
// Equally spaced points between an initial and a final value, as both distribution
// dialogs print them, with the check that no two neighbours print alike.
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::distribuicao {

inline const QString titulo_duplicado = QStringLiteral("Erro na distribuição de pontos");
inline const QString texto_duplicado
    = QStringLiteral("Muitos valores distribuidos para o intervalo informado");
inline const QString quantidade_nao_inteira
    = QStringLiteral("A quantidade de pontos deve ser um número inteiro");

// n points a + s·k with s = (b − a)/(n − 1), printed with `casas` decimals in the display
// form (0 decimals cut toward zero). A single point is the initial value, so that the
// step never divides by zero. Nothing when two consecutive texts are equal.
std::optional<QStringList> distribuir(int quantidade, double inicial, double final_, int casas);

// The quantity as typed, when it is a whole number.
std::optional<int> quantidade(const QString& texto);

} // namespace termovix::distribuicao
