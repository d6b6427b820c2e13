#pragma once
// The end of a finished run: one certificate per instrument of the results table, in
// table order. An instrument whose uncertainty budget fails is skipped with its
// error box; a certificate that fails stops the ones after it (those issued before
// stay issued), which a later issue takes up, leaving alone the instruments already
// issued. When nothing was issued at all the run still ends in "Sair". What
// the window shows and does goes through SaidaEmissaoLote, so the loop is driven
// whole by the tests.
#include "certificates/emissao_certificado.h"
#include "multical/execucao.h"
#include "vocabulary/linha_resultado.h"
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

struct PedidoEmissaoLote {
    QList<SensorExecucao> sensores; // the instrument table, in row order
    QList<QStringList> linhas; // the results rows: point, reference when com_padrao, one cell per instrument
    bool com_padrao = false; // a reference sensor was used
    bool canal_pv = false; // an indicator run stabilised on the furnace's process value
    QStringList pontos_padrao_certificado; // the accepted process values of a "PV" run
    std::optional<QString> tipo_padrao; // the reference sensor's type: the external budget
    QString bloco; // "BT", "MT", "AT"
    QString unidade; // "°C", "°F"
    QString banco_parametros; // the uncertainty parameters' database
    QList<PadraoUsado> padroes; // the standards, in the order the certificate prints them
    // Instruments whose certificate an earlier issue of this run wrote: left alone.
    QStringList ja_emitidos;
};

enum class DesfechoCertificado {
    emitido,
    recusado, // the user declined, or the dates could not be stored: already reported
    falhou, // the certificate failed; mensagem holds its text
};

struct ResultadoCertificado {
    DesfechoCertificado desfecho = DesfechoCertificado::emitido;
    QString mensagem;
};

// What atualiza_datas answered, as the loop needs it: nothing is a refusal (declined,
// or the dates could not be stored), a failing certificate carries its message.
ResultadoCertificado resultado_certificado(const std::optional<certificado::ResultadoEmissao>& r);

class SaidaEmissaoLote {
public:
    virtual ~SaidaEmissaoLote() = default;
    // The modal error box with an empty title of a failing budget.
    virtual void erro_incerteza(const QString& texto) = 0;
    // atualiza_datas for one instrument with its rows and the run's standards.
    virtual ResultadoCertificado emitir(qlonglong id_instrumento, const QList<LinhaResultado>& linhas) = 0;
    virtual void status(const QString& texto, CorStatus cor) = 0;
    // The error toast of a failing certificate.
    virtual void falha_certificado(const QString& titulo, const QString& texto) = 0;
    // "Sair" enabled in place of the disabled "Abortar (Esc)".
    virtual void sair_habilitado() = 0;
};

struct ResumoEmissaoLote {
    QStringList emitidos; // ids, in order
    QStringList sem_incerteza; // ids skipped by a failing budget
    QString interrompido_em; // the id whose certificate stopped the loop; empty when none did
};

// The rows of the instrument at posicao (from 0): nominal = set point, reference, reading
// and its expanded uncertainty; nothing with the error box's text in erro when a budget
// fails or a cell of the table is not a number.
std::optional<QList<LinhaResultado>> linhas_do_instrumento(
    const PedidoEmissaoLote& pedido, int posicao, QString* erro);

ResumoEmissaoLote emitir_certificados(const PedidoEmissaoLote& pedido, SaidaEmissaoLote& saida);

} // namespace termovix::multical
