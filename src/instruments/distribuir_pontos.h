#pragma once
// Distribuir_pontos: the logic of the instrument's point distribution. It checks the
// typed values against the instrument's range and span, rounds them to the decimals
// of the resolution and builds the rows the points table takes.
#include "instruments/pontos_formatacao.h"

#include <QList>
#include <QString>

namespace termovix {

struct EntradaDistribuicao {
    QString inicial;
    QString final_;
    QString quantidade;
    QString tolerancia;
    QString resolucao;
};

// A row of the instrument's points table as the distribution appends it.
struct LinhaDistribuida {
    QString ponto;
    QString tolerancia;
    QString resolucao;
    QString salvo = QStringLiteral("não");
    QString corrente;
};

struct ResultadoDistribuicao {
    enum class Situacao { recusado, duplicado, concluido };
    Situacao situacao = Situacao::recusado;
    QString titulo; // error toast title (its text is empty, except for duplicates)
    QString texto;
    // The rounded initial and final values, to be written back into their fields.
    std::optional<QString> inicial;
    std::optional<QString> final_;
    QList<LinhaDistribuida> linhas;
};

class Distribuir_pontos {
public:
    explicit Distribuir_pontos(pontos::ContextoFaixa contexto)
        : contexto_(std::move(contexto))
    {
    }

    const pontos::ContextoFaixa& contexto() const { return contexto_; }
    bool mostra_corrente() const;
    // The opening check: the error toast that closes the dialog at once, or empty.
    QString verifica_corrente() const;
    // Current of a typed value (comma or point); empty when not computable.
    QString calcula_corrente(const QString& valor) const;
    ResultadoDistribuicao confirmar(const EntradaDistribuicao& entrada) const;

private:
    pontos::ContextoFaixa contexto_;
};

} // namespace termovix
