/*
 * Computes an instrument's new calibration dates, stores them and fills the request its
 * certificate is issued from. calcular_datas only reads and gravar_datas only writes, so the write
 * can run inside whichever transaction the caller owns: the certificate's, or the one
 * atualizar_datas_instrumento opens. The dates travel between the two as texts in DatasCalibracao.
 */
#include "calibration/atualiza_datas_logica.h"

#include "base/datas.h"

namespace termovix {

std::optional<DatasCalibracao> calcular_datas(Connector& banco, qlonglong instrumento_id, const QDate& hoje)
{
    const Linhas linhas = banco.select(
        QStringLiteral(
            "SELECT i.qtd_periodicidade, p.descricao, i.qtd_notificar, n.descricao FROM instrumento i "
            "LEFT JOIN tipo_data p ON p.id = i.tipo_data_periodicidade "
            "LEFT JOIN tipo_data n ON n.id = i.tipo_data_notificar WHERE i.id = ?"),
        { instrumento_id });
    if (linhas.isEmpty())
        return std::nullopt;
    // The left joins keep an instrument that has no unit set; its null columns then read as empty
    // text and 0.
    const Linha& l = linhas.first();
    DatasCalibracao d;
    d.ultima = texto_data(hoje);
    d.proxima = soma_dias(d.ultima, l[1].toString(), l[0].toInt());
    // Counted back from the next calibration, not from today, so proxima must be set first.
    d.notificacao = soma_dias(d.proxima, l[3].toString(), -l[2].toInt());
    return d;
}

void gravar_datas(Transacao& t, qlonglong instrumento_id, const DatasCalibracao& d)
{
    t.executar(QStringLiteral("UPDATE instrumento SET ultima_calibracao = ?, proxima_calibracao = ?, "
                              "proxima_notificacao = ? WHERE id = ?"),
        { d.ultima, d.proxima, d.notificacao, instrumento_id });
    t.executar(QStringLiteral("DELETE FROM notificacoes WHERE id_instrumento = ?"), { instrumento_id });
}

std::optional<DatasCalibracao> atualizar_datas_instrumento(
    Connector& banco, qlonglong instrumento_id, const QDate& hoje)
{
    const std::optional<DatasCalibracao> d = calcular_datas(banco, instrumento_id, hoje);
    if (!d)
        return std::nullopt;
    // The new dates and the cleared notifications go together or not at all.
    const bool ok = banco.transacao([&](Transacao& t) {
        gravar_datas(t, instrumento_id, *d);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return d;
}

RequisicaoCertificado montar_requisicao(qlonglong instrumento_id, const QList<LinhaResultado>& linhas,
    const QString& usuario_nome, const QString& unidade, const OpcoesAtualizaDatas& opcoes)
{
    // Only data is copied here: atualiza_datas adds gravar_com_emissao and abrir_resultados
    // itself, and calls btn_atualizar from the options.
    RequisicaoCertificado r;
    r.usuario = usuario_nome;
    r.id_instrumento = instrumento_id;
    r.linhas = linhas;
    r.com_corrente = opcoes.com_corrente;
    r.unidade = unidade;
    r.master = opcoes.master;
    r.lista_ids_padroes = opcoes.lista_ids_padroes;
    r.tabela = opcoes.tabela;
    r.multi = opcoes.multi;
    r.tipo_calibracao = opcoes.tipo_calibracao;
    return r;
}

} // namespace termovix
