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
    if (btn)
        btn->setEnabled(false);
    if (!atualizar_datas_instrumento(banco, instrumento_id, amb.hoje()))
        return std::nullopt;
    if (cmd)
        cmd(false);
    if (opcoes.btn_atualizar)
        opcoes.btn_atualizar();

    RequisicaoCertificado req = montar_requisicao(instrumento_id, linhas, usuario_nome, unidade, opcoes);
    Ambiente* a = &amb;
    QPointer<QWidget> master = opcoes.master;
    req.abrir_resultados = [a, master](const ResultadosParaVisao& v) {
        abrir_janela(new Resultados_calibracao(*a, v.valores, v.classificacao, v.qtd_colunas), master);
    };
    return emitir_certificado(amb, std::move(req));
}

} // namespace termovix
