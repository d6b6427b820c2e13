// Prints the medians of opening an instrument's history (its certificates with the
// file check, and the drift series) and of listing a standard's certificates over a
// year, over 200 000 certificates with 2 000 000 points, and the plans of their
// statements.
//
//   bench_historico [certificates] [runs]
#include "records/historico_consultas.h"
#include "records/rastreabilidade_reversa.h"
#include "store/trilha_funcoes.h"
#include "store/verifica_integridade.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace termovix;

namespace {

// Fills a temporary copy of the shipped database with synthetic certificates, then measures two
// lookups twice: through the program's own functions on a Connector, and through SQL stepped
// directly in SQLite as the floor to compare with. povoar must commit and close before the
// Connector opens, because the timed queries run on its rows. Both measurements of a lookup use
// the same keys and period, so their medians can be divided. One timer serves the successive
// stages and is restarted before each run. The query plans come last, outside the timings.
constexpr int pontos_por_certificado = 10;
// Also sets how many instruments exist: 200 000 certificates give 20 000 instruments with 10
// certificates each.
constexpr int certificados_por_instrumento = 10;
constexpr qlonglong padrao_mais_usado = 1;

void executar(sqlite3* db, const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", erro);
        std::exit(1);
    }
}

sqlite3_stmt* preparar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    return st;
}

