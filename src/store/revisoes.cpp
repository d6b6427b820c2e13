#include "store/revisoes.h"

#include "store/caminhos.h"
#include "store/diario_execucao.h"
#include "store/indices_consultas.h"
#include "store/tabelas_historico.h"
#include "store/trilha_esquema.h"
#include "store/verifica_integridade.h"

#include <QDir>
#include <QFileInfo>

namespace termovix::revisoes {

namespace {

// 1. The pending certificate issues (see sql_tabela_emissao_pendente).
void emissoes_pendentes(Contexto& c)
{
    c.conexao.executar(sql_tabela_emissao_pendente());
}

// 2. The calibration records: certificates issued, their points and the standards cited.
void registros_de_calibracao(Contexto& c)
{
    for (const QString& sql : sql_tabelas_historico())
        c.conexao.executar(sql);
}

// 3. The kind of a multicalibration definition; the older definitions are of sensors (0).
void tipo_de_multicalibracao(Contexto& c)
{
    add_column_if_not_exists(c.conexao, QStringLiteral("multicalibracoes"),
        QStringLiteral("tipo_multicalibracao"), QStringLiteral("INTEGER DEFAULT 0"));
}

// 4. The NTC and PTC thermistor ranges. A row of the same id that the laboratory
// already has is kept as it is, whatever it holds.
void faixas_de_termistores(Contexto& c)
{
    struct FaixaNova {
        int id;
        const char* nome;
        int id_unidade;
        const char* minimo;
        const char* maximo;
    };
    static const FaixaNova faixas[] = {
        { 799, "NTC °C", 1, "-200.00", "850.00" },
        { 800, "NTC °F", 20, "-328.00", "1562.00" },
        { 801, "PTC °C", 1, "-200.00", "850.00" },
        { 802, "PTC °F", 20, "-328.00", "1562.00" },
    };
    const QStringList colunas = { QStringLiteral("id"), QStringLiteral("nome"), QStringLiteral("id_tipo"),
        QStringLiteral("id_unidade"), QStringLiteral("minimo"), QStringLiteral("maximo") };
    for (const FaixaNova& f : faixas)
        add_line_if_not_exists(c.conexao, QStringLiteral("faixa"), QStringLiteral("id"), colunas, f.id,
            { f.id, QString::fromUtf8(f.nome), 2, f.id_unidade, QString::fromUtf8(f.minimo),
                QString::fromUtf8(f.maximo) },
            c.ao_erro);
}

// 5. The indexes of the statements and the full-text index of the instrument register.
void indices_das_consultas(Contexto& c)
{
    indices::criar(c.conexao);
}

// 6. Instruments assigned to a multicalibration that was deleted: SQLite gives its id
// to the next definition saved, which the instrument would then open in its place.
void associacoes_sem_multicalibracao(Contexto& c)
{
    c.conexao.executar(QStringLiteral("DELETE FROM multicalibracao_x_sensor WHERE id_padrao IS NULL "
                                      "OR id_padrao NOT IN (SELECT id FROM multicalibracoes)"));
}

// 7. The records tell the truth: a point's value that is not a number is recorded as
// nothing; the pressure certificates recorded until now (every point as nominal =
// reference = reading, error 0) are kept but marked not comparable; a certificate's
// file is found by its path relative to the certificate folder, so that a moved
// installation still finds it.
void registros_verdadeiros(Contexto& c)
{
    completar_tabelas_historico(
        [&c](const QString& sql, const QVariantList& valores) { return c.conexao.executar(sql, valores); });
    c.conexao.executar(QStringLiteral(
        "UPDATE certificado_emitido SET comparavel = 0 "
        "WHERE (id_instrumento IN (SELECT id FROM instrumento WHERE id_tipo IN (1, 5, 8)) "
        "  OR unidade IN (SELECT nome FROM unidade WHERE id BETWEEN 2 AND 15 OR id = 23)) "
        "AND NOT EXISTS (SELECT 1 FROM certificado_ponto p WHERE p.id_certificado = certificado_emitido.id "
        "  AND NOT (p.referencia = p.nominal AND p.leitura = p.nominal AND p.erro = 0))"));
    // A relative certificate folder is inside the data folder, the database's own.
    const QString banco
        = c.conexao.executar(QStringLiteral("PRAGMA database_list")).value(0).value(2).toString();
    const sqlite::Linhas pasta = c.conexao.executar(
        QStringLiteral("SELECT pasta FROM preferencias_certificado ORDER BY rowid DESC LIMIT 1"));
    if (banco.isEmpty() || pasta.isEmpty() || pasta.first().value(0).toString().isEmpty())
        return;
    const QString base
        = QDir::cleanPath(QFileInfo(banco).absoluteDir().absoluteFilePath(pasta.first().value(0).toString()));
    for (const sqlite::Linha& r : c.conexao.executar(
             QStringLiteral("SELECT id, arquivo FROM certificado_emitido WHERE arquivo_relativo IS NULL"))) {
        const QString relativo = caminho_relativo(base, r.value(1).toString());
        if (!relativo.isEmpty())
            c.conexao.executar(
                QStringLiteral("UPDATE certificado_emitido SET arquivo_relativo = ? WHERE id = ?"),
                { relativo, r.value(0) });
    }
}

// 8. The journal of the runs: what a calibration measured, kept as it is measured.
void diario_das_execucoes(Contexto& c)
{
    for (const QString& sql : diario::sql_tabelas_diario())
        c.conexao.executar(sql);
}

// 9. The audit trail: its table, the triggers of every audited table, and the row
// that opens the trail of a database that had none.
void trilha_de_auditoria(Contexto& c)
{
    trilha::instalar(c.conexao);
}

// 10. A certificate names its instrument after the instrument is deleted: the record
// keeps the identification, taken for the records already there from the instruments
// that still exist. That filling is the upgrade's, not a user's change, so it runs
// before the triggers know the column and leaves no row in the trail; from then on
// the triggers carry it like every other column.
void identificacao_nos_registros(Contexto& c)
{
    completar_identificacao_registros(
        [&c](const QString& sql, const QVariantList& valores) { return c.conexao.executar(sql, valores); });
    c.conexao.executar(QStringLiteral(
        "UPDATE certificado_emitido SET identificacao = "
        "(SELECT i.identificacao FROM instrumento i WHERE i.id = certificado_emitido.id_instrumento) "
        "WHERE identificacao IS NULL AND id_instrumento IN (SELECT id FROM instrumento)"));
    trilha::refazer_gatilhos(c.conexao);
}

// 11. The trail window's "Tabela" and "Ação" filters each lead an index in moment
// order: a table or an action seldom written is otherwise sought through the whole
// trail.
void indices_da_trilha(Contexto& c)
{
    c.conexao.executar(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS trilha_auditoria_tabela ON trilha_auditoria (tabela, momento)"));
    c.conexao.executar(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS trilha_auditoria_acao ON trilha_auditoria (acao, momento)"));
}

} // namespace

const std::vector<Revisao>& todas()
{
    // Append only: the position of a revision is its number in every database.
    static const std::vector<Revisao> lista = {
        { "emissões de certificado pendentes", &emissoes_pendentes },
        { "registros de calibração", &registros_de_calibracao },
        { "tipo da multicalibração", &tipo_de_multicalibracao },
        { "faixas NTC e PTC", &faixas_de_termistores },
        { "índices das consultas e busca no cadastro de instrumentos", &indices_das_consultas },
        { "associações a multicalibrações excluídas", &associacoes_sem_multicalibracao },
        { "registros de pressão, valores ausentes e arquivos relativos", &registros_verdadeiros },
        { "diário das execuções", &diario_das_execucoes },
        { "trilha de auditoria", &trilha_de_auditoria },
        { "identificação do instrumento nos registros de calibração", &identificacao_nos_registros },
        { "índices da trilha por tabela e por ação", &indices_da_trilha },
    };
    return lista;
}

int atual()
{
    return int(todas().size());
}

int do_banco(sqlite::Conexao& conexao)
{
    return conexao.executar(QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt();
}

std::optional<QString> problema_revisao(const QString& banco, int revisao)
{
    if (revisao <= atual())
        return std::nullopt;
    return QStringLiteral("O banco de dados %1 foi gravado por uma versão mais nova do programa: "
                          "ele está na revisão %2 do esquema, e esta versão do programa (%3) conhece "
                          "até a revisão %4. Instale a versão mais nova do programa.")
        .arg(banco)
        .arg(revisao)
        .arg(versao)
        .arg(atual());
}

void atualizar(const QString& banco, const AoErroBanco& ao_erro)
{
    sqlite::Conexao conexao(banco);
    const auto recusar_se_mais_nova = [&] {
        if (const auto problema = problema_revisao(banco, do_banco(conexao)))
            throw sqlite::Erro(problema->toStdString());
    };
    recusar_se_mais_nova();
    const std::vector<Revisao>& lista = todas();
    for (int numero = do_banco(conexao) + 1; numero <= int(lista.size()); ++numero) {
        conexao.executar(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            // Read again under the write lock: another instance of the program starting
            // at the same time may have applied it meanwhile.
            if (do_banco(conexao) < numero) {
                Contexto contexto { conexao, ao_erro };
                lista[size_t(numero - 1)].aplicar(contexto);
                conexao.executar(QStringLiteral("PRAGMA user_version = %1").arg(numero));
            }
            conexao.executar(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                conexao.executar(QStringLiteral("ROLLBACK"));
            } catch (const sqlite::Erro&) {
                // SQLite has already rolled back by itself (a full disk, an I/O error).
            }
            throw;
        }
    }
    recusar_se_mais_nova();
}

} // namespace termovix::revisoes
