// Prints the medians of opening the instrument list over 100 000 instruments (the
// query plus filling the model, against the same SELECT through SQLite alone), of a
// search that returns 100 rows, and the resident memory with the whole list shown.
//
//   bench_instrumentos [instruments] [runs]
#include "ambiente_console.h"
#include "base/ambiente.h"
#include "instruments/instrumentos_tela_principal.h"
#include "instruments/lista_modelo.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <vector>

using namespace termovix;

namespace {

void executar(sqlite3* db, const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", erro);
        std::exit(1);
    }
}

// A register the size of a large laboratory's: every built-in type, customers,
// calibrated and never-calibrated instruments; 100 of them carry the tag "ALVO".
void povoar(const QString& caminho, int quantidade)
{
    sqlite3* db = nullptr;
    sqlite3_open(caminho.toUtf8().constData(), &db);
    executar(db, "BEGIN");
    executar(db,
        "INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
        "VALUES (1, 'bench', 'x', '1', 'Bench')");
    executar(db, "INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (last_insert_rowid(), 1)");
    for (int c = 1; c <= 200; ++c) {
        const QByteArray sql
            = QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES ('Cliente %1', 1)")
                  .arg(c)
                  .toUtf8();
        executar(db, sql.constData());
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO instrumento (identificacao, data_cadastro, fabricante, n_serie, localizacao, "
        "observacoes, ultima_calibracao, proxima_calibracao, proxima_notificacao, qtd_periodicidade, "
        "tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_cliente, "
        "id_faixa, id_situacao, parametro1) VALUES (?, '01/02/2023', ?, ?, ?, '', ?, ?, ?, 1, 4, 1, "
        "3, 3, ?, ?, ?, 1, '3 fios')",
        -1, &st, nullptr);
    const int tipos[] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    const int faixas[] = { 401, 1, 101, 201, 501, 301, 321, 601 };
    const QDate base(2024, 1, 1);
    for (int i = 0; i < quantidade; ++i) {
        const int k = i % 8;
        const bool alvo = i % (quantidade / 100) == 7;
        const QByteArray ident
            = (alvo ? QStringLiteral("ALVO-%1") : QStringLiteral("TAG-%1")).arg(i).toUtf8();
        const QByteArray serie = QStringLiteral("SN%1").arg(i * 7919 % 1000003).toUtf8();
        const QByteArray fab = QStringLiteral("Fabricante %1").arg(i % 37).toUtf8();
        const QByteArray local = QStringLiteral("Setor %1").arg(i % 53).toUtf8();
        const bool calibrado = i % 3 != 0;
        const QDate ultima = base.addDays(i % 600);
        const QByteArray u
            = calibrado ? ultima.toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        const QByteArray p
            = calibrado ? ultima.addDays(365).toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        const QByteArray n
            = calibrado ? ultima.addDays(335).toString(QStringLiteral("dd/MM/yyyy")).toUtf8() : QByteArray();
        sqlite3_bind_text(st, 1, ident.constData(), int(ident.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, fab.constData(), int(fab.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, serie.constData(), int(serie.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, local.constData(), int(local.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 8, tipos[k]);
        if (i % 4 == 0)
            sqlite3_bind_null(st, 9);
        else
            sqlite3_bind_int(st, 9, 1 + i % 200);
        sqlite3_bind_int(st, 10, faixas[k]);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    executar(db, "COMMIT");
    sqlite3_close(db);
}

// The list's own statement, stepped through SQLite with every column read as text.
qint64 select_puro(const QString& caminho, const lista::Consulta& q)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, q.sql.toUtf8().constData(), -1, &st, nullptr);
    qint64 linhas = 0;
    std::size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            sqlite3_column_text(st, c);
            bytes += std::size_t(sqlite3_column_bytes(st, c));
        }
        ++linhas;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return linhas + qint64(bytes % 2);
}

QByteArray plano(const QString& caminho, const lista::Consulta& q)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + q.sql).toUtf8().constData(), -1, &st, nullptr);
    QByteArray r;
    while (sqlite3_step(st) == SQLITE_ROW)
        r += "  " + QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + '\n';
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// CPU time of this thread in ms: on a busy machine it moves far less than the wall
// clock, so it tells a real change from another process's load.
double cpu_ms()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename F> double medir(int vezes, F&& f, double* cpu = nullptr)
{
    std::vector<double> tempos;
    std::vector<double> cpus;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        const double c0 = cpu_ms();
        t.start();
        f();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        cpus.push_back(cpu_ms() - c0);
    }
    if (cpu)
        *cpu = mediana(cpus);
    return mediana(tempos);
}

