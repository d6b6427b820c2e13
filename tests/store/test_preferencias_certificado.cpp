// The laboratory's row of certificate preferences over a fresh copy of the shipped
// database: each change touches its own columns only, the first start is done once,
// pictures stay text, and a missing row is told apart from empty values.
#include "ambiente_de_teste.h"
#include "store/preferencias_certificado.h"

#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using preferencias::Pasta;

// Lets the enum travel in a QVariant, as the test's data columns and QFETCH need. The macro has to
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(termovix::preferencias::Pasta)

class TestPreferenciasCertificado : public QObject {
    Q_OBJECT

private slots:
    void cada_pasta_muda_so_a_sua_data()
    {
        // The two rows swap the roles, so each folder is once the one written and once the one
        // that must keep its value.
        QTest::addColumn<Pasta>("qual");
        QTest::addColumn<Pasta>("outra");
        QTest::newRow("certificados") << Pasta::certificados << Pasta::backup;
        QTest::newRow("backup") << Pasta::backup << Pasta::certificados;
    }

    void cada_pasta_muda_so_a_sua()
    {
        QFETCH(Pasta, qual);
        QFETCH(Pasta, outra);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const std::optional<QString> antes = preferencias::ler_pasta(banco, outra);
        // Without this check a missing row would give an empty optional both before and after, and
        // the last comparison would pass without proving anything.
        QVERIFY(antes);
        // The accented letter and the space also check that the path comes back exactly as it was
        // written.
        QVERIFY(preferencias::gravar_pasta(banco, qual, QStringLiteral("C:/Laboratório/pasta nova")));
        QCOMPARE(preferencias::ler_pasta(banco, qual),
            std::optional<QString>(QStringLiteral("C:/Laboratório/pasta nova")));
        QCOMPARE(preferencias::ler_pasta(banco, outra), antes);
    }

    void primeira_vez_so_uma_vez()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        // Sets the flag itself, so the result does not depend on the value in the database the
        // test starts from.
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET first_time = '1'"));
        QCOMPARE(preferencias::primeira_vez(banco), std::optional<bool>(true));
        QVERIFY(
            preferencias::concluir_primeira_vez(banco, QStringLiteral("certs"), QStringLiteral("copias")));
        QCOMPARE(preferencias::primeira_vez(banco), std::optional<bool>(false));
        QCOMPARE(preferencias::ler_pasta(banco, Pasta::certificados),
            std::optional<QString>(QStringLiteral("certs")));
        QCOMPARE(
            preferencias::ler_pasta(banco, Pasta::backup), std::optional<QString>(QStringLiteral("copias")));
    }

    // Other readers of the database expect the pictures as text, never as a blob.
    void logo_fica_como_texto()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        QVERIFY(preferencias::gravar_logo(banco, QByteArrayLiteral("iVBORw0KGgo=")));
        // Asks SQLite for the storage class of the value. Reading the picture back through
        // ler_logo() gives bytes in either case and would not tell text from a blob.
        QCOMPARE(banco.select(QStringLiteral("SELECT typeof(logo_base64) FROM preferencias_certificado"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("text"));
        QCOMPARE(preferencias::ler_logo(banco), std::optional<QByteArray>(QByteArrayLiteral("iVBORw0KGgo=")));
    }

    void sem_linha_nada_e_lido()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        // Removes the row but keeps the table, so the queries still run and find nothing. Each
        // reader must then return an empty optional, not a default value.
        banco.delete_(QStringLiteral("DELETE FROM preferencias_certificado"));
        QVERIFY(!preferencias::ler_emissor(banco));
        QVERIFY(!preferencias::ler_logo(banco));
        QVERIFY(!preferencias::ler_numeracao(banco));
        QVERIFY(!preferencias::ler_pasta(banco, Pasta::certificados));
        // Tests whether there is a value at all: an optional holding false would fail here, so "no
        // row" stays distinct from "first start already done".
        QVERIFY(!preferencias::primeira_vez(banco));
    }
};

QTEST_MAIN(TestPreferenciasCertificado)
#include "test_preferencias_certificado.moc"
