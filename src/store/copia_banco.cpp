/*
 * Copies an SQLite database on a worker thread, either out to a backup file or back over the live
 * database. The constructor starts executar, which fills a scratch file through transferir and
 * then branches: instalar renames it over the target, while restaurar_de checks it and runs a
 * second transfer into the live file. Progress, state and the stop request are atomics; the
 * failure, its message and the hash are guarded by the mutex. The final state is stored last, so a
 * poller that sees it finds the other results in place.
 */
#include "store/copia_banco.h"

#include "store/verifica_integridade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <system_error>

namespace termovix {

namespace {

// Pages per backup step: small enough for a lively gauge and to let writers of
// other connections in between, large enough not to crawl.
constexpr int paginas_por_passo = 64;

// sqlite3_close refuses to close a connection with unfinished statements, so each statement must
// be finalized before its connection goes out of scope.
struct FechaConexao {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Conexao = std::unique_ptr<sqlite3, FechaConexao>;

std::filesystem::path caminho(const QString& arquivo)
{
    return std::filesystem::path(arquivo.toStdWString());
}

void remover(const QString& arquivo)
{
    // The error code keeps a missing file or a failed removal from throwing on the worker thread.
    std::error_code ec;
    std::filesystem::remove(caminho(arquivo), ec);
    // A leftover journal has to go too, or SQLite could play it back into a new scratch file of
    // the same name.
    std::filesystem::remove(caminho(arquivo + QStringLiteral("-journal")), ec);
}

QString mensagem_sqlite(sqlite3* db, int rc)
{
    // The connection's own text is more specific; without a connection, or when it records no
    // error, the generic text for rc is used.
    if (db && sqlite3_errcode(db) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

Conexao abrir(const QString& arquivo, int flags, int* rc)
{
    sqlite3* db = nullptr;
    *rc = sqlite3_open_v2(arquivo.toUtf8().constData(), &db, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails, so ownership is taken before rc
    // is looked at; the caller can then read the error text and the handle is still closed.
    Conexao conexao(db);
    if (*rc == SQLITE_OK)
        sqlite3_busy_timeout(db, 5000);
    return conexao;
}

bool arquivo_integro(const QString& arquivo)
{
    int rc = SQLITE_OK;
    Conexao db = abrir(arquivo, SQLITE_OPEN_READONLY, &rc);
    if (rc != SQLITE_OK)
        return false;
    // Opening does not read the file, so content that is no database shows up as a failure here or
    // at the step.
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &comando, nullptr) != SQLITE_OK)
        return false;
    // quick_check answers a single row "ok" for a sound file and rows describing the problems
    // otherwise, so the first row decides.
    const bool ok = sqlite3_step(comando) == SQLITE_ROW
        && QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando, 0)))
            == QLatin1String("ok");
    sqlite3_finalize(comando);
    return ok;
}

const QString texto_banco_invalido
    = QStringLiteral("O arquivo escolhido não é um banco de dados válido do Termovix CMS.");
const QString texto_em_uso = QStringLiteral("Verifique se o arquivo não está sendo utilizado no momento");

} // namespace

QString arquivo_temporario(const QString& destino)
{
    return destino + QStringLiteral(".copiando");
}

void remover_copias_interrompidas(const QString& pasta)
{
    // QDir takes an empty path as the current directory, where the removal below would then run.
    if (pasta.isEmpty())
        return;
    const QDir dir(pasta);
    const QStringList restos = dir.entryList(
        { QStringLiteral("*.copiando"), QStringLiteral("*.copiando-journal") }, QDir::Files | QDir::Hidden);
    for (const QString& nome : restos)
        QFile::remove(dir.filePath(nome));
}

CopiaBanco::CopiaBanco(Sentido sentido, QString origem, QString destino)
    : sentido_(sentido)
    , origem_(std::move(origem))
    , destino_(std::move(destino))
{
    // Started in the body, once the members the worker uses are initialised.
    trabalhador_ = std::thread([this] { executar(); });
}

