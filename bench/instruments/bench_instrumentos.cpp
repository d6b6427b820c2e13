// Prints, for registers of 10 000 and 1 000 000 instruments (or the sizes given), the
// medians of the instrument list's first screen (search to first paint) against its
// floor, the SELECT of the rows on that screen through SQLite alone; of reading the
// whole search after it; of a contains-search that finds 100 instruments, against the
// LIKE scan; and the resident memory above the empty window, with the peak of a
// refresh.
//
//   bench_instrumentos [runs] [instruments...]
#include "ambiente_console.h"
#include "base/ambiente.h"
#include "cadastro_em_massa.h"
#include "instruments/instrumentos_tela_principal.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"
#include "store/trilha_funcoes.h"
#include "store/verifica_integridade.h"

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
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace termovix;

namespace {

// Runs SQL that returns no rows. A failure prints SQLite's message and ends the process with
// status 1, so povoar never goes on with a half-filled register.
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
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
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
    inserir_instrumentos(db, quantidade);
    executar(db, "COMMIT");
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
}

// Steps a statement through SQLite alone, every column read as text; the rows read.
qint64 passar(sqlite3* db, const QByteArray& sql, const QVariantList& valores = {})
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    for (int i = 0; i < valores.size(); ++i) {
        if (valores[i].typeId() == QMetaType::QString) {
            const QByteArray t = valores[i].toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, valores[i].toLongLong());
        }
    }
    qint64 linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_text(st, c);
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty; with 7 values it
// returns the fourth smallest, with an even count the upper of the middle two.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F> double medir(int vezes, F&& f)
{
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return mediana(tempos);
}

long status_kb(const char* campo)
{
#ifdef __linux__
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith(campo))
                return linha.mid(int(qstrlen(campo))).trimmed().split(' ').first().toLong();
#endif
    return -1;
}

// The peak of resident memory starts again from the current figure.
void zerar_pico()
{
#ifdef __linux__
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
#endif
}

struct Figuras {
    int quantidade = 0;
    double piso = 0; // the SELECT of the first screen's rows through SQLite
    double primeira_tela = 0; // search to first paint, through the window
    double lista_inteira = 0; // search until every code is read
    double piso_busca = 0; // the LIKE scan of the contains-search
    double busca = 0; // contains-search to its whole list painted
    int achadas = 0;
    int visiveis = 0;
    double vazia_mb = 0, cheia_mb = 0, pico_mb = 0;
};

