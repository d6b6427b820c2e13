#include "calibration/atualiza_datas.h"

#include "calibration/resultados_calibracao.h"
#include "certificates/application.h"
#include "base/ambiente.h"
#include "shell/janelas.h"

#include <QAbstractButton>
#include <QPointer>

namespace termovix {

std::optional<certificado::ResultadoEmissao> atualiza_datas(Ambiente& amb, qlonglong instrumento_id,
    const QList<LinhaResultado>& linhas, const QString& usuario_nome, const QString& unidade,
    const std::function<void(bool)>& cmd, QAbstractButton* btn, const OpcoesAtualizaDatas& opcoes)
{
    if (btn)
        btn->setEnabled(false);
    Connector banco = amb.conector(opcoes.master);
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
