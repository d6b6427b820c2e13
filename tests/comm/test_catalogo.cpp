// The port catalogue: the device matching rules and the simulators' announcements.
#include "comm/anuncio.h"
#include "comm/deteccao.h"
#include "comm/hwid.h"
#include "comm/port_catalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace termovix;

namespace {
// The address field of a Bluetooth id stands after the last & and ends at the underscore. Here it
// is all zeros, which endereco_bluetooth still reports as the value 0, while get_com_ports leaves
// the port (COM4) out.
const QString bt_zero
    = "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0000\\7&2D5C7F1&0&000000000000_00000000";
// Same shape with the address 98D331F5A2B1; being non-zero, it is what makes get_com_ports list
// COM6 as a Kestro 100/200.
const QString bt_kestro
    = "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0002\\7&2D5C7F1&0&98D331F5A2B1_C00000000";
} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: they fill the table
// whose rows the slot of the same name is run on, one at a time.
class TestCatalogo : public QObject {
    Q_OBJECT
private slots:
    void endereco_bluetooth_data()
    {
        QTest::addColumn<QString>("hwid");
        QTest::addColumn<qint64>("endereco"); // -1: none
        QTest::newRow("kestro") << bt_kestro << qint64(0x98D331F5A2B1);
        QTest::newRow("zeros") << bt_zero << qint64(0);
        // Round trip: an id built by hwid::bluetooth must be readable by the parser.
        QTest::newRow("gerado") << hwid::bluetooth("001122AABBCC") << qint64(0x001122AABBCC);
        QTest::newRow("usb") << "USB VID:PID=0403:6001 SER=A1" << qint64(-1);
        QTest::newRow("sem hexadecimal") << "BTHENUM\\X&0&ZZZZ_C0" << qint64(-1);
        // The digits are valid hexadecimal, but without the underscore that closes the field there
        // is no address.
        QTest::newRow("sem sublinhado") << "BTHENUM\\X&0&1234" << qint64(-1);
    }
    void endereco_bluetooth()
    {
        QFETCH(QString, hwid);
        QFETCH(qint64, endereco);
        const auto e = deteccao::endereco_bluetooth(hwid);
        // Tests whether the optional holds a value, not whether the value is non-zero, so that
        // address 0 stays apart from no address (-1).
        QCOMPARE(e ? qint64(*e) : qint64(-1), endereco);
    }

