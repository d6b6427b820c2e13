/*
 * Takes the database's write lock once and lets it go, to learn whether another connection holds
 * it, and words SQLite result codes in Portuguese. The two functions share no state. The first
 * answers ocupada for a held lock alone and pronta for other SQLite failures; the second supplies
 * the text Connector reports for its errors.
 */
#include "store/abertura_banco.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace termovix {

ProntidaoBanco preparar_banco(const QString& banco, int espera_ms)
{
    if (!QFileInfo(banco).isFile())
        return ProntidaoBanco::pronta;
    try {
        sqlite::Conexao conexao(banco, sqlite::Modo::LeituraEscrita, espera_ms);
        if (conexao.somente_leitura())
            return ProntidaoBanco::pronta;
        // The shared lock taken first plays a hot journal back; the write lock then
        // tells whether another program is in the middle of a transaction.
        conexao.executar(QStringLiteral("BEGIN IMMEDIATE"));
        conexao.executar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // Nothing was written, so the rollback just gives the write lock back.
        conexao.executar(QStringLiteral("ROLLBACK"));
    } catch (const sqlite::Erro& e) {
        // Other codes, such as SQLITE_NOTADB, fall through to pronta.
        if (e.codigo() == SQLITE_BUSY || e.codigo() == SQLITE_LOCKED)
            return ProntidaoBanco::ocupada;
    }
    return ProntidaoBanco::pronta;
}

QString explicar_erro_sqlite(const sqlite::Erro& erro)
{
    QString texto;
    switch (erro.codigo()) {
    case SQLITE_NOTADB:
        texto = QStringLiteral("o arquivo não é um banco de dados");
        break;
    case SQLITE_CORRUPT:
        texto = QStringLiteral("o arquivo do banco de dados está danificado");
        break;
    case SQLITE_READONLY:
        texto = QStringLiteral("o banco de dados não pode ser gravado");
        break;
    case SQLITE_CANTOPEN:
        texto = QStringLiteral("o arquivo do banco de dados não pode ser aberto");
        break;
    case SQLITE_IOERR:
        texto = QStringLiteral("erro de leitura ou gravação no disco");
        break;
    case SQLITE_FULL:
        texto = QStringLiteral("o disco está cheio");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        texto = QStringLiteral("acesso negado ao arquivo do banco de dados");
        break;
    case SQLITE_NOMEM:
        texto = QStringLiteral("memória insuficiente");
        break;
    default:
        // Codes without a wording here come back unchanged, which Connector::falhar detects by
        // comparing the texts.
        return erro.mensagem();
    }
    // The program's own busy wording goes back bare, even when its code matched a case above.
    if (erro.mensagem() == sqlite::banco_em_uso)
        return erro.mensagem();
    return texto + QStringLiteral(" (") + erro.mensagem() + QLatin1Char(')');
}

} // namespace termovix
