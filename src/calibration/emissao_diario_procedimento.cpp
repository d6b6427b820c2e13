/*
 * Issues the certificate of an automatic calibration from its journal and notes the result there.
 * emitir_procedimento_do_diario reads the arguments, looks up the instrument, rebuilds the result
 * rows and calls atualiza_datas, and a failure in one of these steps ends it before the journal is
 * touched. Only a successful issue writes the certificate's number and the closed state.
 */
#include "calibration/emissao_diario_procedimento.h"

#include "base/ambiente.h"
#include "calibration/atualiza_datas.h"
#include "calibration/diario_procedimento.h"
#include "vocabulary/tipo_calibracao.h"

#include <QWidget>

namespace termovix {

bool procedimento_emitivel_do_diario(const diario::Execucao& e)
{
    const std::optional<ArgumentosProcedimento> a = diario_procedimento::argumentos_do_texto(e.configuracao);
    return e.tipo == int(TipoCalibracao::automatica) && a && diario_procedimento::emitivel_do_diario(a->tipo);
}

bool emitir_procedimento_do_diario(Ambiente& amb, QWidget* master, const diario::Execucao& e)
{
    const std::optional<ArgumentosProcedimento> a = diario_procedimento::argumentos_do_texto(e.configuracao);
    if (!a || e.instrumentos.size() != 1) {
        amb.mensagens->erro(master, QString(),
            QStringLiteral(
                "Os dados desta calibração não puderam ser lidos; os certificados não podem ser emitidos."));
        return false;
    }
    {
        // Deleted since: atualiza_datas would issue nothing and say nothing.
        Connector banco = amb.conector(master);
        if (!calcular_datas(banco, a->id_instrumento, amb.hoje())) {
            // calcular_datas also gives nothing when the database fails; the connector has
            // reported that already, so only a missing instrument needs a message here.
            if (!banco.falhou())
                amb.mensagens->erro(master, QString(),
                    QStringLiteral(
                        "O instrumento %1 não está mais cadastrado; o certificado não pode ser emitido.")
                        .arg(e.instrumentos.first().identificacao));
            return false;
        }
    }
    const diario_procedimento::EmissaoDiario emissao
        = diario_procedimento::emissao_do_diario(e, *a, orcamento_indicador_do_banco(amb.conector(master)));
    if (!emissao.recusa.isEmpty()) {
        amb.mensagens->erro(master, QString(), emissao.recusa);
        return false;
    }
    OpcoesAtualizaDatas opcoes;
    opcoes.master = master;
    opcoes.lista_ids_padroes = a->padroes;
    opcoes.com_corrente = emissao.com_corrente;
    opcoes.tipo_calibracao = TipoCalibracao::automatica;
    // No window waits on this issue, hence the null button and the empty callback.
    const std::optional<certificado::ResultadoEmissao> r
        = atualiza_datas(amb, a->id_instrumento, emissao.linhas, e.usuario, e.unidade, {}, nullptr, opcoes);
    // An empty r includes the user declining to issue without an issuer's name; the run then stays
    // available.
    if (!r || r->falha != certificado::Falha::nenhuma)
        return false;
    Connector banco = amb.conector(master);
    diario::gravar_certificado(banco, e.id, a->id_instrumento, r->numero);
    diario::gravar_estado(banco, e.id, diario::EstadoExecucao::encerrada);
    return true;
}

} // namespace termovix
