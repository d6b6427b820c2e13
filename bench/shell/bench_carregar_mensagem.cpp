// The notification list of the main window over 100 000 instruments and 20 000
// traceability records, a quarter of each due, against the same five statements
// run as plain SQLite queries (one connection each, as the Connector does).
// Usage: bench_carregar_mensagem [shipped CalibracaoDB.db] [repetitions]
#include "shell/catalogo_janelas.h"
#include "shell/principal_notificacoes.h"
#include "store/connector.h"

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

constexpr int instrumentos = 100000;
constexpr int padroes = 4000;
const char* const partes[] = { "KESTRO", "TP", "TR", "VX", "BT" }; // 5 per standard: 20 000 rows
const QDate hoje(2025, 3, 14);

QString data(int dias)
{
    return hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

// Row i: one in eight overdue, one in eight about to fall due, the rest later.
std::pair<QString, QString> datas_da_linha(int i)
{
    switch (i % 8) {
    case 0:
        return { data(-(i % 300)), data(-(i % 300) - 30) };
    case 1:
        return { data(20 + i % 10), data(-(i % 20)) };
    default:
        return { data(60 + i % 300), data(30 + i % 300) };
    }
}

void preencher(const QString& caminho, qlonglong* id_usuario)
{
    sqlite::Conexao c(caminho);
    c.executar(QStringLiteral("BEGIN"));
    c.executar(QStringLiteral(
        "INSERT INTO usuario (id_situacao, nome, senha, notificar) VALUES (1, 'bench', 'x', '1')"));
    *id_usuario = c.ultimo_id();
    for (int i = 1; i <= instrumentos; ++i) {
        const auto [vencimento, aviso] = datas_da_linha(i);
        c.executar(
            QStringLiteral("INSERT INTO instrumento (identificacao, proxima_calibracao, proxima_notificacao, "
                           "id_tipo, id_situacao) VALUES (?, ?, ?, 2, 1)"),
            { QStringLiteral("TI-%1").arg(i, 6, 10, QLatin1Char('0')), vencimento, aviso });
    }
    for (int p = 1; p <= padroes; ++p) {
        const auto [validade, aviso] = datas_da_linha(p * 5);
        c.executar(
            QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, proxima_notificacao, id_modelo, "
                           "id_situacao) VALUES (?, ?, 1, 1)"),
            { QStringLiteral("PD-%1").arg(p, 5, 10, QLatin1Char('0')), aviso });
        const qlonglong id = c.ultimo_id();
        for (int k = 0; k < 5; ++k) {
            const auto [v, a] = datas_da_linha(p * 5 + k);
            Q_UNUSED(a);
            c.executar(
                QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, validade) "
                               "VALUES (?, ?, '', ?)"),
                { id, QString::fromLatin1(partes[k]), v });
        }
    }
    // A few dismissals, so that both sets are exercised.
    for (int i = 8; i <= instrumentos; i += 80)
        c.executar(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, ?)"),
            { i, *id_usuario });
    for (int p = 1; p <= padroes; p += 40)
        c.executar(QStringLiteral("INSERT INTO notificacoes_padroes (id_instrumento, id_usuario, nome_esp) "
                                  "VALUES (?, ?, 'TP')"),
            { p, *id_usuario });
    c.executar(QStringLiteral("COMMIT"));
}

// The statement on its own connection, every column of every row read as SQLite
// gives it, nothing built from it.
qint64 sqlite_puro(const QByteArray& caminho, const QString& sql, const QVariantList& valores)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = sql.toUtf8();
    sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &st, nullptr);
    for (int i = 0; i < valores.size(); ++i)
        sqlite::vincular(st, i + 1, valores[i]);
    qint64 soma = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int k = 0; k < colunas; ++k)
            soma += sqlite3_column_bytes(st, k) + (sqlite3_column_text(st, k) != nullptr);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return soma;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString enviado
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TERMOVIX_BANCO_ENVIADO);
    const int repeticoes = argc > 2 ? std::max(1, atoi(argv[2])) : 15;

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    if (!QFile::copy(enviado, caminho)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(enviado));
        return 1;
    }
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qlonglong id_usuario = 0;
    preencher(caminho, &id_usuario);

    const Sessao sessao { QStringLiteral("bench"), id_usuario };
    const QVariantList partes_hoje = partes_da_data(hoje);
    const ConsultasNotificacoes& sql = consultas_notificacoes();
    const QByteArray caminho_c = caminho.toUtf8();

    std::vector<double> lista_ms, puro_ms, razoes;
    qsizetype itens = 0;
    for (int r = 0; r < repeticoes; ++r) {
        QElapsedTimer t;
        t.start();
        Connector banco(caminho, [](const QString& m) { std::fprintf(stderr, "erro: %s\n", qPrintable(m)); });
        const auto lista = lista_notificacoes(banco, sessao, hoje);
        const double a = double(t.nsecsElapsed()) / 1e6;
        itens = lista ? lista->size() : -1;

        t.restart();
        qint64 soma = sqlite_puro(caminho_c, sql.notificar, { sessao.usuario });
        soma += sqlite_puro(caminho_c, sql.dispensados, { id_usuario });
        soma += sqlite_puro(caminho_c, sql.instrumentos, partes_hoje);
        soma += sqlite_puro(caminho_c, sql.partes_dispensadas, { id_usuario });
        soma += sqlite_puro(caminho_c, sql.partes, partes_hoje);
        const double b = double(t.nsecsElapsed()) / 1e6;
        if (soma == 0)
            std::fprintf(stderr, "no rows read\n");
        lista_ms.push_back(a);
        puro_ms.push_back(b);
        razoes.push_back(a / b);
    }

    std::printf(
        "carregar_mensagem: %d instrumentos, %d registros de rastreabilidade, %lld itens, %d repeticoes\n",
        instrumentos, padroes * 5, static_cast<long long>(itens), repeticoes);
    std::printf("  lista_notificacoes (Connector)  mediana %8.2f ms   (limite 250 ms)\n", mediana(lista_ms));
    std::printf("  mesmas leituras, SQLite puro     mediana %8.2f ms\n", mediana(puro_ms));
    std::printf("  razao                            mediana %8.2f     (limite 3.00)\n", mediana(razoes));
    return 0;
}
