/*
 * Stores runs in three SQLite tables and reads them back whole. iniciar creates a run and gives
 * the id that the gravar_ functions take; carregar and interrompidas rebuild it through
 * execucao_da_linha and completar. EscritorDiario queues some of those writes for one thread:
 * trava_ guards its queue and flags, sinal_ wakes the thread and vazio_ wakes whoever waits in
 * esperar. Apart from the database, travar and em_uso use one lock file per run.
 */
#include "store/diario_execucao.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace termovix::diario {

namespace {

// Stored as a JSON array of strings, so empty cells and cells with commas or quotes come back
// unchanged: 20.0, empty, 19.8 becomes ["20.0","","19.8"].
QString texto_linha(const QStringList& celulas)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(celulas)).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON array gives an empty list; an element that is not a string gives an
// empty cell, since toString does not convert numbers.
QStringList linha_do_texto(const QString& texto)
{
    QStringList r;
    for (const QJsonValue& v : QJsonDocument::fromJson(texto.toUtf8()).array())
        r << v.toString();
    return r;
}

// Reads by position, so indexes 0 to 7 must follow the order of colunas_execucao. A NULL
// id_definicao stays unset instead of becoming the id 0.
Execucao execucao_da_linha(const sqlite::Linha& l)
{
    Execucao e;
    e.id = l.value(0).toLongLong();
    e.tipo = l.value(1).toInt();
    if (!l.value(2).isNull())
        e.id_definicao = l.value(2).toLongLong();
    e.usuario = l.value(3).toString();
    e.iniciada_em = QDateTime::fromString(l.value(4).toString(), Qt::ISODate);
    e.estado = EstadoExecucao(l.value(5).toInt());
    e.unidade = l.value(6).toString();
    e.configuracao = l.value(7).toString();
    return e;
}

const QString colunas_execucao
    = QStringLiteral("id, tipo, id_definicao, usuario, iniciada_em, estado, unidade, configuracao");

// Appends to the list of instruments, so e must come straight from execucao_da_linha: a second
// call would list them twice.
void completar(Connector& banco, Execucao& e)
{
    for (const sqlite::Linha& l :
        banco.select(QStringLiteral("SELECT id_instrumento, identificacao, canal, numero_certificado "
                                    "FROM execucao_instrumento WHERE id_execucao = ? ORDER BY ordem"),
            { e.id }))
        e.instrumentos.append(
            { l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toInt(), l.value(3).toString() });
    for (const sqlite::Linha& l : banco.select(
             QStringLiteral("SELECT linha, celulas FROM execucao_linha WHERE id_execucao = ? ORDER BY linha"),
             { e.id })) {
        const int linha = l.value(0).toInt();
        // Keeps each row at its stored number when some are missing: with only rows 0 and 3
        // stored, the list grows from 1 to 4 entries and rows 1 and 2 stay empty.
        while (e.linhas.size() <= linha)
            e.linhas.append(QStringList());
        e.linhas[linha] = linha_do_texto(l.value(1).toString());
    }
}

} // namespace

// gravar_linha relies on the key (id_execucao, linha) as its conflict target, and the
// execucao_estado index leads with the state that interrompidas filters on.
const QStringList& sql_tabelas_diario()
{
    // iniciada_em is the local time as "yyyy-MM-ddTHH:mm:ss", so text order is time order.
    static const QStringList sql = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS execucao ("
                       "id INTEGER PRIMARY KEY, "
                       "tipo INTEGER NOT NULL, "
                       "id_definicao INTEGER, "
                       "usuario TEXT NOT NULL, "
                       "iniciada_em TEXT NOT NULL, "
                       "estado INTEGER NOT NULL, "
                       "unidade TEXT, "
                       "configuracao TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS execucao_estado ON execucao (estado, iniciada_em)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS execucao_instrumento ("
                       "id_execucao INTEGER NOT NULL, "
                       "ordem INTEGER NOT NULL, "
                       "id_instrumento INTEGER NOT NULL, "
                       "identificacao TEXT, "
                       "canal INTEGER, "
                       "numero_certificado TEXT, "
                       "PRIMARY KEY (id_execucao, ordem))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS execucao_linha ("
                       "id_execucao INTEGER NOT NULL, "
                       "linha INTEGER NOT NULL, "
                       "celulas TEXT NOT NULL, "
                       "PRIMARY KEY (id_execucao, linha))"),
    };
    return sql;
}

// The id, estado and linhas of e are not used: the database picks the id and the run is stored as
// em_andamento. Certificate numbers start at NULL, which interrompidas reads as not issued.
std::optional<qlonglong> iniciar(Connector& banco, const Execucao& e)
{
    qlonglong id = 0;
    const bool ok = banco.transacao([&](Transacao& t) {
        t.executar(
            QStringLiteral("INSERT INTO execucao (tipo, id_definicao, usuario, iniciada_em, estado, unidade, "
                           "configuracao) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { e.tipo, e.id_definicao ? QVariant(*e.id_definicao) : QVariant(), e.usuario,
                e.iniciada_em.toString(Qt::ISODate), int(EstadoExecucao::em_andamento), e.unidade,
                e.configuracao });
        id = t.ultimo_id();
        for (int i = 0; i < e.instrumentos.size(); ++i) {
            const InstrumentoExecucao& ins = e.instrumentos[i];
            t.executar(QStringLiteral("INSERT INTO execucao_instrumento (id_execucao, ordem, id_instrumento, "
                                      "identificacao, canal) VALUES (?, ?, ?, ?, ?)"),
                { id, i, ins.id_instrumento, ins.identificacao, ins.canal });
        }
        return true;
    });
    if (!ok)
        return std::nullopt;
    return id;
}