long memoria_residente_kb()
{
#ifdef __linux__
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith("VmRSS:"))
                return linha.mid(6).trimmed().split(' ').first().toLong();
#endif
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quantidade = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int vezes = argc > 2 ? std::atoi(argv[2]) : 7;

    QTemporaryDir pasta;
    const QString origem
        = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR", QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    const QString banco = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    if (!QFile::copy(origem + QStringLiteral("/CalibracaoDB.db"), banco)) {
        std::fprintf(stderr, "no shipped database in %s\n", qPrintable(origem));
        return 1;
    }
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    povoar(banco, quantidade);

    console::AmbienteConsole console(pasta.path());
    Ambiente& amb = console.amb;

    const long antes_kb = memoria_residente_kb();
    Instrumentos_tela_principal janela(amb, Sessao { QStringLiteral("bench"), 1 });
    janela.resize(1366, 768);
    janela.show();
    app.processEvents();
    auto* tabela = janela.findChild<QTableView*>(QStringLiteral("tabela"));
    const int mostradas = tabela->model()->rowCount();
    const long com_lista_kb = memoria_residente_kb();

    const lista::Consulta q = lista::consulta_instrumentos(lista::Filtro {});
    qint64 linhas = 0;
    double puro_cpu = 0;
    const double puro = medir(
        vezes, [&] { linhas = select_puro(banco, q); }, &puro_cpu);

    lista::Modelo modelo;
    std::size_t carregadas = 0;
    std::vector<double> tempos_abrir;
    std::vector<double> cpus_abrir;
    for (int i = 0; i < vezes; ++i) {
        // Opening starts from an empty list: the previous run's rows go before the clock starts.
        modelo.substituir({});
        QElapsedTimer relogio;
        const double c0 = cpu_ms();
        relogio.start();
        Connector c = amb.conector(nullptr);
        lista::Resultado r = lista::pesquisar(c, lista::Filtro {}, amb.hoje());
        carregadas = r.linhas.size();
        modelo.substituir(std::move(r.linhas));
        tempos_abrir.push_back(double(relogio.nsecsElapsed()) / 1e6);
        cpus_abrir.push_back(cpu_ms() - c0);
    }
    const double abrir = mediana(tempos_abrir);
    const double abrir_cpu = mediana(cpus_abrir);
    modelo.substituir({});

    const double janela_inteira = medir(vezes, [&] {
        janela.pesquisar();
        app.processEvents();
    });

    lista::Filtro alvo;
    alvo.identificacao = QStringLiteral("ALVO");
    std::size_t achadas_consulta = 0;
    const double busca_consulta = medir(vezes, [&] {
        Connector c = amb.conector(nullptr);
        lista::Resultado r = lista::pesquisar(c, alvo, amb.hoje());
        achadas_consulta = r.linhas.size();
        modelo.substituir(std::move(r.linhas));
    });
    modelo.substituir({});

    janela.findChild<QLineEdit*>(QStringLiteral("identificacao"))->setText(QStringLiteral("ALVO"));
    const double busca = medir(vezes, [&] {
        janela.pesquisar();
        app.processEvents();
    });
    const int achadas = tabela->model()->rowCount();

    std::printf("instrumentos no cadastro: %d (linhas do SELECT: %lld, no modelo: %zu, na janela: %d)\n",
        quantidade, static_cast<long long>(linhas), carregadas, mostradas);
    std::printf("o mesmo SELECT so pelo SQLite (mediana de %d): %.1f ms\n", vezes, puro);
    std::printf("abrir a lista, consulta + modelo (mediana): %.1f ms  (%.2fx o SELECT pelo SQLite; limite "
                "400 ms e 3x)\n",
        abrir, abrir / puro);
    std::printf("tempo de CPU (mediana): SELECT pelo SQLite %.1f ms, abrir a lista %.1f ms (%.2fx)\n",
        puro_cpu, abrir_cpu, abrir_cpu / puro_cpu);
    std::printf("pesquisar pela janela, lista inteira (mediana): %.1f ms\n", janela_inteira);
    std::printf("busca com %d linhas (mediana): %.2f ms  (limite 50 ms)\n", achadas, busca);
    std::printf(
        "  dela, so consulta + modelo, %zu linhas (mediana): %.2f ms\n", achadas_consulta, busca_consulta);
    std::printf(
        "memoria residente: %.1f MB antes da janela, %.1f MB com a lista inteira mostrada (limite 250 MB)\n",
        antes_kb / 1024.0, com_lista_kb / 1024.0);
    std::printf("plano da consulta:\n%s", plano(banco, q).constData());
    return 0;
}
