// Prints, for registers of 100 000 and 1 000 000 instruments (or the sizes given),
// a quarter of them due and 20 000 traceability records, the medians of the
// notifications window from its opening to its first paint against its floor, the
// five statements of the list through SQLite alone (one connection each, as the
// Connector does); and of the main window's count at start: how long the interface
// thread is held by asking for it, the longest the event loop waits while it is
// built, and the time until it shows.
//
//   bench_notificacoes [runs] [instruments...]
#include "ambiente_console.h"
#include "base/ambiente.h"
#include "notifications/notificacoes_ux.h"
#include "shell/principal.h"
#include "shell/principal_notificacoes.h"
#include "shell/principal_ux.h"
#include "store/trilha_funcoes.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace termovix;

namespace {

// A fixed day stands in for the current one, so the generated due dates and the dates bound to the
// queries agree whenever the bench runs.
const QDate hoje(2025, 3, 14);

// A failing statement prints SQLite's message and ends the process with status 1, so no figure is
// printed for a half-filled register.
void executar(sqlite3* db, const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", erro);
        std::exit(1);
    }
}

// Row i: one in eight overdue, one in eight about to fall due, the rest later.
std::pair<QByteArray, QByteArray> datas(int i)
{
    // Returns the day that lies dias after hoje (before it when negative) as dd/MM/yyyy text, the
    // form stored in the tables.
    const auto d
        = [](int dias) { return hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")).toUtf8(); };
    // The pair is due date, then notification date. In cases 0 and 1 the notification date has
    // been reached by hoje, which makes a quarter of the rows due.
    switch (i % 8) {
    case 0:
        // Row 8 falls due on 06/03/2025 and was to be notified on 04/02/2025. When i is also a
        // multiple of 300, as in row 600, the due date is hoje itself.
        return { d(-(i % 300)), d(-(i % 300) - 30) };
    case 1:
        // Due 20 to 29 days ahead with the notice date already past: row 9 gives 12/04/2025 and
        // 05/03/2025.
        return { d(20 + i % 10), d(-(i % 20)) };
    default:
        // Neither date has been reached: row 10 falls due in 70 days and is notified in 40. The
        // notice stays 30 days ahead of the due date.
        return { d(60 + i % 300), d(30 + i % 300) };
    }
}

// Fills the database in one transaction and returns the id of the new user, which the caller needs
// for the session and for the queries on dismissed items.
qlonglong povoar(const QString& caminho, int quantidade)
{
    sqlite3* db = nullptr;
    sqlite3_open(caminho.toUtf8().constData(), &db);
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
    // Without an explicit transaction SQLite would commit after each insert, and filling a million
    // rows would take far longer.
    executar(db, "BEGIN");
    executar(db, "INSERT INTO usuario (id_situacao, nome, senha, notificar) VALUES (1, 'bench', 'x', '1')");
    const qlonglong usuario = sqlite3_last_insert_rowid(db);
    sqlite3_stmt* st = nullptr;
    // Parsed once and reused for the whole register; the loop changes just the three bound texts.
    sqlite3_prepare_v2(db,
        "INSERT INTO instrumento (identificacao, proxima_calibracao, proxima_notificacao, id_tipo, "
        "id_situacao, "
        "id_faixa, id_status) VALUES (?, ?, ?, 2, 1, 1, 3)",
        -1, &st, nullptr);
    for (int i = 1; i <= quantidade; ++i) {
        // Padded with zeros to seven digits, so row 42 becomes TI-0000042 and row 1 000 000 still
        // fits.
        const QByteArray ident = QStringLiteral("TI-%1").arg(i, 7, 10, QLatin1Char('0')).toUtf8();
        const auto [vencimento, aviso] = datas(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, since these byte arrays die at the end of
        // the iteration while the bindings outlive the reset.
        sqlite3_bind_text(st, 1, ident.constData(), int(ident.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, vencimento.constData(), int(vencimento.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, aviso.constData(), int(aviso.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        // A stepped statement has to be reset before new values can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const char* const partes[] = { "KESTRO", "TP", "TR", "VX", "BT" };
    // 4000 standards with five records each make the 20 000 traceability rows. The index p * 5 + k
    // takes each value from 5 to 20 004 once, so the records spread evenly over the eight cases of
    // datas.
    for (int p = 1; p <= 4000; ++p) {
        const auto [validade, aviso] = datas(p * 5);
        const QByteArray sql
            = QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, proxima_notificacao, "
                             "id_modelo, id_situacao) VALUES ('PD-%1', '%2', 1, 1)")
                  .arg(p)
                  .arg(QString::fromUtf8(aviso))
                  .toUtf8();
        executar(db, sql.constData());
        // Read before the records below are inserted, as their own row ids would replace it.
        // Inserts made inside a trigger do not disturb this value once the trigger ends.
        const qlonglong id = sqlite3_last_insert_rowid(db);
        for (int k = 0; k < 5; ++k) {
            const QByteArray r
                = QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, "
                                 "validade) VALUES (%1, '%2', '', '%3')")
                      .arg(id)
                      .arg(QString::fromLatin1(partes[k]))
                      .arg(QString::fromUtf8(datas(p * 5 + k).first))
                      .toUtf8();
            executar(db, r.constData());
        }
    }
    // Gives the user a row for one instrument id in eighty, about 1250 per 100 000 instruments.
    executar(db,
        QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) SELECT id, %1 FROM instrumento "
                       "WHERE id % 80 = 8")
            .arg(usuario)
            .toUtf8()
            .constData());
    executar(db, "COMMIT");
    // The functions stay registered until the last insert has fired its triggers, and are released
    // while the connection is still open.
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
    return usuario;
}

// Opening, preparing and closing are part of the cost, and each column is fetched as text so that
// the values are really read, though nothing is kept.
void sqlite_puro(const QByteArray& caminho, const QString& sql, const QVariantList& valores)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The audit trail's triggers call its function, as on every connection of the program.
    trilha::registrar_funcoes(db);
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = sql.toUtf8();
    sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &st, nullptr);
    for (int i = 0; i < valores.size(); ++i)
        sqlite::vincular(st, i + 1, valores[i]);
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int k = 0; k < colunas; ++k)
            sqlite3_column_text(st, k);
    sqlite3_finalize(st);
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
}

