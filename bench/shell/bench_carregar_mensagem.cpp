// The notification list of the main window over 100 000 instruments and 20 000
// traceability records, a quarter of each due, against the same five statements
// run as plain SQLite queries (one connection each, as the Connector does).
// Usage: bench_carregar_mensagem [shipped CalibracaoDB.db] [repetitions]
#include "banco_grande.h"
#include "kit/catalogo_janelas.h"
#include "shell/principal_notificacoes.h"
#include "store/connector.h"
#include "store/trilha_funcoes.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace termovix;
using namespace termovix::bench;

namespace {

// The statement on its own connection, every column of every row read as SQLite
// gives it, nothing built from it.
qint64 sqlite_puro(const QByteArray& caminho, const QString& sql, const QVariantList& valores)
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
    qint64 soma = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int k = 0; k < colunas; ++k)
            soma += sqlite3_column_bytes(st, k) + (sqlite3_column_text(st, k) != nullptr);
    sqlite3_finalize(st);
    trilha::liberar_funcoes(db);
    sqlite3_close(db);
    return soma;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BancoGrande banco_grande(argc, argv, 15);
    if (!banco_grande.pronto())
        return 1;
    const QString& caminho = banco_grande.caminho;
    const int repeticoes = banco_grande.repeticoes;

    const Sessao sessao { QStringLiteral("bench"), banco_grande.id_usuario };
    // Both dated statements take these same values, worked out once, outside the timed part.
    const QVariantList partes_hoje = partes_da_data(hoje);
    const ConsultasNotificacoes& sql = consultas_notificacoes();
    const QByteArray caminho_c = caminho.toUtf8();

    std::vector<double> lista_ms, puro_ms, razoes;
    qsizetype itens = 0;
    for (int r = 0; r < repeticoes; ++r) {
        // The timer starts before the Connector is built, so opening the database counts here as
        // it does in each sqlite_puro call.
        QElapsedTimer t;
        t.start();
        Connector banco(caminho, [](const QString& m) { std::fprintf(stderr, "erro: %s\n", qPrintable(m)); });
        const auto lista = lista_notificacoes(banco, sessao, hoje);
        const double a = double(t.nsecsElapsed()) / 1e6;
        // -1 in the printed count means that the last repetition gave no list at all.
        itens = lista ? lista->size() : -1;

        // The five statements are timed as one block, with the same user and day as the list
        // above, so both times cover the same reads.
        t.restart();
        qint64 soma = sqlite_puro(caminho_c, sql.notificar, { sessao.usuario });
        soma += sqlite_puro(caminho_c, sql.dispensados, { banco_grande.id_usuario });
        soma += sqlite_puro(caminho_c, sql.instrumentos, partes_hoje);
        soma += sqlite_puro(caminho_c, sql.partes_dispensadas, { banco_grande.id_usuario });
        soma += sqlite_puro(caminho_c, sql.partes, partes_hoje);
        const double b = double(t.nsecsElapsed()) / 1e6;
        // sqlite_puro reports no errors of its own; a total of zero is the sign that the plain
        // side read nothing and its time means nothing.
        if (soma == 0)
            std::fprintf(stderr, "no rows read\n");
        lista_ms.push_back(a);
        puro_ms.push_back(b);
        // Each ratio pairs two measurements taken back to back, so a slow spell of the machine
        // tends to weigh on both. 40 ms against 20 ms gives 2.00. The median of these ratios
        // needn't equal the ratio of the two medians.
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