bool gravar_linha(Connector& banco, qlonglong id_execucao, int linha, const QStringList& celulas)
{
    return banco.insert(
        QStringLiteral("INSERT INTO execucao_linha (id_execucao, linha, celulas) VALUES (?, ?, ?) "
                       "ON CONFLICT (id_execucao, linha) DO UPDATE SET celulas = excluded.celulas"),
        { id_execucao, linha, texto_linha(celulas) });
}

bool gravar_estado(Connector& banco, qlonglong id_execucao, EstadoExecucao estado)
{
    return banco.update(
        QStringLiteral("UPDATE execucao SET estado = ? WHERE id = ?"), { int(estado), id_execucao });
}

bool gravar_configuracao(Connector& banco, qlonglong id_execucao, const QString& configuracao)
{
    return banco.update(
        QStringLiteral("UPDATE execucao SET configuracao = ? WHERE id = ?"), { configuracao, id_execucao });
}

// Matches the instrument by id, not by position. A number that is not NULL stops interrompidas
// from counting the instrument as missing.
bool gravar_certificado(
    Connector& banco, qlonglong id_execucao, qlonglong id_instrumento, const QString& numero)
{
    return banco.update(QStringLiteral("UPDATE execucao_instrumento SET numero_certificado = ? "
                                       "WHERE id_execucao = ? AND id_instrumento = ?"),
        { numero, id_execucao, id_instrumento });
}

// Rebuilds the instrument list, taking certificate numbers from the table and not from the list
// given. They follow the instrument id: if 7 held a number at position 0 and the new list is 9, 7,
// then 7 moves to position 1 with its number and 9 gets NULL. An instrument left out loses its
// row.
bool gravar_instrumentos(Connector& banco, qlonglong id_execucao, const QString& configuracao,
    const QList<InstrumentoExecucao>& instrumentos)
{
    return banco.transacao([&](Transacao& t) {
        QHash<qlonglong, QString> emitidos;
        for (const sqlite::Linha& l :
            t.select(QStringLiteral("SELECT id_instrumento, numero_certificado FROM "
                                    "execucao_instrumento WHERE id_execucao = ? AND "
                                    "numero_certificado IS NOT NULL"),
                { id_execucao }))
            emitidos.insert(l.value(0).toLongLong(), l.value(1).toString());
        t.executar(QStringLiteral("UPDATE execucao SET configuracao = ? WHERE id = ?"),
            { configuracao, id_execucao });
        // Must follow the select, which saves the issued numbers, and precede the inserts, whose
        // positions from 0 would clash with the old rows on the primary key.
        t.executar(QStringLiteral("DELETE FROM execucao_instrumento WHERE id_execucao = ?"), { id_execucao });
        for (int i = 0; i < instrumentos.size(); ++i) {
            const InstrumentoExecucao& ins = instrumentos[i];
            const auto numero = emitidos.constFind(ins.id_instrumento);
            t.executar(QStringLiteral("INSERT INTO execucao_instrumento (id_execucao, ordem, id_instrumento, "
                                      "identificacao, canal, numero_certificado) VALUES (?, ?, ?, ?, ?, ?)"),
                { id_execucao, i, ins.id_instrumento, ins.identificacao, ins.canal,
                    numero == emitidos.cend() ? QVariant() : QVariant(*numero) });
        }
        return true;
    });
}

std::optional<Execucao> carregar(Connector& banco, qlonglong id_execucao)
{
    const Linhas l = banco.select(
        QStringLiteral("SELECT ") + colunas_execucao + QStringLiteral(" FROM execucao WHERE id = ?"),
        { id_execucao });
    if (l.isEmpty())
        return std::nullopt;
    Execucao e = execucao_da_linha(l.first());
    completar(banco, e);
    return e;
}

// A concluida run is listed while at least one instrument has a NULL number. iniciada_em is kept
// to the second, so the id settles ties. Lock files are not looked at here: a run that is live now
// is returned too, and em_uso tells it apart.
QList<Execucao> interrompidas(Connector& banco)
{
    QList<Execucao> r;
    const Linhas linhas = banco.select(QStringLiteral("SELECT ") + colunas_execucao
            + QStringLiteral(" FROM execucao e WHERE e.estado = ? OR (e.estado = ? AND EXISTS "
                             "(SELECT 1 FROM execucao_instrumento i WHERE i.id_execucao = e.id "
                             "AND i.numero_certificado IS NULL)) ORDER BY e.iniciada_em DESC, e.id DESC"),
        { int(EstadoExecucao::em_andamento), int(EstadoExecucao::concluida) });
    for (const sqlite::Linha& l : linhas) {
        Execucao e = execucao_da_linha(l);
        completar(banco, e);
        r.append(e);
    }
    return r;
}

