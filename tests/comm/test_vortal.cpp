// The Kestro Vortal driver over an in-memory line.
#include "comm/erros.h"
#include "comm/pacote.h"
#include "comm/vortal.h"
#include "comm/vortal_protocolo.h"
#include "hex.h"
#include "linha_memoria.h"

#include <QTest>

using namespace termovix;

namespace {

// A Vortal whose channels are configured as tipo_saida (both) and whose value
// replies carry valor (bytes 3 to 7).
LinhaMemoria::Responder simulado(
    std::uint8_t tipo, std::uint8_t modo, QByteArray valor = hex("00 00 00 00 06"))
{
    // Answers by the second and third bytes of the command, the operation and the group.
    // Everything is captured by value, so the responder does not depend on the arguments of
    // simulado.
    return [=](const QByteArray& c) -> QByteArray {
        const auto op = pacote::byte(c, 1), grupo = pacote::byte(c, 2);
        // A write is acknowledged with its first three bytes and a checksum; what was written is
        // not kept, so later readings still give the type and mode chosen at the start.
        if (op == 0x57)
            return pacote::com_checksum(c.left(3));
        // The channel byte is not looked at: input and output report the same configuration.
        if (grupo == 0x02)
            return pacote::com_checksum(
                c.left(3) + QByteArray(1, static_cast<char>(tipo)) + QByteArray(1, static_cast<char>(modo)));
        // Three header bytes, five of value and one of checksum: nine in all.
        return pacote::com_checksum(c.left(3) + valor);
    };
}

// The pointer only watches the line, which the driver owns; it is good for as long as this object
// lives.
struct Montagem {
    LinhaMemoria* linha;
    Vortal driver;
};

// The address is taken before the line is moved into the driver. A plain new with braces is used
// because Montagem is an aggregate, which make_unique cannot build from a list of values before
// C++20.
std::unique_ptr<Montagem> montar(LinhaMemoria::Responder r, const QString& unidade = "°C")
{
    auto linha = std::make_unique<LinhaMemoria>(std::move(r));
    auto* p = linha.get();
    return std::unique_ptr<Montagem>(new Montagem { p, Vortal(std::move(linha), unidade) });
}

} // namespace

class TestVortal : public QObject {
    Q_OBJECT
private slots:
    void comandos_de_leitura()
    {
        // The last byte is the XOR of those before it: 01 ^ 52 ^ 02 ^ 01 = 50.
        QCOMPARE(em_hex(vortal::ler_configuracao_entrada()), "01 52 02 01 50");
        QCOMPARE(em_hex(vortal::ler_configuracao_saida()), "01 52 02 03 52");
        QCOMPARE(em_hex(vortal::ler_valor_entrada()), "01 52 05 05 53");
        QCOMPARE(em_hex(vortal::ler_valor_saida()), "01 52 05 0A 5C");
        // The same commands again, this time as the driver really sends them, in the order of the
        // calls.
        auto m = montar(simulado(2, 1));
        m->driver.ler_valor_canal_entrada();
        m->driver.ler_configuracao_canal_saida();
        QCOMPARE(em_hex(m->linha->escritos().at(0)), "01 52 05 05 53");
        QCOMPARE(em_hex(m->linha->escritos().at(1)), "01 52 02 03 52");
    }

