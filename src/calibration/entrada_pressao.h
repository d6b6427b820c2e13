#pragma once
// The rules of the pressure result entry: the nine-column grid's computation of
// the four results, the tolerance classification of the points, the standards
// handed to the certificate and the certificate's own results table. No widgets.
#include "certificates/requisicao_certificado.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace termovix::entrada {

// Row layout: nominal value, then reference and reading of each pass.
enum Coluna_pressao {
    col_nominal = 0,
    col_c1_padrao,
    col_c1_teste,
    col_d1_padrao,
    col_d1_teste,
    col_c2_padrao,
    col_c2_teste,
    col_d2_padrao,
    col_d2_teste
};
QStringList colunas_pressao();
QStringList unidades_pressao();

// Uncertainty, repeatability, fiducial error, hysteresis: the order of the fields.
using Resultados_pressao = std::array<QString, 4>;

struct Parametros_pressao {
    QString resolucao;
    double fundo_de_escala = 0;
    double incerteza_modulo = 0;
    QString endereco;
};

struct Calculo_pressao {
    QList<QStringList> linhas; // the grid, the readable rows reformatted
    std::optional<Resultados_pressao> resultados; // with a comma, decimals + 1
};

// One row of the grid as numbers, in the columns above.
using Linha_pressao = std::array<double, 9>;
struct Parametros_resultados {
    double fundo_de_escala = 0;
    double incerteza_modulo = 0;
    double resolucao = 0;
    QString endereco;
    int casas = 0; // the reference values' decimals: the results get one more
};
// The four results of a grid; Erro_metrologia when they cannot be computed.
Resultados_pressao resultados_da_grade(const QList<Linha_pressao>& grade, const Parametros_resultados& p);
// calcula_incertezas: nothing computed while a cell does not read or is empty.
Calculo_pressao calcula_incertezas(const QList<QStringList>& linhas, const Parametros_pressao& p);

// The grid still holds the stored points, row by row (same count, same values).
bool tabela_tolerancia(const QList<QStringList>& linhas, const QStringList& pontos_armazenados);

// "fora" when any of the four |reading − reference| exceeds the tolerance; a
// tolerance that is not a number makes the point "dentro".
QStringList classificar(const QList<QStringList>& linhas, const QStringList& tolerancias);

// [linked standard, "KESTRO", identification], then the module used when the
// standard has its traceability.
QList<PadraoUsado> lista_ids_padroes_pressao(const QString& id_padrao, const QString& identificacao_padrao,
    const QString& parametro1, const QString& chk_mod_cp1, const QString& chk_mod_cp2);

// The grid's nominal values as the certificate's rows; nothing when one is not a
// number, with its text in ruim.
std::optional<QList<LinhaResultado>> linhas_nominais(const QList<QStringList>& linhas, QString* ruim);

// The first issuing check of the four result fields that fails, as the toast text.
std::optional<QString> verificar_resultados(const Resultados_pressao& campos);

struct Dados_tabela_pressao {
    QString unidade;
    int casas = 0;
    int id_tipo = 0;
    double quatro_ma = 0;
    double fundo_de_escala = 0;
    Resultados_pressao resultados; // as typed or computed
};
// cria_tabela: the certificate's results table (and, for transmitters, the table of
// currents), then the summary of the four results.
ConteudoPronto cria_tabela(const QList<QStringList>& linhas, const Dados_tabela_pressao& d);
struct Dados_tabela_automatica {
    QString unidade;
    QStringList resolucoes; // one per row: each row takes its own decimals
    // Transmitters: every measured current with its equivalent pressure, in entry order.
    QList<QPair<double, double>> correntes;
    int casas_pressao_corrente = 0;
    Resultados_pressao resultados;
};
// The same table for a calibration driven by the calibrator: each point's row
// with its resolution's decimals (none: the whole number, cut toward zero, never
// "-0"), the current table in entry order with 4 decimals.
ConteudoPronto cria_tabela_automatica(const QList<Linha_pressao>& grade, const Dados_tabela_automatica& d);

} // namespace termovix::entrada
