#pragma once
// What the journal tests of the automatic procedures share: an indicator with its
// points, a user and a calibrator in a test database that has the journal's tables,
// and the product's indicator window with the calibrator simulated behind the
// driver interface.
#include "calibration/indicador_protocol.h"
#include "calibration/janela_procedimento.h"
#include "procedimento_de_teste.h"
#include "store/verifica_integridade.h"

#include <QLineEdit>
#include <QPushButton>

namespace termovix::teste {

// IND-1, a temperature indicator in °C with the points given, an issuing user
// "ana", a calibrator CAL-1 with its traceability, and the certificate folder.
inline ArgumentosProcedimento preparar_indicador(
    Connector& banco, const QString& pasta_certificados, const QStringList& pontos)
{
    verifica_integridade(banco.caminho(), {});
    banco.insert(
        QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo, id_faixa, qtd_periodicidade, "
                       "tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, ultima_calibracao) "
                       "VALUES ('IND-1', 2, 1, 2, 3, 1, 2, '01/01/2023')"));
    ArgumentosProcedimento a;
    a.tipo = TipoProcedimento::indicador_temperatura;
    a.porta = QStringLiteral("COM7");
    a.id_instrumento = banco.codigo_inserido;
    a.identificacao = QStringLiteral("IND-1");
    for (const QString& p : pontos) {
        banco.insert(
            QStringLiteral("INSERT INTO ponto (valor, tolerancia, id_instrumento) VALUES (?, '0.5', ?)"),
            { p, a.id_instrumento });
        a.pontos << p;
        a.resolucoes << QStringLiteral("0.1");
    }
    banco.insert(
        QStringLiteral("INSERT INTO usuario (nome, nome_completo, cargo) VALUES ('ana', 'Ana', 'Técnica')"));
    banco.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, id_modelo) VALUES ('CAL-1', 1)"));
    const qlonglong padrao = banco.codigo_inserido;
    banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, validade, num_cert, rastr) "
                                "VALUES (?, 'KESTRO', '01/01/2030', 'C-1', 'RBC')"),
        { padrao });
    banco.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = ?, contador = 9"),
        { pasta_certificados });
    a.canal_saida = { QStringLiteral("TC K"), QStringLiteral("junta fria interna °C") };
    a.unidade = QStringLiteral("°C");
    a.usuario = QStringLiteral("ana");
    a.padroes = { PadraoUsado(padrao, QStringLiteral("KESTRO"), QStringLiteral("CAL-1")) };
    return a;
}

// The indicator window as the product builds it, but for the calibrator.
class JanelaIndicadorDeTeste : public Janela_procedimento {
public:
    JanelaIndicadorDeTeste(
        Ambiente& amb, const ArgumentosProcedimento& a, std::shared_ptr<CalibradorSimulado> k)
        : Janela_procedimento(amb, QStringLiteral("Calibração indicador"), Entrada::leitura, false, nullptr)
        , procedimento_(std::make_unique<Indicador_protocol>(amb, *this, this, a,
              orcamento_indicador_do_banco(amb.conector(this)), drivers_simulados(std::move(k)),
              emissor_atualiza_datas(amb, a, [this](const QString& numero) { certificado_emitido(numero); })))
    {
        ligar_leitura([this](const QString& texto) { procedimento_->grava_ponto(texto); });
        connect(emitir, &QPushButton::clicked, this, [this] { procedimento_->emitir_certificados(); });
        ligar(*procedimento_, a);
    }
    Indicador_protocol& procedimento() { return *procedimento_; }

    // Types the reading of the point the calibrator is at and waits until it is kept.
    bool digitar(RelogioVirtual& tempo, const QString& texto)
    {
        if (!rodar_ate(tempo, *procedimento_, [this] { return procedimento_->aguardando_leitura(); }))
            return false;
        leitura->setText(texto);
        salvar->click();
        return rodar_ate(tempo, *procedimento_, [this] { return !procedimento_->ocupado(); });
    }

private:
    std::unique_ptr<Indicador_protocol> procedimento_;
};

} // namespace termovix::teste
