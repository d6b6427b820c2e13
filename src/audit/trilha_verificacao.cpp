/*
 * Walks the audit table in id order, recomputing each seal from the previous seal and the row's
 * twelve fields until a row fails. verificar carries the running seal and the next expected id
 * from row to row, then compares the last id with the highest one SQLite remembers, and the stored
 * triggers with those the program expects. The chain, that highest id and the triggers are read
 * inside one transaction on a read-only connection, so they describe the same state. The findings
 * gather in a Verificacao, which texto_verificacao turns into the user's message.
 */
#include "audit/trilha_verificacao.h"

#include "store/sqlite_conexao.h"
#include "store/trilha_esquema.h"
#include "store/trilha_funcoes.h"

#include <QMap>

namespace termovix::trilha {

namespace {

// A stored field as it was sealed; numbers are written into guardado, which the view
// then shows.
std::optional<QByteArrayView> campo(const sqlite::Celulas& c, int i, QByteArray& guardado)
{
    // The view returned for a number points into guardado, so guardado must outlive it. A null
    // gives nullopt, which keeps it distinct from an empty text.
    switch (c.tipo(i)) {
    case sqlite::TipoCelula::nulo:
        return std::nullopt;
    case sqlite::TipoCelula::inteiro:
        guardado = QByteArray::number(c.inteiro(i));
        return QByteArrayView(guardado);
    case sqlite::TipoCelula::real:
        guardado = c.valor(i).toString().toUtf8();
        return QByteArrayView(guardado);
    default:
        return c.bytes(i);
    }
}

// Matches triggers by name and then by their exact SQL text, so even a changed space counts as
// altered.
void verificar_gatilhos(sqlite::Conexao& conexao, Verificacao& v)
{
    QMap<QString, QString> existentes;
    for (const sqlite::Linha& l :
        conexao.executar(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger'")))
        existentes.insert(l.value(0).toString(), l.value(1).toString());
    for (const Gatilho& g : gatilhos_esperados(conexao)) {
        const auto it = existentes.constFind(g.nome);
        if (it == existentes.cend())
            v.gatilhos_ausentes << g.nome;
        else if (*it != g.sql)
            v.gatilhos_alterados << g.nome;
    }
}

} // namespace

Verificacao verificar(const QString& banco, const std::function<bool(qint64)>& andamento)
{
    Verificacao v;
    sqlite::Conexao conexao(banco, sqlite::Modo::SomenteLeitura);
    // Without this test the read below would throw on a database that lacks the table, instead of
    // giving the user a plain answer.
    if (conexao
            .executar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                { QString::fromLatin1(tabela_trilha) })
            .isEmpty()) {
        v.motivo = QStringLiteral("O banco de dados não tem trilha de auditoria.");
        return v;
    }
    // One read transaction: rows written meanwhile by another window wait for the next run.
    conexao.executar(QStringLiteral("BEGIN"));
    QByteArray anterior = selo_inicial();
    qint64 esperado = 1;
    bool parar = false;
    conexao.percorrer(
        QStringLiteral("SELECT id, momento, fuso, usuario, estacao, tabela, chave, registro_tabela, "
                       "registro_id, acao, antes, depois, selo FROM trilha_auditoria ORDER BY id"),
        {}, [&](const sqlite::Celulas& c) {
            // The callback has no return value to end the walk with, so the remaining rows are
            // passed over here; this also keeps the first violation from being overwritten.
            if (parar || v.primeiro_violado)
                return;
            const qint64 id = c.inteiro(0);
            // Ids must run 1, 2, 3 without a gap. With rows 1, 2 and 4 left, row 4 meets an
            // expected 3 and is the one named.
            if (id != esperado) {
                v.primeiro_violado = id;
                v.motivo = QStringLiteral("faltam registros antes do registro %1").arg(id);
                return;
            }
            // One slot per field keeps the text of the numbers alive until selo has read the views
            // in campos.
            std::array<QByteArray, 12> guardados;
            CamposSelo campos;
            for (int i = 0; i < 12; ++i)
                campos[std::size_t(i)] = campo(c, i, guardados[std::size_t(i)]);
            // Copied, because it becomes anterior and must outlive the current row.
            const QByteArray gravado = c.bytes(12).toByteArray();
            if (selo(anterior, campos) != gravado) {
                v.primeiro_violado = id;
                v.motivo = QStringLiteral("o registro %1 não confere com o seu selo").arg(id);
                return;
            }
            anterior = gravado;
            ++esperado;
            ++v.registros;
            // With 25000 rows andamento is called at 10000 and at 20000; a trail under 10000 rows
            // never calls it.
            if (andamento && v.registros % 10000 == 0 && !andamento(v.registros))
                parar = true;
        });
    if (!v.primeiro_violado && !parar) {
        v.ultimo_selo = anterior;
        const sqlite::Linhas seq
            = conexao.executar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                { QString::fromLatin1(tabela_trilha) });
        const qint64 maior = seq.isEmpty() ? 0 : seq.first().value(0).toLongLong();
        // Rows cut from the end leave no gap, but the sequence still remembers them: if the rows
        // end at 97 and seq is 100, esperado is 98, 100 > 97 holds, and 98 to 100 are reported as
        // deleted.
        if (maior > esperado - 1) {
            v.primeiro_violado = esperado;
            v.motivo = QStringLiteral("foram excluídos os registros de %1 a %2").arg(esperado).arg(maior);
        }
    }
    if (parar)
        v.motivo = QStringLiteral("A verificação foi interrompida.");
    verificar_gatilhos(conexao, v);
    conexao.executar(QStringLiteral("COMMIT"));
    return v;
}

QString texto_verificacao(const Verificacao& v)
{
    QStringList partes;
    // A reason without a row number means the chain was not followed to its end (no table, or
    // stopped), so it is the whole answer.
    if (!v.motivo.isEmpty() && !v.primeiro_violado)
        return v.motivo;
    if (v.primeiro_violado)
        partes << QStringLiteral("A trilha de auditoria foi violada: %1.").arg(v.motivo)
               << QStringLiteral("Primeiro registro violado: %1.").arg(*v.primeiro_violado);
    if (!v.gatilhos_ausentes.isEmpty())
        partes << QStringLiteral("Gatilhos de auditoria ausentes: %1.")
                      .arg(v.gatilhos_ausentes.join(QStringLiteral(", ")));
    if (!v.gatilhos_alterados.isEmpty())
        partes << QStringLiteral("Gatilhos de auditoria alterados: %1.")
                      .arg(v.gatilhos_alterados.join(QStringLiteral(", ")));
    if (partes.isEmpty())
        partes << QStringLiteral("A trilha de auditoria está íntegra: %1 registro(s) verificado(s).")
                      .arg(v.registros)
               << QStringLiteral("Selo do último registro: %1").arg(QString::fromLatin1(v.ultimo_selo));
    return partes.join(QLatin1Char('\n'));
}

} // namespace termovix::trilha
