#pragma once
// The common end of every calibration, without windows: the instrument's new dates
// and the certificate request built from what the calibration hands over.
#include "certificates/requisicao_certificado.h"
#include "store/connector.h"

#include <QDate>
#include <QString>
#include <optional>

namespace termovix {

// The named options of atualiza_datas.
struct OpcoesAtualizaDatas {
    QWidget* master = nullptr; // owns the certificate window; required
    QList<PadraoUsado> lista_ids_padroes;
    bool com_corrente = false; // the rows carry output currents (transmitters)
    std::optional<ConteudoPronto> tabela; // ready-made results table
    bool multi = false; // one of a batch
    TipoCalibracao tipo_calibracao = TipoCalibracao::digitada; // how the results were obtained
    std::function<void()> btn_atualizar; // refreshes the caller's list
};

struct DatasCalibracao {
    QString ultima;
    QString proxima;
    QString notificacao;
};

// Today as the last calibration, today plus the periodicity as the next, that minus
// the notification lead as the notification date. Nothing when the instrument is not
// found or the database fails (reported through the Connector).
std::optional<DatasCalibracao> calcular_datas(Connector& banco, qlonglong instrumento_id, const QDate& hoje);

// Writes the dates and deletes the instrument's dismissed notifications, inside the
// caller's transaction (the certificate's, which they belong with). Throws sqlite::Erro.
void gravar_datas(Transacao& t, qlonglong instrumento_id, const DatasCalibracao& d);

// calcular_datas and gravar_datas in a transaction of their own.
std::optional<DatasCalibracao> atualizar_datas_instrumento(
    Connector& banco, qlonglong instrumento_id, const QDate& hoje);

// The certificate request for what the calibration handed over.
RequisicaoCertificado montar_requisicao(qlonglong instrumento_id, const QList<LinhaResultado>& linhas,
    const QString& usuario_nome, const QString& unidade, const OpcoesAtualizaDatas& opcoes);

} // namespace termovix
