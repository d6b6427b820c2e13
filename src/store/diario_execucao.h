#pragma once
// The journal of a run: what a calibration measured, written to the main database as
// it is measured, so that a crash, a kill or a failing certificate loses at most the
// reading in flight. A run is one row (kind, definition, user, start, state, what the
// run needs to be taken up again) with its instruments in order; each row of its
// results table is written, whole, in a short transaction of its own every time it
// changes; an instrument's certificate, once issued, is noted against it.
#include "store/connector.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace termovix::diario {

// The stored numbers are part of the database: never renumber them.
enum class EstadoExecucao {
    em_andamento = 1, // readings are being taken
    concluida = 2, // every reading taken; certificates may be missing
    encerrada = 3, // every certificate issued, or the run was left on purpose
    descartada = 4, // the operator threw its readings away
};

struct InstrumentoExecucao {
    qlonglong id_instrumento = 0;
    QString identificacao;
    int canal = 0;
    QString numero_certificado; // empty while it has none
};

struct Execucao {
    qlonglong id = 0;
    int tipo = 0; // how the results are obtained: the certificate record's kind
    std::optional<qlonglong> id_definicao; // a multicalibration's definition
    QString usuario;
    QDateTime iniciada_em;
    EstadoExecucao estado = EstadoExecucao::em_andamento;
    QString unidade;
    QString configuracao; // what the run needs to be taken up again, as its owner writes it
    QList<InstrumentoExecucao> instrumentos; // in run order
    QList<QStringList> linhas; // the results table as last written, row by row
};

// The statements that create the journal's tables, for the schema revision that
// brings them; each IF NOT EXISTS.
const QStringList& sql_tabelas_diario();

// A new run in progress with its instruments, in one transaction; its id, or nothing
// when the database failed (reported by the Connector).
std::optional<qlonglong> iniciar(Connector& banco, const Execucao& execucao);

// The row of the results table as it stands now: written over the earlier one.
bool gravar_linha(Connector& banco, qlonglong id_execucao, int linha, const QStringList& celulas);

bool gravar_estado(Connector& banco, qlonglong id_execucao, EstadoExecucao estado);

// What the run needs to be taken up again, as it learns more of it while it runs.
bool gravar_configuracao(Connector& banco, qlonglong id_execucao, const QString& configuracao);

// The instrument's certificate has been issued: a later issue leaves it alone.
bool gravar_certificado(
    Connector& banco, qlonglong id_execucao, qlonglong id_instrumento, const QString& numero);

// The run's instruments and setup as its owner now knows them (a download links its
// channels only before its issue), in one transaction; a certificate already noted
// against an instrument stays with it.
bool gravar_instrumentos(Connector& banco, qlonglong id_execucao, const QString& configuracao,
    const QList<InstrumentoExecucao>& instrumentos);

std::optional<Execucao> carregar(Connector& banco, qlonglong id_execucao);

// Writes a run's rows and state on a thread of its own, in the order they were
// handed over, each in its own short transaction: a write costs the interface only
// the hand-over, whatever the disk takes to commit. A failure reaches ao_erro on
// contexto's thread (nowhere without a contexto). Destroying it writes what is
// still waiting first.
class EscritorDiario {
public:
    using AoErro = std::function<void(const QString& mensagem)>;
    EscritorDiario(QString banco, qlonglong id_execucao, QObject* contexto = nullptr, AoErro ao_erro = {});
    ~EscritorDiario();
    EscritorDiario(const EscritorDiario&) = delete;
    EscritorDiario& operator=(const EscritorDiario&) = delete;

    void gravar_linha(int linha, const QStringList& celulas);
    void gravar_estado(EstadoExecucao estado);
    void gravar_configuracao(const QString& configuracao);
    // Returns once everything handed over so far is written.
    void esperar();

private:
    using Escrita = std::function<void(Connector&)>;
    void entregar(Escrita escrita);
    void laco();

    QString banco_;
    qlonglong id_;
    QObject* contexto_;
    AoErro ao_erro_;
    std::mutex trava_;
    std::condition_variable sinal_;
    std::condition_variable vazio_;
    std::deque<Escrita> fila_;
    bool escrevendo_ = false;
    bool fim_ = false;
    std::thread fio_;
};

// The runs a crash or a failing issue left unfinished (in progress, or finished with
// an instrument that has no certificate), the newest first.
QList<Execucao> interrompidas(Connector& banco);

// Held while a run is live, in the data folder: the list of interrupted runs leaves
// out a run that a window of this or another running program holds. The lock of a
// killed program is stale and no longer counts. Nothing when it cannot be taken.
std::unique_ptr<QLockFile> travar(const QString& pasta_dados, qlonglong id_execucao);
bool em_uso(const QString& pasta_dados, qlonglong id_execucao);

// "31/12/2026 18:40 — Multicalibração — TP-1, TP-2": how the operator is offered a run.
QString descricao(const Execucao& execucao, const QString& tipo);

} // namespace termovix::diario
