// Certificate numbers across processes: issuers that run at the same moment on one
// database, and an issuer that ends abruptly at any point of an issue, never give
// two files one number nor skip a number.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "certificates/emissao_certificado.h"
#include "certificates/emissao_pendente.h"
#include "certificates/livro_numeros.h"
#include "montagem_certificado.h"
#include "pdf_de_teste.h"
#include "store/verifica_integridade.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using certificado::Etapa;

namespace {

struct Montagem : MontagemCertificado {
    // Returns bare file names, so callers that open the files must put the folder back in front. A
    // folder that does not exist yet gives an empty list.
    QStringList pdfs() const
    {
        return QDir(pasta + QStringLiteral("/TT001")).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    }

    // Whatever a scratch name or a QSaveFile temporary left in the certificate folder.
    // What an issue leaves in the certificate folder besides the ledger of numbers.
    QStringList restos() const
    {
        QStringList r = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
        r.removeAll(certificado::nome_livro_numeros);
        return r;
    }

    // Starts an issuer process on this fixture's installation for the given number of issues. With
    // parada at -1 no stage is passed; 0 is a valid stage, hence the test for >= 0. A failed
    // QVERIFY returns only from this helper, not from the test that called it.
    void iniciar(QProcess& p, int quantidade, int parada = -1)
    {
        QStringList args { t.pasta(), QString::number(c.indicador), QString::number(c.calibrador),
            QString::number(quantidade) };
        if (parada >= 0)
            args << QString::number(parada);
        p.start(QStringLiteral(EMISSOR_CERTIFICADOS), args);
        QVERIFY(p.waitForStarted());
    }

    // The numbers of the lines "number<TAB>file" an issuer printed.
    static QStringList numeros(QProcess& p)
    {
        // Reading drains the process's output, so a second call for the same process returns an
        // empty list. The empty piece after the last line break is skipped.
        QStringList lista;
        for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!linha.isEmpty())
                lista << linha.section(QLatin1Char('\t'), 0, 0);
        return lista;
    }
};

// Both ends are included: 42 to 43 gives LAB-42/25 and LAB-43/25.
QStringList numeros_esperados(int de, int ate)
{
    QStringList lista;
    for (int n = de; n <= ate; ++n)
        lista << QStringLiteral("LAB-%1/25").arg(n);
    return lista;
}

// The number printed on each file, when the system can read PDF text.
std::optional<QStringList> numeros_impressos(const QString& pasta, const QStringList& arquivos)
{
    // No value means the check cannot be made, and callers skip it; an empty list would mean that
    // there were no files.
    if (!ferramenta_pdf(QStringLiteral("pdftotext")))
        return std::nullopt;
    QStringList lista;
    for (const QString& a : arquivos) {
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("N° (LAB-\\d+/25)"))
                  .match(texto_pdf(pasta + QLatin1Char('/') + a, Disposicao::fluxo));
        // Without a match this adds an empty string, so a file that lacks a number shows up as a
        // mismatch instead of vanishing from the list.
        lista << m.captured(1);
    }
    // The order of file names need not follow the order of numbers, so the list is sorted as text
    // and must be compared with one sorted the same way.
    lista.sort();
    return lista;
}

} // namespace

class TesteEmissaoConcorrente : public QObject {
    Q_OBJECT

private slots:
    // Both processes are started before either is waited for, so their issues can overlap.
    // Starting from 41, forty issues must use 42 to 81.
    void dois_processos_ao_mesmo_tempo()
    {
        Montagem m;
        QProcess a, b;
        m.iniciar(a, 20);
        m.iniciar(b, 20);
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
        QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());

