/*
 * Calibrates a temperature indicator point by point through chained callbacks: solicita_ponto
 * checks the output channel, escrever_ponto sends the point and opens the entry, grava_ponto takes
 * the typed text, and guardar stores it and starts the next point. ponto_ is the index of the
 * current point and advances together with leituras_ and incertezas_, so the three must change
 * together. aguardando_ lets one reading through per request. After the last point the lists
 * become the certificate's rows.
 */
#include "calibration/indicador_protocol.h"

#include "base/ambiente.h"
#include "calibration/leitura_digitada.h"

namespace termovix {

using procedimento::canal_confere;
using procedimento::texto_canal;

Indicador_protocol::Indicador_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
    const ArgumentosProcedimento& argumentos, OrcamentoIndicador orcamento, FabricaDriver drivers,
    Emissor emissor)
    : MotorProcedimento(amb, visao, janela, argumentos, std::move(drivers), std::move(emissor))
    , orcamento_(std::move(orcamento))
{
}

void Indicador_protocol::ao_conectar()
{
    // Only the wait is reset. ponto_ and the stored readings stay, so a later connection goes on
    // from the first point without a reading.
    aguardando_ = false;
    visao_.status(QStringLiteral("Conectado"), EstadoSpinner::sucesso);
    visao_.status(QStringLiteral("Definindo canal de sáida para %1...").arg(texto_canal(args_.canal_saida)),
        EstadoSpinner::sucesso);
    const ConfiguracaoCanal canal = args_.canal_saida;
    comando([canal](DriverCalibrador& d) { d.configura_canal_saida(canal.tipo, canal.rjch); },
        [this] { pausar(2000, [this] { solicita_ponto(); }); });
}

void Indicador_protocol::solicita_ponto()
{
    const auto ler = [](DriverCalibrador& d) { return d.ler_configuracao_canal_saida(); };
    // The first answer is discarded; only the second reading, taken after a pause, is compared
    // with the channel wanted.
    comando(ler, [this, ler](const ConfiguracaoCanal&) {
        pausar(1000, [this, ler] {
            comando(ler, [this](const ConfiguracaoCanal& lido) {
                pausar(1000, [this, lido] {
                    if (canal_confere(lido, args_.canal_saida)) {
                        escrever_ponto();
                        return;
                    }
                    // On a mismatch the channel is configured once more and the point is written
                    // without another comparison.
                    const ConfiguracaoCanal canal = args_.canal_saida;
                    comando([canal](DriverCalibrador& d) { d.configura_canal_saida(canal.tipo, canal.rjch); },
                        [this] { pausar(1000, [this] { escrever_ponto(); }); });
                });
            });
        });
    });
}

void Indicador_protocol::escrever_ponto()
{
    const QString ponto = args_.pontos.value(ponto_);
    comando([ponto](DriverCalibrador& d) { d.escrever_valor_canal_saida(ponto); },
        [this, ponto] {
            visao_.rotulo_ponto(QStringLiteral("Ponto %1 %2").arg(ponto, args_.unidade));
            visao_.status(
                QStringLiteral("Aguarde estabilização e digite o valor indicado"), EstadoSpinner::aviso);
            visao_.entrada(true, false);
            // Set only after the write has completed, so no reading is accepted for a point the
            // calibrator has not been given yet.
            aguardando_ = true;
        });
}

void Indicador_protocol::grava_ponto(const QString& texto)
{
    if (!aguardando_ || abortado())
        return;
    aguardando_ = false;
    // The configuration read back is not used; the exchange makes the storing wait for the
    // calibrator's answer.
    comando([](DriverCalibrador& d) { return d.ler_configuracao_canal_saida(); },
        [this, texto](const ConfiguracaoCanal&) {
            if (const auto leitura = leitura_digitada(texto))
                guardar(*leitura);
        });
}

void Indicador_protocol::guardar(double leitura)
{
    const QString ponto = args_.pontos.value(ponto_);
    // The uncertainty is taken at the typed reading, not at the nominal point, though the
    // resolution is the nominal point's.
    const auto incerteza = incerteza_ponto_temperatura(orcamento_, args_.resolucoes.value(ponto_),
        args_.canal_saida.tipo, leitura, args_.unidade == QStringLiteral("°F"));
    if (!incerteza) {
        visao_.status(
            QStringLiteral("Erro ao calcular incertezas, informe outro valor"), EstadoSpinner::aviso);
        amb_.toast(TipoToast::error, janela_, QStringLiteral("Erro ao calcular incertezas"),
            QStringLiteral("Ponto %1").arg(ponto));
        // Nothing has been stored and ponto_ has not moved, so reopening the entry lets the
        // operator type another value for the same point.
        aguardando_ = true;
        return;
    }
    leituras_.append(leitura);
    incertezas_.append(*incerteza);
    aceitar({ ponto_, leitura, std::nullopt, std::nullopt, 0 });
    ++ponto_;
    visao_.entrada(false, true);
    const auto total = args_.pontos.size();
    // ponto_ already counts the point just stored, and the division drops the fraction: 1 of 3
    // shows (1/3) and 33.
    visao_.progresso(QStringLiteral("Progresso (%1/%2)").arg(ponto_).arg(total), int(100 * ponto_ / total));
    if (ponto_ < total) {
        solicita_ponto();
        return;
    }
    visao_.status(QStringLiteral("Calibração concluída"), EstadoSpinner::concluido);
    visao_.emitir_habilitado(true);
}

QList<LinhaResultado> Indicador_protocol::linhas_certificado() const
{
    QList<LinhaResultado> linhas;
    for (qsizetype i = 0; i < leituras_.size(); ++i) {
        LinhaResultado l;
        l.nominal = Decimal::ler(args_.pontos.value(i)).value_or(Decimal {});
        // The calibrator simulates the nominal temperature, so the nominal value also serves as
        // the reference.
        l.referencia = l.nominal;
        l.leitura = leituras_[i];
        l.incerteza = Incerteza::de(incertezas_[i]);
        linhas.append(l);
    }
    return linhas;
}

void Indicador_protocol::emitir_certificados()
{
    if (!concluido())
        return;
    OpcoesAtualizaDatas opcoes;
    opcoes.master = janela_;
    emitir(linhas_certificado(), opcoes);
}

} // namespace termovix
