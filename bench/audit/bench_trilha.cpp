// What the audit trail costs: the medians of saving an instrument with 20 points
// (the details window's one transaction) and of the instrument list benchmark's
// bulk insert of 100 000 instruments, each on a database without the trail (its
// triggers dropped) and with it, with their ratio; then the window's first page
// over a trail of 10 000 000 rows, without a filter and with each indexed filter.
//
//   bench_trilha [instruments] [runs] [trail rows]
#include "audit/trilha_consultas.h"
#include "cadastro_em_massa.h"
#include "instruments/detalhes_registro.h"
#include "store/revisoes.h"
#include "store/trilha_esquema.h"
#include "store/trilha_funcoes.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace termovix;

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void exigir(bool ok, sqlite3* db)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// A copy of the shipped database brought to the current revision; without the
// trail, its triggers are dropped, so that both databases have the same schema and
// differ only in what a change costs.
QString banco_de_teste(const QTemporaryDir& pasta, const QString& nome, bool com_trilha)
{
    const QString destino = pasta.filePath(nome);
    QFile::remove(destino);
    QFile::copy(QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO "/CalibracaoDB.db"), destino);
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    revisoes::atualizar(destino, {});
    if (!com_trilha) {
        sqlite::Conexao c(destino);
        for (const trilha::Gatilho& g : trilha::gatilhos_esperados(c))
            c.executar(QStringLiteral("DROP TRIGGER %1").arg(g.nome));
    }
    return destino;
}

// The list benchmark's register in one transaction, on a connection that has the
// trail's function as every one of the program's connections has.
double insercao_em_massa(const QString& banco, int quantidade)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    trilha::registrar_funcoes(db);
    QElapsedTimer t;
    t.start();
    exigir(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK, db);
    inserir_instrumentos(db, quantidade);
    exigir(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, db);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
    return ms;
}

double salvar_instrumento(const QString& banco, int n)
{
    Connector conector(banco, [](const QString& m) {
        std::fprintf(stderr, "%s\n", qPrintable(m));
        std::exit(1);
    });
    RegistroInstrumento r;
    r.identificacao = QStringLiteral("BENCH-%1").arg(n);
    r.fabricante = QStringLiteral("Quelmar");
    r.id_tipo = 2;
    r.id_faixa = 1;
    r.parametro1 = QStringLiteral("Termopar K");
    QList<PontoRegistro> pontos;
    for (int p = 0; p < 20; ++p)
        pontos << PontoRegistro { QString::number(p * 50.0, 'f', 1), QStringLiteral("1.0"),
            QStringLiteral("0.1"), {} };
    Vinculos v;
    v.calibrador = 1;
    QElapsedTimer t;
    t.start();
    if (detalhes::incluir_instrumento(conector, r, pontos, v) == 0)
        std::exit(1);
    return double(t.nsecsElapsed()) / 1e6;
}

void comparar(const char* nome, const std::vector<double>& sem, const std::vector<double>& com)
{
    const double a = mediana(sem), b = mediana(com);
    std::printf("%-44s sem trilha %9.2f ms   com trilha %9.2f ms   razão %.3f\n", nome, a, b, b / a);
}

// A trail of `linhas` rows, written as a long-used laboratory's: 20 users over years,
// changes to 100 000 records, one change in ten to a point, a user's change in every
// 100 000 and a restore in every million. The seals are left empty (the reading is
// timed, not the chain) and the values short, to keep the file small on the disk.
void povoar_trilha(const QString& banco, qint64 linhas)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    const QByteArray sql = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT (SELECT max(id) + 1 FROM trilha_auditoria) "
        "UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO trilha_auditoria (id, momento, fuso, usuario, estacao, tabela, chave, registro_tabela, "
        "registro_id, acao, antes, depois, selo) "
        "SELECT i, strftime('%Y-%m-%dT%H:%M:%fZ', 1500000000 + i * 15, 'unixepoch'), -180, "
        "'tecnico' || (i % 20), 'B', "
        "CASE WHEN i % 100000 = 0 THEN 'usuario' WHEN i % 10 = 0 THEN 'ponto' ELSE 'instrumento' END, "
        "i % 100000, 'instrumento', i % 100000, "
        "CASE WHEN i % 1000000 = 0 THEN 'Restauração' WHEN i % 50 = 0 THEN 'Exclusão' ELSE 'Alteração' END, "
        "NULL, '{\"x\":1}', '' FROM n")
                               .arg(linhas)
                               .toUtf8();
    exigir(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK, db);
    sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int quantidade = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int vezes = argc > 2 ? std::atoi(argv[2]) : 5;
    const qint64 linhas_trilha = argc > 3 ? std::atoll(argv[3]) : 10000000;
    QTemporaryDir pasta;

    std::vector<double> massa_sem, massa_com;
    for (int i = 0; i < vezes; ++i) {
        massa_sem.push_back(
            insercao_em_massa(banco_de_teste(pasta, QStringLiteral("sem.db"), false), quantidade));
        massa_com.push_back(
            insercao_em_massa(banco_de_teste(pasta, QStringLiteral("com.db"), true), quantidade));
    }
    comparar(qPrintable(QStringLiteral("inserção em massa de %1 instrumentos").arg(quantidade)), massa_sem,
        massa_com);

    const QString sem = banco_de_teste(pasta, QStringLiteral("sem.db"), false);
    const QString com = banco_de_teste(pasta, QStringLiteral("com.db"), true);
    std::vector<double> salvar_sem, salvar_com;
    for (int i = 0; i < 5 * vezes; ++i) {
        salvar_sem.push_back(salvar_instrumento(sem, i));
        salvar_com.push_back(salvar_instrumento(com, i));
    }
    comparar("salvar um instrumento com 20 pontos", salvar_sem, salvar_com);

    povoar_trilha(com, linhas_trilha);
    Connector conector(com, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    struct Caso {
        const char* nome;
        trilha::FiltroTrilha filtro;
    };
    std::vector<Caso> casos(6);
    casos[0].nome = "sem filtro";
    casos[1].nome = "um usuário";
    casos[1].filtro.usuario = QStringLiteral("tecnico7");
    casos[2].nome = "um instrumento";
    casos[2].filtro.registro_tabela = QStringLiteral("instrumento");
    casos[2].filtro.registro_id = QStringLiteral("4242");
    casos[3].nome = "um mês";
    casos[3].filtro.de = QDate(2020, 3, 1);
    casos[3].filtro.ate = QDate(2020, 3, 31);
    casos[4].nome = "uma tabela rara";
    casos[4].filtro.tabela = QStringLiteral("usuario");
    casos[5].nome = "uma ação rara";
    casos[5].filtro.acao = trilha::restauracao;
    std::printf("primeira página (%d linhas) sobre %lld linhas da trilha:\n", 100, linhas_trilha);
    for (const Caso& c : casos) {
        std::vector<double> tempos;
        qsizetype lidas = 0;
        for (int i = 0; i < vezes; ++i) {
            QElapsedTimer t;
            t.start();
            lidas = trilha::pagina(conector, c.filtro, std::nullopt, 100).size();
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("  %-16s %8.2f ms (%lld linhas)\n", c.nome, mediana(tempos), qlonglong(lidas));
    }
    return 0;
}
