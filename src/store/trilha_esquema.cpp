/*
 * Builds the audit trail's table and the triggers that feed it. tabelas_auditadas describes the
 * audited tables with SQL expressions over a placeholder row X; gatilhos_da_tabela joins them with
 * the columns read from the live schema into triggers that call the SQL function named by
 * funcao_registrar. Writing to an audited table therefore needs a connection on which that
 * function is registered. instalar creates the trail before the triggers, because two of them
 * guard the trail itself. Events that are no row change go through registrar_evento to the same
 * function.
 */
#include "store/trilha_esquema.h"

#include "store/revisoes.h"
#include "store/trilha_funcoes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace termovix::trilha {

namespace {

// Column names reach the trigger text from the database's own schema; anything that
// is not a plain identifier is refused rather than quoted.
QString coluna_citada(const QString& nome)
{
    // "id_padrao" passes; "1a" or a name with a space or an accent throws, which stops the
    // building of all the triggers, not just those of its table.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(nome).hasMatch())
        throw sqlite::Erro("invalid column name in an audited table");
    // The quotes are still needed for names that are SQL keywords, such as the column desc of
    // padrao_x_instrumento.
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// A composite key: the columns' values joined by "/", an absent value left empty.
QString chave_composta(const QStringList& colunas)
{
    QStringList partes;
    // In SQL, joining anything with NULL gives NULL, so without ifnull one absent part would lose
    // the whole key. For id_pad 7 with a null nome_esp the key is "7/".
    for (const QString& c : colunas)
        partes << QStringLiteral("ifnull(X.%1, '')").arg(coluna_citada(c));
    return partes.join(QStringLiteral(" || '/' || "));
}

QString id(const QString& coluna)
{
    return QStringLiteral("X.%1").arg(coluna_citada(coluna));
}

QString instrumento_do_certificado()
{
    // Points and cited standards hold only their certificate's id, so the instrument is looked up
    // when the trigger fires. If the certificate's row is already gone by then, the result is
    // NULL.
    return QStringLiteral("(SELECT id_instrumento FROM certificado_emitido WHERE id = X.id_certificado)");
}

QStringList colunas(sqlite::Conexao& conexao, const QString& tabela)
{
    QStringList r;
    // A table that does not exist gives an empty list, which gatilhos_esperados takes as the sign
    // to skip it.
    for (const sqlite::Linha& l :
        conexao.executar(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { tabela }))
        r << l.value(0).toString();
    return r;
}

QString literal(const QString& texto)
{
    // A trigger's text cannot hold bound parameters, so values are written into it as SQL literals
    // with each quote doubled: d'água becomes 'd''água'.
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

const QString erro_guarda = QStringLiteral("A trilha de auditoria não pode ser alterada nem excluída");

// ABORT undoes the statement that tried to change or delete a row and raises erro_guarda as its
// error. Inserts are not guarded, since the trail grows by them.
QList<Gatilho> guardas()
{
    return {
        { QStringLiteral("trilha_auditoria_sem_alteracao"),
            QStringLiteral("CREATE TRIGGER trilha_auditoria_sem_alteracao BEFORE UPDATE ON trilha_auditoria "
                           "BEGIN SELECT RAISE(ABORT, %1); END")
                .arg(literal(erro_guarda)) },
        { QStringLiteral("trilha_auditoria_sem_exclusao"),
            QStringLiteral("CREATE TRIGGER trilha_auditoria_sem_exclusao BEFORE DELETE ON trilha_auditoria "
                           "BEGIN SELECT RAISE(ABORT, %1); END")
                .arg(literal(erro_guarda)) },
    };
}

// The three triggers of one table. The row is named X in the expressions above; here
// it becomes NEW or OLD.
QList<Gatilho> gatilhos_da_tabela(const TabelaAuditada& t, const QStringList& cols)
{
    // expr is taken by value because replace edits it in place. Every "X." is replaced, also
    // inside a subquery, so X."id" becomes NEW."id"; an expression in tabelas_auditadas must not
    // contain "X." with another meaning.
    auto sobre = [](QString expr, const char* linha) {
        return expr.replace(QStringLiteral("X."), QString::fromLatin1(linha) + QLatin1Char('.'));
    };
    auto chamada = [&](const QString& acao, const char* linha, const QString& valores) {
        // The five leading arguments are the table, the action, the row's key, the record's table
        // and the record's id, the same order that registrar_evento follows. Passing all the texts
        // to one arg call keeps a percent sign inside one of them from being taken as a marker.
        return QStringLiteral("SELECT %1(%2, %3, %4, %5, %6%7);")
            .arg(QString::fromLatin1(funcao_registrar), literal(t.tabela), literal(acao),
                sobre(t.chave, linha), literal(t.registro_tabela), sobre(t.registro_id, linha), valores);
    };
    // Inserts and deletes pass a name and a value for each column, updates a name, the old value
    // and the new one. Each piece starts with a comma because it follows the fifth argument
    // directly. SQLite limits the arguments of a function, and updates use the most: 20 columns
    // make 5 + 3 * 20 = 65.
    QString novos, antigos, pares;
    for (const QString& c : cols) {
        const QString q = coluna_citada(c);
        novos += QStringLiteral(", %1, NEW.%2").arg(literal(c), q);
        antigos += QStringLiteral(", %1, OLD.%2").arg(literal(c), q);
        pares += QStringLiteral(", %1, OLD.%2, NEW.%2").arg(literal(c), q);
    }
    const QString base = QStringLiteral("trilha_") + t.tabela;
    auto gatilho = [&](const QString& sufixo, const char* evento, const QString& corpo) {
        const QString nome = base + sufixo;
        return Gatilho { nome,
            QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN %4 END")
                .arg(nome, QString::fromLatin1(evento), t.tabela, corpo) };
    };
    // AFTER triggers see the row as stored, with the id SQLite gave it. An update is filed under
    // the new key; if the key itself changed, its old value is still among the pairs. A deleted
    // row exists only as OLD.
    return {
        gatilho(QStringLiteral("_inclusao"), "INSERT", chamada(inclusao, "NEW", novos)),
        gatilho(QStringLiteral("_alteracao"), "UPDATE", chamada(alteracao, "NEW", pares)),
        gatilho(QStringLiteral("_exclusao"), "DELETE", chamada(exclusao, "OLD", antigos)),
    };
}

} // namespace

const QList<TabelaAuditada>& tabelas_auditadas()
{
    const QString instrumento = QStringLiteral("instrumento");
    const QString padrao = QStringLiteral("padrao_instrumentos");
    const QString usuario = QStringLiteral("usuario");
    const QString multical = QStringLiteral("multicalibracoes");
    const QString faixa = QStringLiteral("faixa");
    const QString tipo = QStringLiteral("tipo");
    const QString faixa_cal = QStringLiteral("faixa_pad_cal_sg");
    const QString x_id = id(QStringLiteral("id"));
    // Each entry gives the table, the key of its row, and the table and id of the record the row
    // belongs to. Dependent rows are filed under their parent: a change in ponto carries its own
    // id as key but id_instrumento as record, so one search by instrument finds it.
    // preferencias_certificado is keyed by SQLite's rowid. A table that is not listed gets no
    // triggers.
    static const QList<TabelaAuditada> tabelas = {
        { usuario, x_id, usuario, x_id },
        { QStringLiteral("acesso"), id(QStringLiteral("id_usuario")), usuario,
            id(QStringLiteral("id_usuario")) },
        { QStringLiteral("cliente"), x_id, QStringLiteral("cliente"), x_id },
        { QStringLiteral("unidade"), x_id, QStringLiteral("unidade"), x_id },
        { faixa, x_id, faixa, x_id },
        { QStringLiteral("codigo_a"), id(QStringLiteral("id_faixa")), faixa, id(QStringLiteral("id_faixa")) },
        { tipo, x_id, tipo, x_id },
        { QStringLiteral("textos"), id(QStringLiteral("id_tipo")), tipo, id(QStringLiteral("id_tipo")) },
        { instrumento, x_id, instrumento, x_id },
        { QStringLiteral("ponto"), x_id, instrumento, id(QStringLiteral("id_instrumento")) },
        { QStringLiteral("padrao_x_instrumento"),
            chave_composta(
                { QStringLiteral("id_padrao"), QStringLiteral("id_instrumento"), QStringLiteral("desc") }),
            instrumento, id(QStringLiteral("id_instrumento")) },
        { QStringLiteral("multicalibracao_x_sensor"),
            chave_composta({ QStringLiteral("id_padrao"), QStringLiteral("id_sensor") }), instrumento,
            id(QStringLiteral("id_sensor")) },
        { padrao, x_id, padrao, x_id },
        { QStringLiteral("rastreabilidade"),
            chave_composta({ QStringLiteral("id_pad"), QStringLiteral("nome_esp") }), padrao,
            id(QStringLiteral("id_pad")) },
        { multical, x_id, multical, x_id },
        { QStringLiteral("multicalibracoes_pontos"),
            chave_composta({ QStringLiteral("id_multicalibracoes"), QStringLiteral("ordem") }), multical,
            id(QStringLiteral("id_multicalibracoes")) },
        { QStringLiteral("multicalibracoes_sensores"),
            chave_composta({ QStringLiteral("multicalibracoes_id"), QStringLiteral("canal") }), multical,
            id(QStringLiteral("multicalibracoes_id")) },
        { QStringLiteral("preferencias_certificado"), QStringLiteral("X.rowid"),
            QStringLiteral("preferencias_certificado"), QStringLiteral("X.rowid") },
        { faixa_cal, x_id, faixa_cal, x_id },
        { QStringLiteral("ponto_pad_cal_sg"), x_id, faixa_cal, id(QStringLiteral("id_faixa_pad_cal_sg")) },
        { QStringLiteral("certificado_emitido"), x_id, instrumento, id(QStringLiteral("id_instrumento")) },
        { QStringLiteral("certificado_ponto"),
            chave_composta({ QStringLiteral("id_certificado"), QStringLiteral("ordem") }), instrumento,
            instrumento_do_certificado() },
        { QStringLiteral("certificado_padrao"),
            chave_composta({ QStringLiteral("id_certificado"), QStringLiteral("ordem") }), instrumento,
            instrumento_do_certificado() },
    };
    return tabelas;
}

QList<Gatilho> gatilhos_esperados(sqlite::Conexao& conexao)
{
    QList<Gatilho> r = guardas();
    for (const TabelaAuditada& t : tabelas_auditadas()) {
        // The columns are read at this moment and written by name into the triggers. A revision
        // that adds a column to an audited table must be followed by refazer_gatilhos, or the
        // trail will not show that column.
        const QStringList cols = colunas(conexao, t.tabela);
        if (!cols.isEmpty())
            r += gatilhos_da_tabela(t, cols);
    }
    return r;
}

void refazer_gatilhos(sqlite::Conexao& conexao)
{
    // Each trigger is dropped and created again, since CREATE TRIGGER IF NOT EXISTS would keep an
    // old text with an old list of columns. Between the two statements the table has no such
    // trigger, so this belongs inside a transaction.
    for (const Gatilho& g : gatilhos_esperados(conexao)) {
        conexao.executar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(g.nome));
        conexao.executar(g.sql);
    }
}

void instalar(sqlite::Conexao& conexao)
{
    // id follows the previous row's id, and AUTOINCREMENT keeps the highest id ever
    // written in sqlite_sequence: rows cut from the end of the trail are missed.
    // registro_id is text, so that the sealed text and the stored one are the same.
    const QStringList sql = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS trilha_auditoria ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "momento TEXT NOT NULL, "
                       "fuso INTEGER NOT NULL, "
                       "usuario TEXT, "
                       "estacao TEXT, "
                       "tabela TEXT, "
                       "chave TEXT, "
                       "registro_tabela TEXT, "
                       "registro_id TEXT, "
                       "acao TEXT NOT NULL, "
                       "antes TEXT, "
                       "depois TEXT, "
                       "selo TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS trilha_auditoria_momento ON trilha_auditoria (momento)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS trilha_auditoria_usuario ON trilha_auditoria (usuario, momento)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS trilha_auditoria_registro "
                       "ON trilha_auditoria (registro_tabela, registro_id, momento)"),
    };
    for (const QString& s : sql)
        conexao.executar(s);
    // The guards are triggers on trilha_auditoria, so they can be created only once the table
    // exists.
    refazer_gatilhos(conexao);
    // The opening entry goes only into an empty trail, so running instalar again does not add a
    // second one.
    if (conexao.executar(QStringLiteral("SELECT 1 FROM trilha_auditoria LIMIT 1")).isEmpty())
        registrar_evento(conexao, inicio_trilha, QString(),
            { { QStringLiteral("mensagem"),
                QStringLiteral("Trilha de auditoria iniciada na atualização do banco de dados") } });
}

