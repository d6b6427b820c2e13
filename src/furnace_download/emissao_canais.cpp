/*
 * Issues the certificates of a download one channel after another, either for channels the caller
 * chose or for a run read back from the journal. emitir_canais prepares what the batch shares, the
 * standards and the uncertainty budget, and emitir_canal computes one channel's rows and hands
 * them to atualiza_datas. The first failure ends the batch and earlier certificates stand, so each
 * success is reported through a callback before the next channel starts.
 */
#include "furnace_download/emissao_canais.h"

#include "base/ambiente.h"
#include "calibration/atualiza_datas.h"
#include "furnace_download/emissao_diario.h"
#include "furnace_download/vinculos.h"

#include <QWidget>

namespace termovix {

namespace {

// Returns false when the batch must stop; numero is written only on success.
bool emitir_canal(Ambiente& amb, QWidget* master, const descarga::Estado& e, int canal,
    const descarga::Orcamento& orcamento, const QList<PadraoUsado>& padroes, const QString& usuario,
    QString* numero)
{
    const qlonglong id = e.canais[canal].id;
    const QString quem
        = QStringLiteral("canal %1 (instrumento código %2)").arg(descarga::nome_canal(canal)).arg(id);
    QList<LinhaResultado> linhas;
    try {
        linhas = descarga::linhas_do_canal(e, canal, orcamento);
    } catch (const descarga::FalhaIncerteza& f) {
        amb.mensagens->erro(master, QString(),
            QStringLiteral("Não foi possível calcular a incerteza do %1 no ponto %2: %3\nA emissão foi "
                           "interrompida; os certificados emitidos antes dele permanecem emitidos.")
                .arg(quem, f.set_point, f.mensagem));
        return false;
    }
    OpcoesAtualizaDatas opcoes;
    opcoes.master = master;
    opcoes.lista_ids_padroes = padroes;
    opcoes.multi = true;
    opcoes.tipo_calibracao = TipoCalibracao::download_forno;
    const std::optional<certificado::ResultadoEmissao> r = atualiza_datas(
        amb, id, linhas, usuario, e.memoria.unidade, [](bool) {}, nullptr, opcoes);
    // An empty result stops the batch without a message from here.
    if (!r)
        return false;
    if (r->falha != certificado::Falha::nenhuma) {
        // The certificate window has said why; this says where the batch stopped.
        amb.mensagens->erro(master, QString(),
            QStringLiteral(
                "O certificado do %1 não foi emitido e a emissão foi interrompida. Os certificados "
                "emitidos antes dele permanecem emitidos.")
                .arg(quem));
        return false;
    }
    *numero = r->numero;
    return true;
}

} // namespace

// The links must have passed descarga::verificar, because the reference channel's id is used here
// unchecked. An empty channel list issues nothing and returns true.
bool emitir_canais(Ambiente& amb, QWidget* master, const descarga::Estado& e, const QList<int>& canais,
    const QString& usuario, const std::function<void(int canal, const QString& numero)>& ao_emitido)
{
    QString parte_referencia;
    if (const std::optional<int> ref = descarga::canal_referencia(e.memoria)) {
        Connector banco = amb.conector(master);
        parte_referencia = descarga::parte_sensor_padrao(banco, e.canais[*ref].id);
        // Checked before the first certificate, so a failed lookup ends the batch with nothing
        // issued rather than with a standard cited wrongly.
        if (banco.falhou())
            return false;
    }
    const QList<PadraoUsado> padroes = descarga::padroes_usados(e, parte_referencia);
    amb.toast(TipoToast::info, master, QStringLiteral("Aguarde a emissão dos certificados..."), QString());
    const descarga::Orcamento orcamento = descarga::orcamento_do_banco(amb.instalacao.banco_parametros());
    for (int canal : canais) {
        QString numero;
        if (!emitir_canal(amb, master, e, canal, orcamento, padroes, usuario, &numero))
            return false;
        // The callback is optional, and calling an empty std::function would throw.
        if (ao_emitido)
            ao_emitido(canal, numero);
    }
    return true;
}

bool emitir_descarga_do_diario(Ambiente& amb, QWidget* master, const diario::Execucao& execucao)
{
    const std::optional<descarga::Estado> e = descarga::estado_do_diario(execucao);
    // An unreadable run gets an empty Verificacao, which has no bloqueios, so the test below must
    // look at e as well.
    const descarga::Verificacao v = e ? descarga::verificar(*e) : descarga::Verificacao {};
    if (!e || !v.bloqueios.isEmpty()) {
        amb.mensagens->erro(master, QString(),
            QStringLiteral(
                "Os dados desta calibração não puderam ser lidos; os certificados não podem ser emitidos."));
        return false;
    }
    const QList<int> canais = descarga::canais_sem_certificado(execucao);
    // The certificates carry the user stored with the run. The callback may capture locals by
    // reference because emitir_canais calls it only before returning.
    const bool todos
        = emitir_canais(amb, master, *e, canais, execucao.usuario, [&](int canal, const QString& numero) {
              // Each number is written under the sensor's id as soon as it exists, so a later
              // failure in the batch does not lose it.
              Connector banco = amb.conector(master);
              diario::gravar_certificado(banco, execucao.id, e->canais[canal].id, numero);
          });
    // The run is closed only after the whole batch succeeded; a stopped one keeps its state.
    if (todos) {
        Connector banco = amb.conector(master);
        diario::gravar_estado(banco, execucao.id, diario::EstadoExecucao::encerrada);
    }
    return todos;
}

} // namespace termovix
