#include "multical/configuracao_execucao.h"

#include "multical/regras.h"

namespace termovix::multical {

ConfiguracaoExecucao configuracao_execucao(const OrigemExecucao& origem)
{
    const Definicao& d = origem.definicao;
    ConfiguracaoExecucao c;
    c.indicadores = d.tipo == Tipo::indicadores;
    // A short row (a damaged register) gives empty texts through value(), never a crash.
    // The channel is the row's position, whatever the row's channel column says, so
    // the sensor dialog and the results columns follow the order the operator sees.
    for (int r = 0; r < origem.instrumentos.size(); ++r) {
        const LinhaInstrumento& linha = origem.instrumentos[r];
        c.sensores.append(
            { linha.value(0), linha.value(1), linha.value(2), linha.value(3), linha.value(4), r + 1 });
    }
    if (!origem.sensor_padrao.isEmpty()) {
        const QStringList& sp = origem.sensor_padrao;
        c.padrao = PadraoExecucao { { sp.value(0), sp.value(1), sp.value(6), sp.value(3), sp.value(4), 0 },
            sp.value(7) == QStringLiteral("Lumic") };
    }
    c.bloco = d.modelo_forno;
    c.lado_forno = d.lado_forno;
    c.porta_forno = origem.porta_forno;
    if (!origem.modelo_calibrador.isEmpty()) {
        c.calibrador = origem.modelo_calibrador;
        c.porta_calibrador = origem.porta_calibrador;
    }
    c.pontos = d.pontos;
    c.ponto_final = d.ponto_final.isEmpty() ? desligado : d.ponto_final;
    c.unidade = d.unidade;
    c.canal_estabilizacao = origem.canal_estabilizacao;
    // Both texts come from the window's own bounds; the rules read them once more so
    // a definition edited elsewhere still runs with a tolerance and time in range.
    c.tolerancia = limitar_tolerancia(d.temperatura_estabilizacao).toDouble();
    c.tempo_estabilizacao = limitar_tempo(d.tempo).toInt();
    return c;
}

} // namespace termovix::multical