void registrar_evento(sqlite::Conexao& conexao, const QString& acao, const QString& chave,
    const QList<QPair<QString, QString>>& valores)
{
    QString marcas;
    // The table and the record stay NULL, because an event concerns no audited row. An empty key
    // is passed as an empty QVariant: as a QString it would be bound as empty text, not as NULL.
    QVariantList args
        = { QVariant(), acao, chave.isEmpty() ? QVariant() : QVariant(chave), QVariant(), QVariant() };
    for (const auto& [nome, valor] : valores) {
        // One pair of marks for each name and value: two values make 5 + 4 = 9 parameters, matched
        // by 9 entries in args.
        marcas += QStringLiteral(", ?, ?");
        args << nome << valor;
    }
    // The SELECT is run for what the function does; the row it returns is dropped.
    conexao.executar(
        QStringLiteral("SELECT %1(?, ?, ?, ?, ?%2)").arg(QString::fromLatin1(funcao_registrar), marcas),
        args);
}

void registrar_restauracao(const QString& banco, const QString& arquivo_backup, const QString& sha256)
{
    // A restored backup may come from an older program and lack the trail, so it is upgraded
    // before the event is written. If the upgrade throws, as it does for a database from a newer
    // program, no event is recorded.
    revisoes::atualizar(banco, {});
    sqlite::Conexao conexao(banco);
    // The key is just the backup's file name; the path as given is kept among the values.
    registrar_evento(conexao, restauracao, QFileInfo(arquivo_backup).fileName(),
        { { QStringLiteral("arquivo"), arquivo_backup }, { QStringLiteral("sha256"), sha256 } });
}

} // namespace termovix::trilha
