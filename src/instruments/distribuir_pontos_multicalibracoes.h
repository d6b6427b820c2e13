#pragma once
// Distribuir_pontos_multicalibracoes: the logic of the multicalibration's point
// distribution; its rows are the order label ("1°", "2°", …) and the value with two decimals.
#include <QList>
#include <QString>
#include <QStringList>

namespace termovix {

struct ResultadoDistribuicaoMulti {
    enum class Situacao { recusado, duplicado, concluido };
    Situacao situacao = Situacao::recusado;
    QString titulo;
    QString texto;
    QList<QStringList> linhas; // {ordem, ponto}
};

class Distribuir_pontos_multicalibracoes {
public:
    static ResultadoDistribuicaoMulti confirmar(
        const QString& quantidade, const QString& inicial, const QString& final_);
};

} // namespace termovix