Figuras medir_cadastro(QApplication& app, int quantidade, int vezes)
{
    Figuras f;
    f.quantidade = quantidade;
    QTemporaryDir pasta;
    const QString origem
        = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR", QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    const QString banco = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    if (!QFile::copy(origem + QStringLiteral("/CalibracaoDB.db"), banco)) {
        std::fprintf(stderr, "no shipped database in %s\n", qPrintable(origem));
        std::exit(1);
    }
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    verifica_integridade(banco, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    povoar(banco, quantidade);

    console::AmbienteConsole console(pasta.path());
    Ambiente& amb = console.amb;
    amb.temporizadores = &console.reais;

    auto janela = std::make_unique<Instrumentos_tela_principal>(amb, Sessao { QStringLiteral("bench"), 1 });
    janela->resize(1366, 768);
    janela->show();
    auto* tabela = janela->findChild<QTableView*>(QStringLiteral("tabela"));
    auto* codigo = janela->findChild<QLineEdit*>(QStringLiteral("codigo"));
    auto* identificacao = janela->findChild<QLineEdit*>(QStringLiteral("identificacao"));
    const auto terminar = [&] {
        while (janela->lendo_pesquisa())
            app.processEvents();
    };
    const auto pintar = [&] { tabela->viewport()->repaint(); };
    terminar();
    app.processEvents();

    // The empty window: a search that finds nothing.
    codigo->setText(QStringLiteral("0"));
    janela->pesquisar();
    pintar();
    app.processEvents();
    f.vazia_mb = status_kb("VmRSS:") / 1024.0;
    codigo->clear();

    const auto primeira = [&] {
        janela->pesquisar();
        pintar();
    };
    // Timed up to the first paint only; the rest of each search is read before the next run.
    {
        std::vector<double> tempos;
        for (int i = 0; i < vezes; ++i) {
            QElapsedTimer t;
            t.start();
            primeira();
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
            terminar();
        }
        f.primeira_tela = mediana(tempos);
    }
    f.lista_inteira = medir(vezes, [&] {
        primeira();
        terminar();
    });
    // A picture of the list for review: TERMOVIX_TELA=<file.png>.
    if (qEnvironmentVariableIsSet("TERMOVIX_TELA"))
        janela->grab().save(qEnvironmentVariable("TERMOVIX_TELA"));
    f.visiveis = tabela->rowAt(tabela->viewport()->height() - 1) + 1;
    if (f.visiveis <= 0)
        f.visiveis = tabela->model()->rowCount();

    // Memory with the whole search read and pages painted at the top, the middle and
    // the end; the peak is that of a refresh.
    for (int alvo : { 0, tabela->model()->rowCount() / 2, tabela->model()->rowCount() - 1 }) {
        tabela->scrollTo(tabela->model()->index(std::max(0, alvo), 1));
        pintar();
    }
    f.cheia_mb = status_kb("VmRSS:") / 1024.0;
    zerar_pico();
    primeira();
    terminar();
    f.pico_mb = status_kb("VmHWM:") / 1024.0;

    sqlite3* db = nullptr;
    sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
    const lista::Consulta inteira = lista::consulta_instrumentos(lista::Filtro {});
    const QByteArray tela = (inteira.sql + QStringLiteral(" LIMIT %1").arg(f.visiveis)).toUtf8();
    f.piso = medir(std::max(vezes, 21), [&] { passar(db, tela, inteira.valores); });

    lista::Filtro alvo;
    alvo.identificacao = QStringLiteral("ALVO");
    const lista::Consulta like = lista::consulta_instrumentos(alvo);
    f.piso_busca = medir(vezes, [&] { passar(db, like.sql.toUtf8(), like.valores); });
    trilha::liberar_funcoes(db);
    sqlite3_close(db);

    identificacao->setText(alvo.identificacao);
    f.busca = medir(vezes, [&] {
        primeira();
        terminar();
        pintar();
    });
    f.achadas = tabela->model()->rowCount();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::vector<int> tamanhos;
    for (int i = 2; i < argc; ++i)
        tamanhos.push_back(std::atoi(argv[i]));
    if (tamanhos.empty())
        tamanhos = { 10000, 1000000 };

    std::vector<Figuras> figuras;
    for (int n : tamanhos)
        figuras.push_back(medir_cadastro(app, n, vezes));
    const Figuras& menor = figuras.front();
    for (const Figuras& f : figuras) {
        std::printf("\n%d instrumentos (medianas de %d execuções)\n", f.quantidade, vezes);
        std::printf(
            "  primeira tela (%d linhas), da pesquisa à pintura: %.2f ms  (piso: o SELECT dessas "
            "linhas pelo SQLite, %.2f ms; limite 50 ms e 1,5x os %.2f ms de %d instrumentos: %.2fx)\n",
            f.visiveis, f.primeira_tela, f.piso, menor.primeira_tela, menor.quantidade,
            f.primeira_tela / menor.primeira_tela);
        std::printf("  pesquisa inteira lida, em passos depois da primeira tela: %.1f ms\n", f.lista_inteira);
        std::printf("  busca \"ALVO\" (%d linhas), até a lista pintada: %.2f ms  (piso: a varredura LIKE "
                    "%.2f ms; limite 50 ms)\n",
            f.achadas, f.busca, f.piso_busca);
        std::printf("  memória residente: janela vazia %.1f MB, lista inteira %.1f MB (+%.1f MB; limite "
                    "+60 MB), pico de uma nova pesquisa %.1f MB (+%.1f MB)\n",
            f.vazia_mb, f.cheia_mb, f.cheia_mb - f.vazia_mb, f.pico_mb, f.pico_mb - f.vazia_mb);
    }
    return 0;
}
