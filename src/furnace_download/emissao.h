#pragma once
// Turning a linked download into certificates, without windows: the links the
// window holds, the checks before an issue, each channel's result rows with the
// reference values and the uncertainty at each set point, and the standards the
// certificates cite.
#include "comm/memoria_forno.h"
#include "vocabulary/linha_resultado.h"
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace termovix::descarga {

enum class TipoVinculo { nenhum, teste, padrao };

struct VinculoCanal {
    TipoVinculo tipo = TipoVinculo::nenhum;
    qlonglong id = 0;
    QString tipo_sensor; // the registered sensor's type: "K", "Pt100 IEC"
};

struct VinculoForno {
    qlonglong id = 0;
    QString identificacao;
    QString bloco; // the downloaded block, cited as the furnace's model
};

// A download and what the user tied it to.
struct Estado {
    memoria_forno::MemoriaForno memoria;
    std::array<VinculoCanal, memoria_forno::quantidade_canais> canais;
    QString identificacao_referencia;
    std::optional<VinculoForno> forno;
};

inline QString nome_canal(int canal)
{
    return QStringLiteral("CH%1").arg(canal + 1);
}
// The channel index named by "Padrão:", or nothing for "Interno".
std::optional<int> canal_referencia(const memoria_forno::MemoriaForno& m);
bool em_uso(const memoria_forno::CanalMemoria& canal);
// The first set point (1 to 9) whose reading is "erro", or nothing.
std::optional<int> ponto_com_erro(const memoria_forno::CanalMemoria& canal);

// The channel other than `exceto` already linked to that sensor, or nothing: one
// sensor measured in two channels would get two certificates of one calibration.
std::optional<int> canal_com_sensor(const Estado& e, TipoVinculo tipo, qlonglong id, int exceto);

// A reading farther from its reference (the reference channel's reading, or the set
// point with the internal reference) than ten times the run's tolerance: what a
// value the furnace sent in tenths looks like once read as hundredths.
struct LeituraSuspeita {
    int canal = 0;
    int ponto = 0; // 1 to 9
    QString leitura;
    QString referencia;
};
QList<LeituraSuspeita> leituras_suspeitas(const memoria_forno::MemoriaForno& m);
// One line per reading, "- CH1, ponto 2: leitura 10.22, referência 102.00".
QString texto_leituras_suspeitas(const QList<LeituraSuspeita>& suspeitas);

// The checks of an issue. bloqueios stop it whole; avisos name linked channels that
// will be left out (a reading with "erro") while the others are issued.
struct Verificacao {
    QStringList bloqueios;
    QStringList avisos;
    QList<int> canais; // the channels to issue, in order
};
Verificacao verificar(const Estado& e);

// The sensor-under-test budget at one point in °C: block, channel type, the
// reference channel's type (nothing for the internal reference), the point.
using Orcamento = std::function<double(
    const QString& bloco, const QString& tipo, const std::optional<QString>& tipo_referencia, double ponto)>;
// The furnace budgets of the parameter database.
Orcamento orcamento_do_banco(const QString& banco_parametros);

// The uncertainty at a set point in the download's unit: a °F point is taken to °C
// for the budget and the result brought back by 9/5.
double incerteza_no_ponto(const Orcamento& orcamento, const QString& bloco, const QString& tipo,
    const std::optional<QString>& tipo_referencia, double set_point, bool fahrenheit);

// A budget that could not be computed at a set point.
struct FalhaIncerteza {
    QString set_point;
    QString mensagem;
};

// The result rows of a channel: one per set point that the channel (and the
// reference channel, when there is one) read, the set point as nominal, the
// reference value (the set point itself with the internal reference), the reading
// and the uncertainty at the set point. Throws FalhaIncerteza.
QList<LinhaResultado> linhas_do_canal(const Estado& e, int canal, const Orcamento& orcamento);

// The furnace as [id, block, identification, block], and with a reference channel
// the reference sensor as [id, its traceability kind, identification].
QList<PadraoUsado> padroes_usados(const Estado& e, const QString& parte_referencia);

} // namespace termovix::descarga
