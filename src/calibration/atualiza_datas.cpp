#include "calibration/atualiza_datas.h"

#include "base/ambiente.h"
#include "calibration/resultados_calibracao.h"
#include "certificates/application.h"
#include "certificates/preferencias.h"
#include "kit/janelas.h"

#include <QAbstractButton>
#include <QPointer>

namespace termovix {

namespace {

// A certificate without an issuer still takes the next number and prints a blank
// footer; that stays possible, but only once the user has said so for this issue.
bool emitir_sem_emissor(Ambiente& amb, Connector& banco, QWidget* master)
{
    const std::optional<preferencias::Emissor> emissor = preferencias::ler_emissor(banco);
    // The question comes up only when an issuer was read and its name is blank after trimming.
    if (!emissor || !emissor->nome.trimmed().isEmpty())
        return true;
    return amb.mensagens->sim_nao(master, QString(),
        QStringLiteral("Os dados do emissor do certificado não foram preenchidos. Emitir mesmo assim?"));
}

} // namespace

std::optional<certificado::ResultadoEmissao> atualiza_datas(Ambiente& amb, qlonglong instrumento_id,
    const QList<LinhaResultado>& linhas, const QString& usuario_nome, const QString& unidade,
    const std::function<void(bool)>& cmd, QAbstractButton* btn, const OpcoesAtualizaDatas& opcoes)
{
    Connector banco = amb.conector(opcoes.master);
    if (!emitir_sem_emissor(amb, banco, opcoes.master))
        return std::nullopt;
    const std::optional<DatasCalibracao> datas = calcular_datas(banco, instrumento_id, amb.hoje());
    if (!datas)
        return std::nullopt;
    QPointer<QAbstractButton> botao = btn;
    if (botao)
        botao->setEnabled(false);

    RequisicaoCertificado req = montar_requisicao(instrumento_id, linhas, usuario_nome, unidade, opcoes);
    // The dates move with the certificate's number, record and file, or not at all.
    req.gravar_com_emissao
        = [instrumento_id, d = *datas](Transacao& t) { gravar_datas(t, instrumento_id, d); };
    Ambiente* a = &amb;
    QPointer<QWidget> master = opcoes.master;
    req.abrir_resultados = [a, master](const ResultadosParaVisao& v) {
        abrir_janela(new Resultados_calibracao(*a, v.valores, v.classificacao, v.qtd_colunas), master);
    };
    const certificado::ResultadoEmissao r = emitir_certificado(amb, std::move(req));
    if (r.falha != certificado::Falha::nenhuma) {
        // Nothing moved: the same results can be issued again.
        if (botao)
            botao->setEnabled(true);
        return r;
    }
    if (cmd)
        cmd(false);
    if (opcoes.btn_atualizar)
        opcoes.btn_atualizar();
    return r;
}

} // namespace termovix
