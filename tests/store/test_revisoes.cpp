// The schema's numbered revisions: every way a laboratory's database can arrive at a
// start (shipped, left by an older version at any revision, written by a newer one,
// with a revision that cannot apply) ends in one known state.
#include "store/revisoes.h"
#include "store/sqlite_conexao.h"
#include "store/trilha_funcoes.h"
#include "store/verifica_integridade.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;

namespace {

QString copia_do_banco_enviado(const QTemporaryDir& dir, const QString& nome)
{
    const QString destino = dir.filePath(nome);
    QFile::remove(destino);
    const QString origem = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR") + QStringLiteral("/CalibracaoDB.db");
    if (!QFile::copy(origem, destino))
        qFatal("no shipped database at %s", qPrintable(origem));
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

int revisao(const QString& banco)
{
    sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
    return revisoes::do_banco(c);
}

// The schema and every row, as one comparable text.
QString retrato(const QString& banco)
{
    sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
    QStringList partes;
    partes << QString::number(revisoes::do_banco(c));
    for (const auto& t :
        c.executar(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
        partes << t[0].toString() + QLatin1Char(' ') + t[1].toString() + QLatin1Char(' ') + t[2].toString();
        if (t[0].toString() != QLatin1String("table"))
            continue;
        for (const auto& l : c.executar(QStringLiteral("SELECT * FROM \"%1\"").arg(t[1].toString()))) {
            QStringList campos;
            for (const auto& v : l)
                campos << v.toString();
            partes << campos.join(QLatin1Char('|'));
        }
    }
    return partes.join(QLatin1Char('\n'));
}

QByteArray bytes(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// What a program that knew only the first `ate` revisions left behind.
void aplicar_ate(const QString& banco, int ate)
{
    sqlite::Conexao c(banco);
    const AoErroBanco nada;
    for (int n = 1; n <= ate; ++n) {
        revisoes::Contexto contexto { c, nada };
        revisoes::todas()[size_t(n - 1)].aplicar(contexto);
        c.executar(QStringLiteral("PRAGMA user_version = %1").arg(n));
    }
}

} // namespace

class TestRevisoes : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList erros_;
    AoErroBanco anotar()
    {
        return [this](const QString& m) { erros_ << m; };
    }

private slots:
    // The audit trail's opening row carries its moment: one moment for every database.
    void initTestCase()
    {
        trilha::definir_relogio([] { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); });
    }
    void init() { erros_.clear(); }

    void banco_enviado_chega_a_revisao_atual_e_fica()
    {
        const QString banco = copia_do_banco_enviado(dir_, QStringLiteral("enviado.db"));
        QCOMPARE(revisao(banco), 0);
        verifica_integridade(banco, anotar());
        QCOMPARE(revisao(banco), revisoes::atual());
        QVERIFY(erros_.isEmpty());
        const QString uma_vez = retrato(banco);
        const QByteArray conteudo = bytes(banco);
        verifica_integridade(banco, anotar());
        QCOMPARE(retrato(banco), uma_vez);
        QCOMPARE(bytes(banco), conteudo);
    }

    // A database left at any earlier revision, and one from the versions that applied
    // the first revisions without numbering them (revision 0 with their tables and
    // rows already there), ends exactly like the shipped file upgraded at once.
    void banco_de_cada_revisao_anterior_termina_igual_data()
    {
        QTest::addColumn<int>("ate");
        QTest::addColumn<bool>("sem_numero");
        for (int n = 0; n < revisoes::atual(); ++n)
            QTest::addRow("revisão %d", n) << n << false;
        QTest::newRow("versão sem revisões numeradas") << revisoes::atual() << true;
    }

    void banco_de_cada_revisao_anterior_termina_igual()
    {
        QFETCH(int, ate);
        QFETCH(bool, sem_numero);
        const QString referencia = copia_do_banco_enviado(dir_, QStringLiteral("referencia.db"));
        verifica_integridade(referencia, anotar());

        const QString banco = copia_do_banco_enviado(dir_, QStringLiteral("antigo.db"));
        aplicar_ate(banco, ate);
        if (sem_numero)
            sqlite::Conexao(banco).executar(QStringLiteral("PRAGMA user_version = 0"));
        verifica_integridade(banco, anotar());
        QCOMPARE(retrato(banco), retrato(referencia));
        verifica_integridade(banco, anotar());
        QCOMPARE(retrato(banco), retrato(referencia));
        QVERIFY(erros_.isEmpty());
    }

    void banco_de_versao_mais_nova_e_recusado_sem_escrita()
    {
        const QString banco = copia_do_banco_enviado(dir_, QStringLiteral("novo.db"));
        const int futura = revisoes::atual() + 1;
        sqlite::Conexao(banco).executar(QStringLiteral("PRAGMA user_version = %1").arg(futura));
        const QByteArray antes = bytes(banco);

        const std::optional<QString> problema = problema_banco(banco);
        QVERIFY(problema.has_value());
        QVERIFY2(problema->contains(QStringLiteral("versão mais nova do programa")), qPrintable(*problema));
        QVERIFY(problema->contains(QStringLiteral("revisão %1 do esquema").arg(futura)));
        QVERIFY(problema->contains(QStringLiteral("até a revisão %1").arg(revisoes::atual())));

        try {
            verifica_integridade(banco, anotar());
            QFAIL("a newer database was upgraded");
        } catch (const sqlite::Erro& e) {
            QCOMPARE(e.mensagem(), *problema);
        }
        QCOMPARE(bytes(banco), antes);
        QVERIFY(!QFile::exists(banco + QStringLiteral("-journal")));
    }

    // A revision that fails is rolled back whole; the ones before it stay, numbered.
    void revisao_que_falha_volta_e_as_anteriores_ficam()
    {
        const QString banco = copia_do_banco_enviado(dir_, QStringLiteral("falha.db"));
        sqlite::Conexao(banco).executar(QStringLiteral("DROP TABLE multicalibracoes"));
        QVERIFY_THROWS_EXCEPTION(sqlite::Erro, verifica_integridade(banco, anotar()));
        QCOMPARE(revisao(banco), 2);
        sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
        QCOMPARE(c.executar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                                           "('emissao_pendente', 'certificado_emitido')"))[0][0]
                     .toInt(),
            2);
        QCOMPARE(c.executar(QStringLiteral("SELECT count(*) FROM faixa WHERE id BETWEEN 799 AND 802"))[0][0]
                     .toInt(),
            0);
    }

    // Two programs starting on one database at once apply each revision once.
    void dois_programas_ao_mesmo_tempo()
    {
        const QString banco = copia_do_banco_enviado(dir_, QStringLiteral("dois.db"));
        aplicar_ate(banco, 2);
        sqlite::Conexao outro(banco);
        outro.executar(QStringLiteral("BEGIN IMMEDIATE"));
        // The other program finished revision 3 under its lock while this one waited.
        revisoes::Contexto contexto { outro, anotar() };
        revisoes::todas()[2].aplicar(contexto);
        outro.executar(QStringLiteral("PRAGMA user_version = 3"));
        outro.executar(QStringLiteral("COMMIT"));
        verifica_integridade(banco, anotar());
        QCOMPARE(revisao(banco), revisoes::atual());
        QVERIFY(erros_.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRevisoes)
#include "test_revisoes.moc"