CopiaBanco::~CopiaBanco()
{
    abortar_ = true;
    aguardar();
}

void CopiaBanco::aguardar()
{
    // Joining clears joinable(), so the destructor may call this again after an explicit wait.
    if (trabalhador_.joinable())
        trabalhador_.join();
}

FalhaCopia CopiaBanco::falha() const
{
    std::lock_guard trava(mutex_);
    return falha_;
}

QString CopiaBanco::mensagem() const
{
    std::lock_guard trava(mutex_);
    return mensagem_;
}

QString CopiaBanco::sha256_origem() const
{
    std::lock_guard trava(mutex_);
    return sha256_origem_;
}

QString sha256_arquivo(const QString& arquivo)
{
    QFile f(arquivo);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

void CopiaBanco::falhar(FalhaCopia falha, const QString& mensagem)
{
    {
        std::lock_guard trava(mutex_);
        falha_ = falha;
        mensagem_ = mensagem;
    }
    // Set after the reason and the message, so whoever reads falhou also finds them filled in.
    estado_ = EstadoCopia::falhou;
}

// Runs the online backup from origem into destino step by step, reporting progress
// between de and ate percent. Returns SQLite's final code: SQLITE_DONE on success.
int CopiaBanco::transferir(sqlite3* origem, sqlite3* destino, int de, int ate)
{
    sqlite3_backup* copia = sqlite3_backup_init(destino, "main", origem, "main");
    // sqlite3_backup_init leaves its error in the destination connection.
    if (!copia)
        return sqlite3_errcode(destino);
    int rc = SQLITE_OK;
    for (;;) {
        // Looked at between steps, so a stop waits for at most the step under way. SQLITE_ABORT
        // marks it for the callers.
        if (abortar_) {
            rc = SQLITE_ABORT;
            break;
        }
        rc = sqlite3_backup_step(copia, paginas_por_passo);
        const int total = sqlite3_backup_pagecount(copia);
        // With 1000 pages, 750 remaining and the range 50 to 99, this gives 50 + 250 * 49 / 1000 =
        // 62. The 64-bit product avoids overflow on large files, and the check avoids dividing by
        // zero before the size is known.
        if (total > 0)
            percentual_ = de + int(qint64(total - sqlite3_backup_remaining(copia)) * (ate - de) / total);
        // A busy database has already had the connection's whole busy time-out.
        if (rc != SQLITE_OK)
            break;
    }
    // Finishing releases the backup in every case and rolls back the destination's pages when the
    // copy did not reach its end.
    const int rc_fim = sqlite3_backup_finish(copia);
    return rc == SQLITE_DONE && rc_fim != SQLITE_OK ? rc_fim : rc;
}

void CopiaBanco::executar()
{
    const bool restaurando = sentido_ == Sentido::restaurar;
    const QString temporario = arquivo_temporario(destino_);
    remover(temporario);
    if (restaurando) {
        // The file is hashed before the mutex is taken, so sha256_origem() does not block the
        // interface during a long read.
        const QString resumo = sha256_arquivo(origem_);
        std::lock_guard trava(mutex_);
        sha256_origem_ = resumo;
    }

    int rc = SQLITE_OK;
    Conexao origem = abrir(origem_, SQLITE_OPEN_READONLY, &rc);
    if (rc != SQLITE_OK) {
        falhar(restaurando ? FalhaCopia::banco_invalido : FalhaCopia::origem,
            restaurando ? texto_banco_invalido
                        : QStringLiteral("Não foi possível ler o banco de dados: ")
                    + mensagem_sqlite(origem.get(), rc));
        return;
    }
    Conexao destino = abrir(temporario, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &rc);
    if (rc != SQLITE_OK) {
        const QString motivo = mensagem_sqlite(destino.get(), rc);
        destino.reset();
        remover(temporario);
        falhar(FalhaCopia::gravacao, QStringLiteral("Não foi possível gravar a cópia: ") + motivo);
        return;
    }

    // A restore first copies the backup beside the main database, where nobody else
    // can change it between the checks and the restore itself.
    rc = transferir(origem.get(), destino.get(), 0, restaurando ? 49 : 99);
    // The text must be copied before the connection that owns it is closed. Both connections are
    // closed before the scratch file is removed or renamed, which Windows refuses for a file still
    // open.
    const QString motivo = mensagem_sqlite(destino.get(), rc);
    destino.reset();
    origem.reset();

    if (rc != SQLITE_DONE) {
        remover(temporario);
        // The stop request is told apart first. A restore that finds no valid database blames the
        // chosen file, and a lock during a backup is put down to the source.
        if (rc == SQLITE_ABORT)
            falhar(FalhaCopia::gravacao, QStringLiteral("Cópia interrompida."));
        else if (restaurando && (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT))
            falhar(FalhaCopia::banco_invalido, texto_banco_invalido);
        else if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            falhar(restaurando ? FalhaCopia::gravacao : FalhaCopia::origem, texto_em_uso);
        else
            falhar(FalhaCopia::gravacao, QStringLiteral("Não foi possível gravar a cópia: ") + motivo);
        return;
    }

    if (restaurando)
        restaurar_de(temporario);
    else
        instalar(temporario);
}

void CopiaBanco::instalar(const QString& temporario)
{
    std::error_code ec;
    // The rename replaces an existing target, and both names share a folder, so no copy between
    // volumes is needed.
    std::filesystem::rename(caminho(temporario), caminho(destino_), ec);
    if (ec) {
        remover(temporario);
        falhar(FalhaCopia::gravacao,
            QStringLiteral("Não foi possível gravar a cópia: ") + QString::fromStdString(ec.message()));
        return;
    }
    // The percentage goes first, so a poller that sees concluida also reads 100.
    percentual_ = 100;
    estado_ = EstadoCopia::concluida;
}

void CopiaBanco::restaurar_de(const QString& temporario)
{
    // A restore replaces everything the laboratory has: only a sound database of
    // this program may take the place of the current one.
    if (!arquivo_integro(temporario) || problema_banco(temporario)) {
        remover(temporario);
        falhar(FalhaCopia::banco_invalido, texto_banco_invalido);
        return;
    }

    // The pages go into the live database through SQLite's own locks and journal:
    // a connection in the middle of a write makes the restore wait and then give
    // up, and a restore cut short is rolled back at the next open.
    int rc = SQLITE_OK;
    Conexao checado = abrir(temporario, SQLITE_OPEN_READONLY, &rc);
    Conexao principal;
    // Without SQLITE_OPEN_CREATE a missing main database is an error instead of a new empty file.
    // Each step runs only while rc is still SQLITE_OK, so the first failure is the one reported
    // below.
    if (rc == SQLITE_OK)
        principal = abrir(destino_, SQLITE_OPEN_READWRITE, &rc);
    if (rc == SQLITE_OK)
        rc = transferir(checado.get(), principal.get(), 50, 99);
    // principal is null when the scratch file could not be opened; mensagem_sqlite then falls back
    // to the text for rc.
    const QString motivo = mensagem_sqlite(principal.get(), rc);
    principal.reset();
    checado.reset();
    remover(temporario);

    // Success is SQLITE_DONE, which comes from the transfer alone, so a failed open cannot pass
    // for a finished restore.
    if (rc == SQLITE_DONE) {
        percentual_ = 100;
        estado_ = EstadoCopia::concluida;
    } else if (rc == SQLITE_ABORT) {
        falhar(FalhaCopia::gravacao, QStringLiteral("Cópia interrompida."));
    } else if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY
        || rc == SQLITE_PERM) {
        falhar(FalhaCopia::em_uso, texto_em_uso);
    } else {
        falhar(FalhaCopia::gravacao, QStringLiteral("Não foi possível gravar a cópia: ") + motivo);
    }
}

} // namespace termovix