    void configuracao_enviada_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("rjch");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("bytes");
        // After the channel, 01 for input or 03 for output, come the type and the mode: here 02
        // and 01. The checksum is 01 ^ 57 ^ 02 ^ 01 ^ 02 ^ 01 = 56.
        QTest::newRow("K interna °C") << true << "K"
                                      << "junta fria interna °C"
                                      << "°C"
                                      << "01 57 02 01 02 01 56";
        QTest::newRow("mA Passivo") << false << "mA"
                                    << "Passivo"
                                    << "°C"
                                    << "01 57 02 03 21 02 74";
        // The driver is built for °F here, since a mode text in the other unit is refused, as
        // configuracao_recusada shows. The type is 11 hex, the 17 used in the reading tests.
        QTest::newRow("Pt100 4 fios °F") << true << "Pt100 IEC"
                                         << "4 fios °F"
                                         << "°F"
                                         << "01 57 02 01 11 02 46";
    }
    void configuracao_enviada()
    {
        QFETCH(bool, entrada);
        QFETCH(QString, tipo);
        QFETCH(QString, rjch);
        QFETCH(QString, unidade);
        QFETCH(QString, bytes);
        auto m = montar(simulado(2, 1), unidade);
        if (entrada)
            m->driver.configura_canal_entrada(tipo, rjch);
        else
            m->driver.configura_canal_saida(tipo, rjch);
        // value(0) gives an empty array when nothing was written, so the comparison fails cleanly
        // where at(0) would stop the program.
        QCOMPARE(em_hex(m->linha->escritos().value(0)), bytes);
    }

    void configuracao_recusada()
    {
        auto m = montar(simulado(2, 1));
        QVERIFY_THROWS_EXCEPTION(
            KestroExceptionProbe, m->driver.configura_canal_entrada("Probe aux", "não usado"));
        // The type is good and the mode would be too, but the driver was built for °C.
        QVERIFY_THROWS_EXCEPTION(KestroExceptionParametrosInvalidos,
            m->driver.configura_canal_entrada("K", "junta fria interna °F"));
        QVERIFY_THROWS_EXCEPTION(
            KestroExceptionParametrosInvalidos, m->driver.configura_canal_saida("CP1", "bar"));
        // Refused configurations are caught before the line is used, so the device never sees part
        // of one.
        QVERIFY(m->linha->escritos().isEmpty());
    }

    void configuracao_lida_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("entrada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("rjch");
        QTest::newRow("TC K interna") << 2 << 1 << true << "TC K"
                                      << "junta fria interna °C";
        QTest::newRow("TC L externa") << 9 << 2 << false << "TC L"
                                      << "junta fria externa °C";
        QTest::newRow("mA 33 lê Ativo") << 33 << 2 << false << "mA"
                                        << "Ativo";
        QTest::newRow("mA 32 lê Passivo") << 32 << 1 << true << "mA"
                                          << "Passivo";
        // This row and the next share the same two bytes: mode 2 reads as four wires on the input,
        // but as three on the output.
        QTest::newRow("Pt100 entrada 4 fios") << 17 << 2 << true << "Pt100 IEC"
                                              << "4 fios °C";
        QTest::newRow("Pt100 saída sempre 3 fios") << 17 << 2 << false << "Pt100 IEC"
                                                   << "3 fios °C";
        QTest::newRow("2V") << 50 << 1 << true << "2V"
                            << "não usado";
        // An unknown type is no error: both names come back empty, and it is up to the caller to
        // notice.
        QTest::newRow("desconhecido") << 40 << 1 << true << ""
                                      << "";
    }
    void configuracao_lida()
    {
        QFETCH(int, tipo);
        QFETCH(int, modo);
        QFETCH(bool, entrada);
        QFETCH(QString, nome);
        QFETCH(QString, rjch);
        auto m = montar(simulado(static_cast<std::uint8_t>(tipo), static_cast<std::uint8_t>(modo)));
        const auto lida
            = entrada ? m->driver.ler_configuracao_canal_entrada() : m->driver.ler_configuracao_canal_saida();
        QCOMPARE(lida, (ConfiguracaoCanal { nome, rjch }));
    }

    void valores_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<double>("valor");
        // Four bytes of big-endian signed integer, then a code that places the decimal point: 09F6
        // is 2550, and code 06 means two decimals, so 25.5.
        QTest::newRow("25.5") << "00 00 09 F6 06" << 25.5;
        // The same number in two's complement: FFFFF60A is -2550.
        QTest::newRow("-25.5") << "FF FF F6 0A 06" << -25.5;
        // 3039 hex is 12345 and code FD, 253, gives four decimals.
        QTest::newRow("código 253") << "00 00 30 39 FD" << 1.2345;
        QTest::newRow("código 8") << "00 00 00 2A 08" << 42.0;
        // 1E240 hex is 123456 with five decimals. In these rows codes 3, 6 and 8 leave 8 minus the
        // code as decimals; 253 does not follow that rule.
        QTest::newRow("código 3") << "00 01 E2 40 03" << 1.23456;
    }
    void valores()
    {
        QFETCH(QString, bytes);
        QFETCH(double, valor);
        auto m = montar(simulado(2, 1, hex(bytes.toLatin1())));
        QCOMPARE(m->driver.ler_valor_canal_entrada(), valor);
        QCOMPARE(m->driver.ler_valor_canal_saida(), valor);
    }

    void valores_ruins()
    {
        // The code 06 is a known one, so it is the number itself that is refused.
        QVERIFY_THROWS_EXCEPTION(ErroValorForaLimites,
            montar(simulado(2, 1, hex("7F 00 00 00 06")))->driver.ler_valor_canal_entrada());
        // The reverse case: a harmless number with a code, 09, that the driver does not know.
        QVERIFY_THROWS_EXCEPTION(ErroDecodificacao,
            montar(simulado(2, 1, hex("00 00 00 01 09")))->driver.ler_valor_canal_entrada());
        // An empty responder behaves as a device that says nothing.
        QVERIFY_THROWS_EXCEPTION(KestroExceptionVazio, montar({})->driver.ler_valor_canal_entrada());
        // A reply cut to five bytes: the XOR of the first four is 56, not the 00 at the end.
        QVERIFY_THROWS_EXCEPTION(KestroExceptionChecksum, montar([](const QByteArray&) {
            return hex("01 52 05 00 00");
        })->driver.ler_valor_canal_entrada());
        // The full nine bytes, but the first eight give 50 where the reply ends in 00. Length
        // alone does not make a reply good.
        QVERIFY_THROWS_EXCEPTION(KestroExceptionChecksum, montar([](const QByteArray&) {
            return hex("01 52 05 00 00 00 00 06 00");
        })->driver.ler_valor_canal_entrada());
        // Kept in a variable because the failure has to be set on the line before the reading is
        // made.
        auto sem_escrita = montar(simulado(2, 1));
        sem_escrita->linha->set_falha_escrita(true);
        QVERIFY_THROWS_EXCEPTION(KestroTimeout, sem_escrita->driver.ler_valor_canal_saida());
    }

    void escrita_de_valor_data()
    {
        QTest::addColumn<int>("tipo_saida");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("bytes");
        // 100.0 times the scale of 100 is 10000, 2710 hex, sent as a big-endian signed integer.
        QTest::newRow("100 em Pt100") << 17 << "100.0"
                                      << "01 57 04 0A 00 00 27 10 6F";
        // -12.5 times 100 is -1250, FFFFFB1E in two's complement.
        QTest::newRow("-12.5 em TC K") << 2 << "-12.5"
                                       << "01 57 04 0A FF FF FB 1E BD";
        // A decimal comma must give the same bytes as the point in the row above.
        QTest::newRow("vírgula") << 2 << "-12,5"
                                 << "01 57 04 0A FF FF FB 1E BD";
        // 0.29 * 100 is 28.999… in binary: still 29 steps, not 28.
        QTest::newRow("0.29 em TC K") << 2 << "0.29"
                                      << "01 57 04 0A 00 00 00 1D 45";
        // The scale here is 10: 12.39 becomes 123.9 and is cut to 123, 7B hex, not rounded to 124.
        // Together with the 0.29 row this fixes the rule: binary error is absorbed, but a real
        // fraction of a step is dropped.
        QTest::newRow("trunca em TC R") << 6 << "12.39"
                                        << "01 57 04 0A 00 00 00 7B 23";
        // The scale for current is 10000, so 12 becomes 120000, 1D4C0 hex.
        QTest::newRow("mA") << 33 << "12"
                            << "01 57 04 0A 00 01 D4 C0 4D";
    }
    void escrita_de_valor()
    {
        QFETCH(int, tipo_saida);
        QFETCH(QString, valor);
        QFETCH(QString, bytes);
        // The type matters even though only a value is written: the driver reads it back from the
        // output and takes the scale from it.
        auto m = montar(simulado(static_cast<std::uint8_t>(tipo_saida), 1));
        m->driver.escrever_valor_canal_saida(valor);
        // First the output configuration, to learn the scale.
        QCOMPARE(m->linha->escritos().size(), 2);
        QCOMPARE(em_hex(m->linha->escritos().at(0)), "01 52 02 03 52");
        QCOMPARE(em_hex(m->linha->escritos().at(1)), bytes);
    }

    void escalas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("escala");
        // The scale is the number of steps per unit and limits the finest value that can be sent:
        // with 10000 that is 0.0001, with 10 only 0.1.
        QTest::newRow("mA") << "mA" << 10000;
        QTest::newRow("20V") << "20V" << 10000;
        QTest::newRow("200mV") << "200mV" << 1000;
        QTest::newRow("Res 500ohms") << "Res 500ohms" << 1000;
        QTest::newRow("TC K") << "TC K" << 100;
        QTest::newRow("TC L") << "TC L" << 100;
        QTest::newRow("TC B") << "TC B" << 10;
        QTest::newRow("Cu10") << "Cu10" << 10;
        QTest::newRow("Ni120") << "Ni120" << 100;
        // The voltage ranges do not share one scale: 10000 for 20V, 1000 for 200mV and 100 here,
        // so a scale cannot be inferred from a similar name.
        QTest::newRow("2V") << "2V" << 100;
        QTest::newRow("Pulso") << "Pulso" << 1;
        QTest::newRow("Frequencia") << "Frequencia" << 10;
        // The empty name is what an unknown type reads as; it falls back to 10 and raises no
        // error.
        QTest::newRow("desconhecido") << "" << 10;
    }
    void escalas()
    {
        QFETCH(QString, tipo);
        QFETCH(int, escala);
        QCOMPARE(vortal::escala_saida(tipo), escala);
    }
};

QTEST_GUILESS_MAIN(TestVortal)
#include "test_vortal.moc"
