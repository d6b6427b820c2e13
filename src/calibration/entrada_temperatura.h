#pragma once
// The rules of the temperature result entry: the decimals a resolution gives, the
// recalculation of the results grid (error, uncertainty by the type's budget,
// transmitter current), the furnace blocks and reference junctions offered, the
// issuing checks and the standards handed to the certificate. No widgets here.
#include "vocabulary/linha_resultado.h"
#include "vocabulary/padrao_usado.h"
#include "vocabulary/tipo_instrumento.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace termovix {
class Connector;
}

namespace termovix::entrada {

// Row layout of the results grid.
enum Coluna_temperatura { col_ponto = 0, col_padrao, col_teste, col_erro, col_incerteza, col_corrente };

// The model description of a reference thermocouple.
inline const QString termopar = QStringLiteral("Termopar");

QStringList colunas_temperatura(TipoInstrumento tipo);

// Characters after the first point of the resolution (comma read as point); 0 when
// there is no point, or the resolution is zero or not a number.
int casas_decimais(const QString& resolucao);

// The uncertainty budgets the grid calls, per row. The sensor budget throws
// metrologia::Erro_metrologia on failure; the indicator budget answers nothing when
// no uncertainty can be given.
struct Orcamentos {
    std::function<double(const QString& bloco, const QString& faixa,
        const std::optional<QString>& tipo_referencia, double ponto_celsius)>
        sensor;
    std::function<std::optional<double>(const QString& resolucao, const QString& faixa, double ponto_celsius)>
        indicador;

    // The production budgets: the parameter database and the calibrator tables.
    static Orcamentos do_banco(Connector& banco, const QString& banco_parametros);
};

struct Parametros_recalculo {
    TipoInstrumento tipo;
    QString unidade; // "°C" or "°F"
    QString resolucao; // as typed
    QString faixa; // range parameter (calibrator's spelling or the sensor's type)
    bool calcular_incerteza = true;
    bool tem_forno = false;
    QString bloco; // "BT", "MT" or "AT"
    std::optional<QString> tipo_sensor_referencia; // chosen reference sensor's type
    QString quatro_ma, vinte_ma; // transmitter: temperatures at 4 and 20 mA
};

struct Resultado_recalculo {
    QList<QStringList> linhas; // the grid after the recalculation
    bool esvaziada = false; // a sensor without furnace: every row was removed
    int falhas_orcamento_sensor = 0; // each is one "Erro cálculo de incertezas" box
};

// calcula_erro_incerteza (or calcula_erro with the switch off) over the grid rows.
// Cells take the resolution's decimals; without a readable resolution a row keeps
// the most decimals typed in it.
Resultado_recalculo recalcular(
    const QList<QStringList>& linhas, const Parametros_recalculo& p, const Orcamentos& orcamentos);

// The blocks "Lado:" offers for a furnace model; empty for an empty model.
QStringList blocos_do_forno(const QString& modelo_forno);
// "forno1" for the first block, "forno2" for the second.
QString nome_bloco(int indice);

// The junction selector for a reference sensor: what it offers, what it shows and
// whether the user may choose.
struct Opcoes_junta {
    QStringList opcoes;
    QString atual;
    bool escolher = false;
};
Opcoes_junta correlacao_junta(const QString& descricao_modelo, const QString& conector, const QString& fios);

// The standards of a calibration as the tabs hold them; the part codes are given
// here: the calibrators cite "KESTRO", the furnace its block, the sensor its own.
struct Padroes_escolhidos {
    std::optional<PadraoUsado> padrao_instrumento; // the instrument's linked calibrator
    std::optional<PadraoUsado> calibrador, forno, sensor;
    QString bloco; // the furnace block used
    QString codigo_parte_sensor;
};
QList<PadraoUsado> lista_ids_padroes(TipoInstrumento tipo, const Padroes_escolhidos& p);

// The first issuing check that fails, as the primary toast's text; nothing when the
// grid may be issued.
std::optional<QString> verificar_emissao(
    TipoInstrumento tipo, bool algum_padrao, bool tem_forno, const QList<QStringList>& linhas);

// The grid's rows as the certificate receives them; nothing when a cell is not a
// number, with its text in ruim.
std::optional<QList<LinhaResultado>> linhas_da_grade(
    const QList<QStringList>& linhas, TipoInstrumento tipo, QString* ruim);

} // namespace termovix::entrada
