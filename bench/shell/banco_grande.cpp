/*
 * Builds the register that the benchmarks share and offers the median they report. The constructor
 * copies the shipped database into the object's temporary folder, makes it writable and has
 * preencher load it in one transaction. Due dates come from the row number and the fixed day hoje,
 * so every run measures the same data. The path is set last, so pronto() turns true only for a
 * filled copy.
 */
#include "banco_grande.h"

#include "store/sqlite_conexao.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace termovix::bench {

namespace {

// The loop in preencher takes exactly five entries, and the dismissals there name 'TP', so a
// change here must be matched there.
const char* const partes[] = { "KESTRO", "TP", "TR", "VX", "BT" }; // 5 per standard: 20 000 rows

QString data(int dias)
{
    return hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}

// Row i: one in eight overdue, one in eight about to fall due, the rest later.
std::pair<QString, QString> datas_da_linha(int i)
{
    // The first date is the due date, the second the day its notice starts. Against 14/03/2025,
    // row 8 fell due on 06/03 with notice from 04/02; row 9 is due on 12/04 with notice since
    // 05/03; row 10 has both dates ahead, by 70 and 40 days.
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
        // Standard p takes rows 5p to 5p + 4, so the numbering runs on without gaps across
        // standards and the shares of one in eight hold for the parts too.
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

} // namespace

// At least one repetition, even for text that atoi reads as 0, since mediana needs a value.
BancoGrande::BancoGrande(int argc, char** argv, int repeticoes_padrao)
    : repeticoes(argc > 2 ? std::max(1, atoi(argv[2])) : repeticoes_padrao)
{
    const QString enviado
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TERMOVIX_BANCO_ENVIADO);
    const QString destino = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    if (!QFile::copy(enviado, destino)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(enviado));
        return;
    }
    // The copy inherits the permissions of the shipped file, which may be read-only.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    preencher(destino, &id_usuario);
    caminho = destino;
}

// Averages the two middle values of an even count: 1, 2, 3, 4 give 2.5. The vector must not be
// empty.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace termovix::bench
