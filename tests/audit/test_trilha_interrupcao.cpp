// A program killed while it saves: a child process saves instruments with their points
// through Connector in a loop and is killed (SIGKILL) at random moments, many times
// over one database. After every kill each change is in the database with its trail
// row, or neither is, and the seal chain holds.
#include "ambiente_de_teste.h"
#include "audit/trilha_verificacao.h"
#include "store/connector.h"
#include "store/revisoes.h"
#include "store/trilha_funcoes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>

using namespace termovix;
using namespace termovix::teste;

namespace {

constexpr int pontos_por_instrumento = 20;

// The child: saves until it is killed, saying "pronto" once the first save is in.
int salvar_sem_parar(const QString& banco)
{
    trilha::definir_usuario(QStringLiteral("filho"));
    Connector conector(banco, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    for (int n = 0;; ++n) {
        const bool ok = conector.transacao([n](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO instrumento (identificacao, observacoes) VALUES (?, '')"),
                { QStringLiteral("K-%1").arg(n) });
            const qint64 id = t.ultimo_id();
            for (int p = 0; p < pontos_por_instrumento; ++p)
                t.executar(QStringLiteral("INSERT INTO ponto (valor, id_instrumento) VALUES (?, ?)"),
                    { QString::number(p * 10.0, 'f', 1), id });
            t.executar(QStringLiteral("UPDATE instrumento SET observacoes = 'salvo' WHERE id = ?"), { id });
            return true;
        });
        if (!ok)
            return 1;
        if (n == 0) {
            std::puts("pronto");
            std::fflush(stdout);
        }
    }
}

int contar(Connector& b, const QString& sql)
{
    return b.select(sql).value(0).value(0).toInt();
}

} // namespace

class TestTrilhaInterrupcao : public QObject {
    Q_OBJECT

private slots:
    void a_kill_leaves_the_change_with_its_row_or_neither()
    {
        AmbienteDeTeste amb;
        const QString banco = amb.ambiente().instalacao.nome_banco();
        revisoes::atualizar(banco, {});
        QRandomGenerator sorteio(2817);
        for (int tentativa = 0; tentativa < 25; ++tentativa) {
            QProcess filho;
            filho.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--salvar"), banco });
            QVERIFY(filho.waitForStarted());
            QVERIFY2(filho.waitForReadyRead(60000), qPrintable(filho.readAllStandardError()));
            QTest::qSleep(int(sorteio.bounded(1, 150)));
            filho.kill();
            QVERIFY(filho.waitForFinished());

            Connector b = amb.banco();
            const int instrumentos = contar(b, QStringLiteral("SELECT count(*) FROM instrumento"));
            QVERIFY(instrumentos > tentativa);
            QCOMPARE(contar(b, QStringLiteral("SELECT count(*) FROM ponto")),
                instrumentos * pontos_por_instrumento);
            QCOMPARE(
                contar(b, QStringLiteral("SELECT count(*) FROM instrumento WHERE observacoes = 'salvo'")),
                instrumentos);
            // Every row and every change has its trail row, and the trail nothing else.
            QCOMPARE(contar(b,
                         QStringLiteral("SELECT count(*) FROM trilha_auditoria WHERE tabela = 'instrumento' "
                                        "AND acao = 'Inclusão' AND chave IN (SELECT id FROM instrumento)")),
                instrumentos);
            QCOMPARE(
                contar(
                    b, QStringLiteral("SELECT count(*) FROM trilha_auditoria WHERE tabela = 'instrumento'")),
                2 * instrumentos);
            QCOMPARE(
                contar(b, QStringLiteral("SELECT count(*) FROM trilha_auditoria WHERE tabela = 'ponto'")),
                instrumentos * pontos_por_instrumento);
            const trilha::Verificacao v = trilha::verificar(banco);
            QVERIFY2(v.integra(), qPrintable(trilha::texto_verificacao(v)));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--salvar") == 0) {
        QCoreApplication app(argc, argv);
        return salvar_sem_parar(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestTrilhaInterrupcao teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "test_trilha_interrupcao.moc"