// Sorts its own copy and needs at least one value. With an even count it takes the upper of the
// two middle values, the third of four.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The register is built once per size, and the rounds then measure over the same file: first the
// bare queries, then the window, then the count.
void medir_cadastro(QApplication& app, int quantidade, int vezes)
{
    QTemporaryDir pasta;
    const QString origem
        = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR", QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO));
    const QString banco = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    QFile::copy(origem + QStringLiteral("/CalibracaoDB.db"), banco);
    // QFile::copy also copies the permissions, so a read-only shipped database would give a copy
    // that povoar could not write to.
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    verifica_integridade(banco, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    const qlonglong usuario = povoar(banco, quantidade);
    console::AmbienteConsole console(pasta.path());
    Ambiente& amb = console.amb;
    const Sessao sessao { QStringLiteral("bench"), usuario };

    const ConsultasNotificacoes& sql = consultas_notificacoes();
    const QVariantList partes_hoje = partes_da_data(hoje);
    const QByteArray caminho = banco.toUtf8();
    std::vector<double> pisos, janelas, segurou, espera, ate_contagem;
    int linhas = 0;
    qsizetype itens = 0;
    for (int r = 0; r < vezes; ++r) {
        QElapsedTimer t;
        t.start();
        // This query takes sessao.usuario, while those on dismissed items take the user's row id.
        sqlite_puro(caminho, sql.notificar, { sessao.usuario });
        sqlite_puro(caminho, sql.dispensados, { usuario });
        sqlite_puro(caminho, sql.instrumentos, partes_hoje);
        sqlite_puro(caminho, sql.partes_dispensadas, { usuario });
        sqlite_puro(caminho, sql.partes, partes_hoje);
        pisos.push_back(double(t.nsecsElapsed()) / 1e6);

        QWidget dono;
        t.restart();
        auto* janela = new notificacoes::Notificacoes_ux(&dono, amb, {}, sessao.usuario, usuario);
        // As a plain child of dono, which is never shown, the widget would stay invisible; the
        // flag makes it a top-level window.
        janela->setWindowFlag(Qt::Window);
        janela->resize(900, 600);
        janela->show();
        // repaint() paints immediately instead of queuing an event, so the time read next includes
        // the table's first painting.
        janela->tabela->viewport()->repaint();
        janelas.push_back(double(t.nsecsElapsed()) / 1e6);
        linhas = janela->tabela->model()->rowCount();
        // A picture of the window for review: TERMOVIX_TELA=<file.png>.
        if (r == 0 && qEnvironmentVariableIsSet("TERMOVIX_TELA"))
            janela->grab().save(qEnvironmentVariable("TERMOVIX_TELA"));
        delete janela;

        // The count at start: the call returns at once, the event loop keeps turning.
        QMainWindow principal;
        CatalogoJanelas catalogo;
        auto* ux = new Principal_ux(&principal, amb, catalogo, sessao, [](int) {});
        // Handles the events left by the construction, so they do not count as waiting in the
        // measurement below.
        app.processEvents();
        QElapsedTimer volta;
        double maior = 0;
        QTimer tique;
        tique.setInterval(1);
        // The gap between ticks includes the timer's own 1 ms: an event that blocks the loop for
        // 12 ms shows as a gap of at least 12 ms.
        QObject::connect(&tique, &QTimer::timeout, [&] {
            maior = std::max(maior, double(volta.nsecsElapsed()) / 1e6);
            volta.restart();
        });
        t.restart();
        ux->controlador().carregar_mensagem(false);
        // t keeps running after this reading, so the time until the count shows includes the call
        // itself.
        segurou.push_back(double(t.nsecsElapsed()) / 1e6);
        // Started after the call returns, so the time the call held the thread is not counted
        // again as a wait of the event loop.
        volta.start();
        tique.start();
        while (!ux->controlador().carregado())
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        ate_contagem.push_back(double(t.nsecsElapsed()) / 1e6);
        tique.stop();
        espera.push_back(maior);
        itens = ux->controlador().lista().size();
    }
    std::printf("\n%d instrumentos, 20000 registros de rastreabilidade (medianas de %d execuções)\n",
        quantidade, vezes);
    // The ratio divides one median by the other; it is not the median of the rounds' ratios.
    std::printf(
        "  janela de notificações (%d linhas), da abertura à primeira pintura: %.1f ms  (piso: as cinco "
        "consultas pelo SQLite, %.1f ms; %.2fx, limite 1,5x)\n",
        linhas, mediana(janelas), mediana(pisos), mediana(janelas) / mediana(pisos));
    std::printf(
        "  contagem da janela principal (%lld itens): a chamada prende a interface %.2f ms; a maior "
        "espera do laço de eventos enquanto é montada %.2f ms (limite 20 ms); contagem mostrada em %.1f ms\n",
        static_cast<long long>(itens), mediana(segurou), mediana(espera), mediana(ate_contagem));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when the platform is chosen. A
    // value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one run, which keeps the lists given
    // to mediana from being empty.
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<int> tamanhos;
    for (int i = 2; i < argc; ++i)
        tamanhos.push_back(std::atoi(argv[i]));
    // Sizes start at the second argument, so giving one requires giving the number of runs first.
    if (tamanhos.empty())
        tamanhos = { 100000, 1000000 };
    for (int n : tamanhos)
        medir_cadastro(app, n, vezes);
    return 0;
}