        QStringList todos = Montagem::numeros(a) + Montagem::numeros(b);
        QCOMPARE(todos.size(), 40);
        // How the two processes interleave is not known, so only the sorted lists are compared.
        // Equality with the full range rules out both a repeated number and a gap.
        todos.sort();
        QStringList esperados = numeros_esperados(42, 81);
        esperados.sort();
        QCOMPARE(todos, esperados);
        QCOMPARE(m.contador(), 81);
        // Every issue at the same clock reading, each in a file of its own.
        QCOMPARE(m.pdfs().size(), 40);
        QCOMPARE(m.restos(), QStringList());
        if (const auto impressos = numeros_impressos(m.pasta + QStringLiteral("/TT001"), m.pdfs()))
            QCOMPARE(*impressos, esperados);
    }

    // The column confirmada says whether an issue stopped at that stage counts as done. Writing
    // the counter is not enough: only from Etapa::confirmada on does the number stay used.
    void interrompida_em_cada_etapa_data()
    {
        QTest::addColumn<int>("etapa");
        QTest::addColumn<bool>("confirmada");
        QTest::addColumn<bool>("recuperar_antes");
        const struct {
            const char* nome;
            Etapa etapa;
            bool confirmada;
        } etapas[] = {
            { "número tomado", Etapa::numero_tomado, false },
            { "rascunho gravado", Etapa::rascunho_gravado, false },
            { "registro gravado", Etapa::registro_gravado, false },
            { "contador gravado", Etapa::contador_gravado, false },
            { "confirmada", Etapa::confirmada, true },
            { "renomeada", Etapa::renomeada, true },
        };
        // The next issue may come from another workstation before the interrupted
        // one starts again, or after.
        for (const auto& e : etapas) {
            // The joined name is a temporary, which is enough because newRow copies it before the
            // statement ends.
            QTest::newRow(QByteArray(e.nome).append(", recuperada antes").constData())
                << int(e.etapa) << e.confirmada << true;
            QTest::newRow(QByteArray(e.nome).append(", recuperada depois").constData())
                << int(e.etapa) << e.confirmada << false;
        }
    }

    void interrompida_em_cada_etapa()
    {
        QFETCH(int, etapa);
        QFETCH(bool, confirmada);
        QFETCH(bool, recuperar_antes);
        Montagem m;
        QProcess interrompido;
        m.iniciar(interrompido, 1, etapa);
        QVERIFY(interrompido.waitForFinished(60000));
        QCOMPARE(interrompido.exitCode(), 86);

        QStringList erros;
        const auto recuperar = [&] {
            certificado::recuperar_emissoes(
                m.t.ambiente().instalacao, [&erros](const QString& e) { erros << e; });
        };
        if (recuperar_antes)
            recuperar();
        QProcess seguinte;
        m.iniciar(seguinte, 1);
        QVERIFY(seguinte.waitForFinished(60000));
        QCOMPARE(seguinte.exitCode(), 0);
        if (!recuperar_antes)
            recuperar();
        QCOMPARE(erros, QStringList());

        const int usados = confirmada ? 2 : 1;
        QCOMPARE(Montagem::numeros(seguinte), numeros_esperados(41 + usados, 41 + usados));
        QCOMPARE(m.contador(), 41 + usados);
        QCOMPARE(m.pdfs().size(), usados);
        QCOMPARE(m.restos(), QStringList());
        Connector banco = m.t.banco();
        QCOMPARE(banco.select(QStringLiteral("SELECT * FROM emissao_pendente")).size(), 0);
        if (const auto impressos = numeros_impressos(m.pasta + QStringLiteral("/TT001"), m.pdfs()))
            QCOMPARE(*impressos, numeros_esperados(42, 41 + usados));
        // Every committed number reached the ledger once, even from an issue cut short
        // between its commit and its line.
        QStringList anotados;
        for (const certificado::NumeroUsado& n : certificado::ler_livro_numeros(m.pasta))
            anotados << n.numero;
        anotados.sort();
        QCOMPARE(anotados, numeros_esperados(42, 41 + usados));
    }

    void recuperacao_nunca_sobrescreve_um_arquivo()
    {
        // A committed issue whose final name was taken meanwhile by a file from
        // elsewhere: both files stay, the certificate under the next free name, and
        // its record names the file that holds it.
        Montagem m;
        QVERIFY(QDir().mkpath(m.pasta + QStringLiteral("/TT001")));
        const QString rascunho = m.pasta + QStringLiteral("/a.emitindo");
        const QString arquivo = m.pasta + QStringLiteral("/TT001/2025-03-14_10-00-00-000000.pdf");
        // The two contents differ so that the checks can tell which file ended up under which
        // name.
        for (const auto& [caminho, conteudo] : { std::pair { rascunho, QByteArray("certificado") },
                 std::pair { arquivo, QByteArray("de outro lugar") } }) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        historico::RegistroCalibracao registro;
        registro.numero = QStringLiteral("LAB-42/25");
        registro.arquivo = arquivo;
        Connector banco = m.t.banco();
        // Builds by hand the state between commit and rename: the record is in the database while
        // the document still has its scratch name.
        QVERIFY(banco.transacao([&](Transacao& t) {
            t.executar(sql_tabela_emissao_pendente());
            certificado::registrar_emissao(t, rascunho, arquivo, registro);
            return true;
        }));

        certificado::recuperar_emissoes(m.t.ambiente().instalacao, {});
        // Gives empty content for a file that cannot be opened, so a missing file fails the
        // comparison.
        const auto ler = [](const QString& caminho) {
            QFile f(caminho);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QCOMPARE(ler(arquivo), QByteArray("de outro lugar"));
        QCOMPARE(ler(certificado::variante(arquivo, 1)), QByteArray("certificado"));
        QCOMPARE(m.restos(), QStringList());
        QCOMPARE(banco.select(QStringLiteral("SELECT * FROM emissao_pendente")).size(), 0);
        // Expects a single record, now with the variant's path in place of the one registered
        // above.
        QCOMPARE(banco.select(QStringLiteral("SELECT arquivo FROM certificado_emitido")),
            Linhas { { certificado::variante(arquivo, 1) } });
    }
};

// A QCoreApplication is enough here, as the certificates are issued in child processes.
QTEST_GUILESS_MAIN(TesteEmissaoConcorrente)
#include "test_emissao_concorrente.moc"