    void modelo_por_numero_serie_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("modelo");
        // The model follows from how the serial number begins; what comes after is free, as the X
        // here, or absent, as in the Oderan row.
        QTest::newRow("Plurex") << "18091997X"
                                << "Forno Termovix Lumic Plurex";
        QTest::newRow("Oderan") << "18111929"
                                << "Forno Termovix Lumic Oderan";
        QTest::newRow("Nimbel") << "13072022A1"
                                << "Forno Termovix Lumic Nimbel";
        QTest::newRow("Vortal") << "20051840Q7"
                                << "Kestro Vortal";
        QTest::newRow("outro") << "A5069RR4"
                               << "";
        // The Nimbel digits are there, but not at the start, so no model is found.
        QTest::newRow("prefixo no meio") << "X13072022"
                                         << "";
    }
    void modelo_por_numero_serie()
    {
        QFETCH(QString, serie);
        QFETCH(QString, modelo);
        QCOMPARE(deteccao::modelo_por_numero_serie(serie).value_or(""), modelo);
    }

    void get_com_ports()
    {
        const ListaPortas portas {
            { "COM3", "USB VID:PID=0403:6001 SER=18111929B2", "18111929B2", "" },
            { "COM4", bt_zero, "", "" },
            { "COM5", "USB VID:PID=0403:6001 SER=13072022A1", "13072022A1", "" },
            { "COM6", bt_kestro, "", "" },
            { "COM7", "USB VID:PID=0403:6001 SER=A5069RR4", "A5069RR4", "" },
            { "COM8", "USB VID:PID=067B:2303 SER=20051840A1", "20051840A1", "" },
            { "COM9", "", "", "" },
        };
        const auto d = deteccao::get_com_ports(portas);
        // The Kestro comes first although COM3 and COM5 precede it in the list. COM7 and COM9
        // match no rule, and COM8 stays out even though its serial number begins like the Vortal's
        // in the table above.
        const QList<deteccao::Dispositivo> esperados { { "Kestro 100/200", "COM6" },
            { "Forno Termovix Lumic Oderan", "COM3" }, { "Forno Termovix Lumic Nimbel", "COM5" } };
        QCOMPARE(d, esperados);
        QCOMPARE(d.at(2).texto(), "Forno Termovix Lumic Nimbel em COM5");
    }

    void porta_do_conversor()
    {
        QCOMPARE(deteccao::porta_conversor_usb({}), std::nullopt);
        // COM3 shares the id 0403:6001 with COM7 but carries a serial number; COM8 has no serial
        // number but another id. Only COM7 meets both conditions.
        const ListaPortas portas { { "COM3", hwid::usb(0x0403, 0x6001, "A"), "A", "" },
            { "COM4", bt_kestro, "", "" }, { "COM7", hwid::usb(0x0403, 0x6001, ""), "", "" },
            { "COM8", hwid::usb(0x067B, 0x2303, ""), "", "" } };
        QCOMPARE(deteccao::porta_conversor_usb(portas).value_or(""), "COM7");
    }

    void hwid_usb()
    {
        QCOMPARE(hwid::usb(0x0403, 0x6001, "A5069RR4"), "USB VID:PID=0403:6001 SER=A5069RR4");
        // Ids are padded to four digits and put in capitals (0x67b gives 067B), and an empty
        // serial number drops the SER part altogether.
        QCOMPARE(hwid::usb(0x67b, 0xabcd, ""), "USB VID:PID=067B:ABCD");
    }

    void anuncios()
    {
        QTemporaryDir pasta;
        QTemporaryDir portas;
        const QString porta = portas.filePath("pts-simulado");
        // An empty ordinary file is enough to stand for the port, since the reader needs the name
        // to exist.
        QFile(porta).open(QIODevice::WriteOnly);
        auto grava = [&](const QString& nome, const QByteArray& conteudo) {
            QFile f(pasta.filePath(nome));
            // A failure here returns from the lambda only; the test is marked as failed but goes
            // on.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        };
        // The process number is this test's own, so the announcement counts as coming from a
        // running simulator.
        anuncio::Anuncio a { porta, hwid::usb(0x0403, 0x6001, "13072022A1"), "13072022A1",
            "Forno Termovix Lumic Nimbel", QCoreApplication::applicationPid() };
        grava("bancada-1.json", anuncio::para_json(a));
        // Only the port changes, so its missing name is the sole reason for the second
        // announcement to be dropped.
        a.porta = portas.filePath("ja-encerrado");
        grava("bancada-2.json", anuncio::para_json(a));
        grava("bancada-3.json", "{ não é json");
        // Valid JSON, but it names no port. Of the four files only the first must survive, and the
        // bad ones must not stop the reading.
        grava("bancada-4.json", R"({"hwid": "x"})");

        const ListaPortas lidas = anuncio::ler(pasta.path());
        QCOMPARE(lidas.size(), 1);
        QCOMPARE(lidas[0].nome, porta);
        QCOMPARE(lidas[0].numero_serie, "13072022A1");

        // Announced ports come after the system's and follow the same rules.
        const ListaPortas todas = PortCatalog(pasta.path()).listar();
        // The machine running the test may have ports of its own, so only the end of the list is
        // predictable.
        QCOMPARE(todas.last().nome, porta);
        QCOMPARE(deteccao::get_com_ports(todas).last(),
            (deteccao::Dispositivo { "Forno Termovix Lumic Nimbel", porta }));
    }

    void anuncio_de_simulador_encerrado_data()
    {
        QTest::addColumn<qint64>("pid");
        // 2147483647 is far above the process numbers Linux gives out, so no running process can
        // have it.
        QTest::newRow("processo que não existe") << qint64(std::numeric_limits<qint32>::max());
        QTest::newRow("sem pid") << qint64(0);
    }
    void anuncio_de_simulador_encerrado()
    {
        if (!QFileInfo::exists("/proc/self"))
            QSKIP("o sistema não mostra os processos em /proc");
        QFETCH(qint64, pid);
        QTemporaryDir pasta;
        QTemporaryDir portas;
        // The port name still exists: a fixed name taken over by a simulator started since.
        const QString porta = portas.filePath("forno");
        QFile(porta).open(QIODevice::WriteOnly);
        QFile f(pasta.filePath("bancada-1.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(anuncio::para_json({ porta, hwid::usb(0x0403, 0x6001, "18111929A1"), "18111929A1",
            "Forno Termovix Lumic Oderan", pid }));
        // Flushes the text to disk before ler opens the file. Left in the buffer, it would make
        // the list empty for the wrong reason and the test would pass without testing the process
        // number.
        f.close();
        QVERIFY(anuncio::ler(pasta.path()).isEmpty());
    }

    void porta_inexistente()
    {
        QString erro;
        QVERIFY(!abrir_linha_serial("/dev/termovix-nao-existe", &erro));
        // In Portuguese; the driver's English text may follow in parentheses.
        QVERIFY2(erro.startsWith(QStringLiteral("a porta não foi encontrada")), qPrintable(erro));
        QVERIFY(!PortCatalog::pode_abrir("/dev/termovix-nao-existe"));
    }

    void pasta_dos_anuncios()
    {
        qputenv(anuncio::variavel_pasta, "/tmp/outra-bancada");
        QCOMPARE(anuncio::pasta(), "/tmp/outra-bancada");
        // The folder is looked up at each call: the variable wins while it is set, and the default
        // returns once it is gone. Only the end of the default is compared, leaving its parent
        // folder open.
        qunsetenv(anuncio::variavel_pasta);
        QVERIFY(anuncio::pasta().endsWith("/termovix-bancada"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogo)
#include "test_catalogo.moc"