// Accepts SQLITE_DONE alone, so it suits statements that return no rows. The reset lets the
// prepared statement run again but keeps its bindings: a parameter not bound again would repeat
// the previous row's value.
void passo(sqlite3* db, sqlite3_stmt* st)
{
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_reset(st);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so callers can pass a toUtf8()
// temporary that is gone before the statement is stepped. The index i counts from 1.
void texto(sqlite3_stmt* st, int i, const QByteArray& t)
{
    sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// A decade of issues spread evenly in time; a third cite the laboratory's main
// calibrator, the others one of 40 further standards, half of them a furnace too.
void povoar(const QString& caminho, int certificados)
{
    sqlite3* db = nullptr;
    sqlite3_open(caminho.toUtf8().constData(), &db);
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
    // Set before BEGIN, because SQLite cannot enter or leave WAL mode inside a transaction.
    executar(db, "PRAGMA journal_mode = WAL");
    // One transaction holds the whole load; without it each insert would commit on its own, over
    // two million times at the default size.
    executar(db, "BEGIN");
    // At least one instrument, so that c % instrumentos below does not divide by zero when fewer
    // than 10 certificates are asked for.
    const int instrumentos = std::max(1, certificados / certificados_por_instrumento);
    sqlite3_stmt* inst
        = preparar(db, "INSERT INTO instrumento (identificacao, id_tipo, id_cliente) VALUES (?, 2, ?)");
    for (int i = 0; i < instrumentos; ++i) {
        texto(inst, 1, QStringLiteral("TAG-%1").arg(i).toUtf8());
        sqlite3_bind_int(inst, 2, 1 + i % 200);
        passo(db, inst);
    }
    sqlite3_finalize(inst);
    sqlite3_stmt* cert = preparar(db,
        "INSERT INTO certificado_emitido (numero, id_instrumento, emitido_em, usuario, unidade, arquivo, "
        "sha256, "
        "tipo_calibracao, nominais) VALUES (?, ?, ?, 'ana', '°C', ?, ?, 1, ?)");
    sqlite3_stmt* ponto = preparar(db,
        "INSERT INTO certificado_ponto (id_certificado, ordem, nominal, referencia, leitura, erro, "
        "incerteza, "
        "corrente, casas) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, 1)");
    sqlite3_stmt* padrao = preparar(db,
        "INSERT INTO certificado_padrao (id_certificado, ordem, id_padrao, emitido_em, codigo_parte, "
        "identificacao, "
        "rastreabilidade, num_cert, validade) VALUES (?, ?, ?, ?, 'KESTRO', ?, 'Laboratório Alfa - "
        "RBC/Cgcre', "
        "'RBC-1234/24', '10/01/2026')");
    const QDateTime inicio(QDate(2016, 1, 1), QTime(8, 0));
    // Seconds between issues, rounded down: 315 360 000 / 200 000 gives 1576, about 26 minutes.
    // The last certificate then falls in late December 2025, so the year 2024 that main queries is
    // fully covered.
    const qint64 intervalo = qint64(10) * 365 * 86400 / certificados;
    const QByteArray sha(64, 'a');
    QStringList textos_nominais;
    for (int p = 0; p < pontos_por_certificado; ++p)
        textos_nominais << QStringLiteral("%1,0").arg(p * 50);
    // Nominals joined as text with a decimal comma: "0,0; 50,0; ... 450,0". They match the p *
    // 50.0 bound for the points below.
    const QByteArray nominais = textos_nominais.join(QStringLiteral("; ")).toUtf8();
    for (int c = 0; c < certificados; ++c) {
        // Points and citations refer to the certificate by this computed id rather than one read
        // back after the insert, so they rely on the table numbering its rows from 1. The
        // instrument ids bound below rely on the same.
        const qint64 id = c + 1;
        const QByteArray quando = inicio.addSecs(intervalo * c).toString(Qt::ISODate).toUtf8();
        texto(cert, 1, QStringLiteral("LAB-%1").arg(id).toUtf8());
        // Consecutive issues belong to different instruments, as in a real laboratory.
        sqlite3_bind_int(cert, 2, 1 + c % instrumentos);
        texto(cert, 3, quando);
        texto(cert, 4, QStringLiteral("/certificados/TAG/%1.pdf").arg(id).toUtf8());
        texto(cert, 5, sha);
        texto(cert, 6, nominais);
        passo(db, cert);
        for (int p = 0; p < pontos_por_certificado; ++p) {
            sqlite3_bind_int64(ponto, 1, id);
            sqlite3_bind_int(ponto, 2, p);
            sqlite3_bind_double(ponto, 3, p * 50.0);
            sqlite3_bind_double(ponto, 4, p * 50.0);
            // A repeatable error from -0.10 to 0.10 in steps of 0.01. For c = 1 and p = 2: (7 +
            // 26) % 21 = 12, less 10 is 2, so 0.02.
            const double erro = ((c * 7 + p * 13) % 21 - 10) / 100.0;
            sqlite3_bind_double(ponto, 5, p * 50.0 + erro);
            sqlite3_bind_double(ponto, 6, erro);
            sqlite3_bind_double(ponto, 7, 0.2 + p / 100.0);
            passo(db, ponto);
        }
        // The main citation is standard 1 or one from 2 to 41; even c add one from 100 to 104. The
        // ranges don't overlap, so a certificate cannot cite a standard twice. For c = 6 the list
        // is 1 and 101; for c = 7 it is just 9.
        QList<qlonglong> usados { c % 3 == 0 ? padrao_mais_usado : 2 + c % 40 };
        if (c % 2 == 0)
            usados << 100 + c % 5;
        for (int k = 0; k < usados.size(); ++k) {
            sqlite3_bind_int64(padrao, 1, id);
            sqlite3_bind_int(padrao, 2, k);
            sqlite3_bind_int64(padrao, 3, usados[k]);
            // The certificate's own issue time, repeated in the citation row so that standard and
            // date sit together there. Both rows must carry the same text.
            texto(padrao, 4, quando);
            texto(padrao, 5, QStringLiteral("PAD-%1").arg(usados[k]).toUtf8());
            passo(db, padrao);
        }
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so the
    // three go first.
    sqlite3_finalize(cert);
    sqlite3_finalize(ponto);
    sqlite3_finalize(padrao);
    executar(db, "COMMIT");
    // Gathers statistics on the filled tables. The query planner uses them, so both the timings
    // and the printed plans depend on this step.
    executar(db, "ANALYZE");
    // Leaving WAL moves the logged pages into the database file, so later connections start from a
    // single file in rollback-journal mode.
    executar(db, "PRAGMA journal_mode = DELETE");
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
}

// Prints how SQLite would carry out the statement, without running it. Integers are bound as
// 64-bit values and other values as text, in the order of the ? marks. Column 1 of a plan row is
// its parent and column 3 its description; a row with a parent is indented two spaces, however
// deep it lies.
void plano(const QString& caminho, const char* titulo, const QString& sql, const QVariantList& valores)
{
    sqlite3* db = nullptr;
    sqlite3_open(caminho.toUtf8().constData(), &db);
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
    sqlite3_stmt* st = preparar(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData());
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i].typeId() == QMetaType::LongLong || valores[i].typeId() == QMetaType::Int)
            sqlite3_bind_int64(st, i + 1, valores[i].toLongLong());
        else
            texto(st, i + 1, valores[i].toString().toUtf8());
    std::printf("\nplano de %s:\n", titulo);
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("  %*s%s\n", 2 * (sqlite3_column_int(st, 1) != 0), "",
            reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty. With 31 runs it
// returns the 16th smallest; an even count gives the upper of the two middle values.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The floor of a path: its statements stepped through SQLite alone on one open
// connection, every column read as text.
qint64 passar(sqlite3* db, const QString& sql, const QVariantList& valores)
{
    // Prepared anew on each call, so the floor includes compiling the SQL as well as stepping it.
    sqlite3_stmt* st = preparar(db, sql.toUtf8().constData());
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i].typeId() == QMetaType::LongLong || valores[i].typeId() == QMetaType::Int)
            sqlite3_bind_int64(st, i + 1, valores[i].toLongLong());
        else
            texto(st, i + 1, valores[i].toString().toUtf8());
    qint64 linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_text(st, c);
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int certificados = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int execucoes = argc > 2 ? std::atoi(argv[2]) : 31;

    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("CalibracaoDB.db"));
    QFile::copy(QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO "/CalibracaoDB.db"), banco);
    // QFile::copy carries the source's permissions over, so a read-only shipped file would give a
    // copy that povoar could not write to.
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    verifica_integridade(banco, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    QElapsedTimer relogio;
    relogio.start();
    povoar(banco, certificados);
    std::printf("%d certificados, %d pontos gravados em %.1f s\n", certificados,
        certificados * pontos_por_certificado, relogio.elapsed() / 1000.0);

    Connector conector(banco, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    const int instrumentos = std::max(1, certificados / certificados_por_instrumento);
    std::vector<double> historicos;
    int linhas_historico = 0;
    for (int i = 0; i < execucoes; ++i) {
        // Steps through the instruments with a stride of 7919 so that successive runs land far
        // apart: ids 1, 7920, 15839, 3758 with 20 000 instruments. At the default sizes the 31 ids
        // are distinct.
        const qlonglong instrumento = 1 + (qlonglong(i) * 7919) % instrumentos;
        relogio.restart();
        const historico::HistoricoInstrumento h = historico::historico_do_instrumento(conector, instrumento);
        const QList<historico::CertificadoHistorico>& lista = h.certificados;
        // Read while h is still alive, so releasing the result is not counted.
        historicos.push_back(relogio.nsecsElapsed() / 1e6);
        linhas_historico = int(lista.size());
    }
    std::vector<double> pisos_historico;
    {
        for (int i = 0; i < execucoes; ++i) {
            // The same sequence of ids as in the loop above; changing one without the other would
            // compare different histories.
            const qlonglong instrumento = 1 + (qlonglong(i) * 7919) % instrumentos;
            relogio.restart();
            // A connection of its own, as the window's: nothing cached from the run before.
            sqlite3* db = nullptr;
            sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            passar(db, historico::sql_historico(), { instrumento });
            passar(db, QStringLiteral("SELECT tolerancia FROM ponto WHERE id_instrumento = ? ORDER BY id"),
                { instrumento });
            passar(db, historico::sql_deriva(), { instrumento });
            // Opening and closing the connection both fall inside the measured time.
            sqlite3_close(db);
            pisos_historico.push_back(relogio.nsecsElapsed() / 1e6);
        }
    }
    std::printf(
        "histórico de um instrumento (%d certificados e o gráfico): "
        "mediana %.2f ms (piso: as três consultas pelo SQLite numa conexão, %.2f ms; %.2fx, limite 1,5x)\n",
        linhas_historico, mediana(historicos), mediana(pisos_historico),
        mediana(historicos) / mediana(pisos_historico));

    // Both days belong to the period. The floor and the plan below state it as ISO text ending at
    // 2025-01-01T00:00:00, the start of the day after ate, so a new period has to be changed in
    // all three places.
    const QDate de(2024, 1, 1);
    const QDate ate(2024, 12, 31);
    std::vector<double> reversas;
    int linhas_reversa = 0;
    for (int i = 0; i < execucoes; ++i) {
        relogio.restart();
        linhas_reversa = int(historico::certificados_com_padrao(conector, padrao_mais_usado, de, ate).size());
        reversas.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::vector<double> pisos_reversa;
    {
        sqlite3* db = nullptr;
        // Unlike the history's floor, this one keeps a single connection for its runs: opening it
        // is not timed, and later runs can find pages cached by earlier ones.
        sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        for (int i = 0; i < execucoes; ++i) {
            relogio.restart();
            passar(db, historico::sql_certificados_com_padrao(),
                { padrao_mais_usado, QStringLiteral("2024-01-01T00:00:00"),
                    QStringLiteral("2025-01-01T00:00:00") });
            pisos_reversa.push_back(relogio.nsecsElapsed() / 1e6);
        }
        sqlite3_close(db);
    }
    // The limit is just printed next to the ratio; the exit code does not depend on it.
    std::printf("certificados com o padrão mais usado em um ano (%d): mediana %.2f ms (piso: a consulta pelo "
                "SQLite, %.2f ms; %.2fx, limite 1,5x)\n",
        linhas_reversa, mediana(reversas), mediana(pisos_reversa),
        mediana(reversas) / mediana(pisos_reversa));

    plano(banco, "histórico", historico::sql_historico(), { qlonglong(1) });
    plano(banco, "deriva", historico::sql_deriva(), { qlonglong(1) });
    plano(banco, "certificados com o padrão", historico::sql_certificados_com_padrao(),
        { padrao_mais_usado, QStringLiteral("2024-01-01T00:00:00"), QStringLiteral("2025-01-01T00:00:00") });
    return 0;
}
