#pragma once
// A multicalibration run's journal: the run's setup written with the run, so that
// its certificates can still be issued after a crash, and a Painel that writes every
// results row to the journal before the run tab shows it.
#include "multical/emissao_lote.h"
#include "multical/execucao.h"
#include "store/diario_execucao.h"
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix::multical {

// What the certificates of a run need besides its readings.
struct SetupDiario {
    ConfiguracaoExecucao configuracao;
    QList<PadraoUsado> padroes; // in print order
    QStringList pontos_padrao_certificado; // a "PV" run's accepted process values
};

QString setup_em_texto(const SetupDiario& setup);
// Nothing when the text is not a setup this program wrote.
std::optional<SetupDiario> setup_do_texto(const QString& texto);

// The journal's run of a multicalibration starting now with that setup.
diario::Execucao execucao_do_diario(const SetupDiario& setup, std::optional<qlonglong> id_definicao,
    const QString& usuario, const QDateTime& agora);

// The rows of the points a journaled run completed, every cell read, in order: the
// first point not read whole ends them.
QList<QStringList> linhas_concluidas(const diario::Execucao& execucao, const SetupDiario& setup);

// What a run taken up again starts from: the points it completed and, for a "PV"
// run, their accepted process values.
struct RetomadaDiario {
    QList<QStringList> linhas;
    QList<double> pontos_padrao;
};
RetomadaDiario retomada_do_diario(const diario::Execucao& execucao, const SetupDiario& setup);

// The certificates of a run taken up from its journal: the points the run completed
// (every cell of the row read), the instruments without a certificate yet.
PedidoEmissaoLote pedido_do_diario(
    const diario::Execucao& execucao, const SetupDiario& setup, const QString& banco_parametros);

// Everything goes to the run tab; a results row and the end of the run go to the
// journal's writer as well, which commits them on its own thread. A journal that
// cannot be written does not stop the run: ao_erro says why, the tab still holds
// the readings.
class PainelComDiario : public Painel {
public:
    PainelComDiario(Painel& painel, const QString& banco, qlonglong id_execucao, QObject* contexto = nullptr,
        diario::EscritorDiario::AoErro ao_erro = {})
        : painel_(painel)
        , escritor_(banco, id_execucao, contexto, std::move(ao_erro))
    {
    }
    // What the run accepts, reading by reading: the row of the point being read is
    // written with every reading taken so far, and a "PV" run's accepted process value
    // goes into the run's setup, so that a kill loses at most the reading in flight.
    ObservadorExecucao observador(SetupDiario setup);
    // The run is over, issued or left: written before this returns.
    void encerrar(diario::EstadoExecucao estado)
    {
        escritor_.gravar_estado(estado);
        escritor_.esperar();
    }
    void campo(Campo c, const QString& texto) override { painel_.campo(c, texto); }
    void status(const QString& texto, CorStatus cor) override { painel_.status(texto, cor); }
    void spinner(Dispositivo d, const QString& texto, EstadoSpinner e) override
    {
        painel_.spinner(d, texto, e);
    }
    void progresso(const QString& rotulo, int porcento) override { painel_.progresso(rotulo, porcento); }
    void linha_resultado(int linha, const QStringList& celulas) override;
    void mensagem_inicio(const QString& texto, std::function<void(bool)> resposta) override
    {
        painel_.mensagem_inicio(texto, std::move(resposta));
    }
    void pedir_sensor(
        const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta) override
    {
        painel_.pedir_sensor(prompt, dados, std::move(resposta));
    }
    void pedir_valor(const QString& pergunta, std::function<void(std::optional<double>)> resposta) override
    {
        painel_.pedir_valor(pergunta, std::move(resposta));
    }
    void abortar_sem_valor(std::function<void(bool abortar)> resposta) override
    {
        painel_.abortar_sem_valor(std::move(resposta));
    }
    void perguntar_estabilizou(const QString& pergunta, std::function<void(bool sim)> resposta) override
    {
        painel_.perguntar_estabilizou(pergunta, std::move(resposta));
    }
    QWidget* janela() override { return painel_.janela(); }
    void concluida() override;
    void fechar() override { painel_.fechar(); }

private:
    Painel& painel_;
    diario::EscritorDiario escritor_;
};

} // namespace termovix::multical