// The thread starts inside this initializer list and laco uses the other members at once, so fio_
// has to stay the last member declared in the class.
EscritorDiario::EscritorDiario(QString banco, qlonglong id_execucao, QObject* contexto, AoErro ao_erro)
    : banco_(std::move(banco))
    , id_(id_execucao)
    , contexto_(contexto)
    , ao_erro_(std::move(ao_erro))
    , fio_([this] { laco(); })
{
}

// fim_ is set under trava_ so that laco cannot miss it between testing its condition and falling
// asleep. The join lasts as long as the waiting writes do.
EscritorDiario::~EscritorDiario()
{
    {
        std::lock_guard<std::mutex> g(trava_);
        fim_ = true;
    }
    sinal_.notify_all();
    fio_.join();
}

// The lambda copies the cells, so the caller may change its list right away. The diario:: prefix
// is needed because this member hides the free function of the same name.
void EscritorDiario::gravar_linha(int linha, const QStringList& celulas)
{
    entregar(
        [id = id_, linha, celulas](Connector& banco) { diario::gravar_linha(banco, id, linha, celulas); });
}

void EscritorDiario::gravar_estado(EstadoExecucao estado)
{
    entregar([id = id_, estado](Connector& banco) { diario::gravar_estado(banco, id, estado); });
}

void EscritorDiario::gravar_configuracao(const QString& configuracao)
{
    entregar(
        [id = id_, configuracao](Connector& banco) { diario::gravar_configuracao(banco, id, configuracao); });
}

// An empty queue is not enough: laco removes a write before running it, and escrevendo_ covers
// that last one.
void EscritorDiario::esperar()
{
    std::unique_lock<std::mutex> g(trava_);
    vazio_.wait(g, [this] { return fila_.empty() && !escrevendo_; });
}

void EscritorDiario::entregar(Escrita escrita)
{
    {
        std::lock_guard<std::mutex> g(trava_);
        fila_.push_back(std::move(escrita));
    }
    sinal_.notify_one();
}

void EscritorDiario::laco()
{
    // contexto outlives this writer (its owner destroys the writer first); a call
    // queued to it after that is dropped with it.
    QObject* contexto = contexto_;
    // Copied so that a queued error call holds its own callback and touches nothing of this
    // writer, which may be gone when it runs.
    const AoErro ao_erro = ao_erro_;
    Connector banco(banco_, [contexto, ao_erro](const QString& mensagem) {
        if (contexto && ao_erro)
            QMetaObject::invokeMethod(
                contexto, [ao_erro, mensagem] { ao_erro(mensagem); }, Qt::QueuedConnection);
    });
    std::unique_lock<std::mutex> g(trava_);
    for (;;) {
        sinal_.wait(g, [this] { return fim_ || !fila_.empty(); });
        if (fila_.empty())
            return; // fim_, and nothing left to write
        Escrita escrita = std::move(fila_.front());
        fila_.pop_front();
        escrevendo_ = true;
        // Unlocked while writing, so that entregar does not wait for the disk.
        g.unlock();
        escrita(banco);
        g.lock();
        escrevendo_ = false;
        if (fila_.empty())
            vazio_.notify_all();
    }
}

namespace {

QString arquivo_trava(const QString& pasta_dados, qlonglong id)
{
    return QDir(pasta_dados).filePath(QStringLiteral("execucao-%1.lock").arg(id));
}

} // namespace

// The returned object is the lock: destroying it releases the run, so the caller keeps it as long
// as the run lives.
std::unique_ptr<QLockFile> travar(const QString& pasta_dados, qlonglong id_execucao)
{
    auto trava = std::make_unique<QLockFile>(arquivo_trava(pasta_dados, id_execucao));
    trava->setStaleLockTime(0); // a live run may hold it for days: only a dead holder frees it
    if (!trava->tryLock(0))
        return nullptr;
    return trava;
}

bool em_uso(const QString& pasta_dados, qlonglong id_execucao)
{
    QLockFile trava(arquivo_trava(pasta_dados, id_execucao));
    trava.setStaleLockTime(0);
    // Probes by taking the lock without waiting. Only LockFailedError means another holder; other
    // failures, such as a folder without write permission, answer false.
    if (!trava.tryLock(0))
        return trava.error() == QLockFile::LockFailedError;
    trava.unlock();
    return false;
}

QString descricao(const Execucao& e, const QString& tipo)
{
    QStringList nomes;
    for (const InstrumentoExecucao& i : e.instrumentos)
        nomes << i.identificacao;
    // The three-argument arg fills all places in one pass, so a %1 or %2 inside an instrument's
    // name is left as text.
    return QStringLiteral("%1 — %2 — %3")
        .arg(e.iniciada_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), tipo,
            nomes.join(QStringLiteral(", ")));
}

} // namespace termovix::diario
