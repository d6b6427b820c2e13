// The furnace command driver over an in-memory line.
#include "comm/erros.h"
#include "comm/forno_oderan.h"
#include "comm/pacote.h"
#include "hex.h"
#include "linha_memoria.h"

#include <QTest>
#include <functional>

using namespace termovix;

namespace {

// Pairs the driver with a plain pointer to the line it owns. linha does not own anything: the line
// was handed to forno, so the pointer is meant for use while this object is alive.
struct Montagem {
    LinhaMemoria* linha;
    Forno_oderan forno;
};

// Builds the pair on the heap and returns its owner, so a test can use it as one temporary
// expression or keep it in a variable and look at the line afterwards.
std::unique_ptr<Montagem> montar(LinhaMemoria::Responder r)
{
    auto linha = std::make_unique<LinhaMemoria>(std::move(r));
    // The address has to be taken before the move below. Afterwards the local unique_ptr is null
    // and the line can no longer be reached through it.
    auto* p = linha.get();
    // Montagem is an aggregate filled with braces, hence the explicit new: std::make_unique
    // initialises with parentheses, which aggregates do not accept before C++20.
    return std::unique_ptr<Montagem>(new Montagem { p, Forno_oderan(std::move(linha)) });
}

// Makes a device that accepts whatever it is sent. A reply repeats the first four bytes of the
// command, then carries dados and a checksum; four data bytes therefore give a nine-byte frame.
LinhaMemoria::Responder responde_com(const QByteArray& dados)
{
    // dados is captured by value because the lambda is stored in the line and runs long after the
    // argument has gone.
    return [dados](const QByteArray& c) {
        // A configuration write (0x57 at index 1, 0xCC at index 3) is answered with the command
        // itself, because the driver compares that reply with what it sent. A reply built from
        // dados would be refused there.
        if (pacote::byte(c, 1) == 0x57 && pacote::byte(c, 3) == 0xCC)
            return c;
        return pacote::com_checksum(c.left(4) + dados);
    };
}

using Operacao = std::function<void(Forno_oderan&)>;

} // namespace

// Needed for Operacao to travel through a QTest data column, which stores values by meta-type. The
// macro specialises a Qt template, so it stays outside the anonymous namespace.
Q_DECLARE_METATYPE(Operacao)

class TestForno : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a driver call with the exact frame it must send. The ninth byte is the XOR of
    // the first eight: for the first row 02 ^ 52 ^ B2 ^ DD = 3F, and the four zero bytes change
    // nothing.
    void comando_enviado_data()
    {
        QTest::addColumn<Operacao>("operacao");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("pv bloco 2") << Operacao([](Forno_oderan& f) { f.ler_valor_pv("forno2"); })
                                    << "02 52 B2 DD 00 00 00 00 3F";
        QTest::newRow("pv bloco 1") << Operacao([](Forno_oderan& f) { f.ler_valor_pv("forno1"); })
                                    << "01 52 B2 DD 00 00 00 00 3C";
        // "off" is sent as four FF bytes in place of a number. They cancel in pairs in the XOR, so
        // the checksum is that of the first four bytes, 3A.
        QTest::newRow("set point off")
            << Operacao([](Forno_oderan& f) { f.escrever_set_point("forno1", "off"); })
            << "01 57 B1 DD FF FF FF FF 3A";
        // The value goes out as a big-endian IEEE 754 single: 150 = 1.171875 x 2^7 = 43 16 00 00.
        // The checksum is 3A ^ 43 ^ 16 = 6F.
        QTest::newRow("set point 150")
            << Operacao([](Forno_oderan& f) { f.escrever_set_point("forno1", 150.0); })
            << "01 57 B1 DD 43 16 00 00 6F";
        // Text with a decimal comma must produce the same frame as the number 150.0.
        QTest::newRow("set point texto")
            << Operacao([](Forno_oderan& f) { f.escrever_set_point("forno1", "150,0"); })
            << "01 57 B1 DD 43 16 00 00 6F";
        // The unit is set through the same call as the sensor type: "unidade" becomes type 14 and
        // °C becomes mode 01.
        QTest::newRow("unidade °C") << Operacao([](Forno_oderan& f) {
            f.configura_canal_entrada("forno1", "unidade", "°C");
        }) << "01 57 AA CC 14 01 00 00 25";
        // The serial number is a value read whose first data byte is 13, the same code that
        // configuracao_lida expects to decode as num_serie.
        QTest::newRow("número de série") << Operacao([](Forno_oderan& f) { f.ler_numero_serie("forno1"); })
                                         << "01 52 AA DD 13 00 00 00 37";
        QTest::newRow("K junta interna") << Operacao([](Forno_oderan& f) {
            f.configura_canal_entrada("forno1", "K", "junta fria interna");
        }) << "01 57 AA CC 01 01 00 00 30";
        QTest::newRow("probe auxiliar")
            << Operacao([](Forno_oderan& f) { f.ler_valor_probe_auxiliar("forno1"); })
            << "01 52 BB DD 00 00 00 00 35";
        QTest::newRow("set point lido") << Operacao([](Forno_oderan& f) { f.ler_valor_set_point("forno2"); })
                                        << "02 52 B1 DD 00 00 00 00 3C";
    }
    // The one canned reply has to suit every row: as a number, 00 01 00 00 is a tiny positive
    // float that matches neither marker, and configuration writes get their echo instead.
    void comando_enviado()
    {
        QFETCH(Operacao, operacao);
        QFETCH(QString, bytes);
        auto m = montar(responde_com(hex("00 01 00 00")));
        operacao(m->forno);
        // The count comes first because QCOMPARE leaves the test on failure, so first() is not
        // called on an empty list. It also rules out repeated or extra frames.
        QCOMPARE(m->linha->escritos().size(), 1);
        QCOMPARE(em_hex(m->linha->escritos().first()), bytes);
    }

    // Rows that differ from an accepted call in one respect, so that the refusal can be traced to
    // that argument.
    void parametros_invalidos_data()
    {
        QTest::addColumn<Operacao>("operacao");
        QTest::newRow("bloco 3") << Operacao([](Forno_oderan& f) { f.ler_valor_pv("forno3"); });
        QTest::newRow("bloco vazio") << Operacao([](Forno_oderan& f) { f.escrever_set_point("", 10.0); });
        // Block names are case sensitive: the same call with "forno1" is accepted in
        // comando_enviado_data.
        QTest::newRow("bloco na configuração") << Operacao(
            [](Forno_oderan& f) { f.configura_canal_entrada("Forno1", "K", "junta fria interna"); });
        QTest::newRow("Pt100 com junta") << Operacao(
            [](Forno_oderan& f) { f.configura_canal_entrada("forno1", "Pt100 IEC", "junta fria interna"); });
        // This driver takes the junction without a unit, which is configured separately through
        // "unidade". The Kestro driver wants both in one text.
        QTest::newRow("junta com unidade") << Operacao(
            [](Forno_oderan& f) { f.configura_canal_entrada("forno1", "K", "junta fria interna °C"); });
        QTest::newRow("mA com fios") << Operacao(
            [](Forno_oderan& f) { f.configura_canal_entrada("forno1", "mA Ativo", "3 fios"); });
        // K is a valid sensor type but not a valid unit; the second argument is checked against
        // the list that belongs to the first.
        QTest::newRow("unidade K") << Operacao(
            [](Forno_oderan& f) { f.configura_canal_entrada("forno1", "unidade", "K"); });
        QTest::newRow("set point texto")
            << Operacao([](Forno_oderan& f) { f.escrever_set_point("forno1", "desligado"); });
    }
    void parametros_invalidos()
    {
        QFETCH(Operacao, operacao);
        auto m = montar(responde_com({}));
        QVERIFY_THROWS_EXCEPTION(FornoExceptionParametrosInvalidos, operacao(m->forno));
        // Arguments must be checked before anything is transmitted, so a refused call leaves the
        // furnace untouched.
        QVERIFY(m->linha->escritos().isEmpty());
    }

    // In dados the first byte selects the type and the second the mode, whose meaning depends on
    // the type: 02 is an external junction for TC B but four wires for Pt100 IEC.
    void configuracao_lida_data()
    {
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("rjch");
        QTest::newRow("TC J") << "00 01 00 00"
                              << "TC J"
                              << "junta fria interna";
        QTest::newRow("TC B externa") << "07 02 00 00"
                                      << "TC B"
                                      << "junta fria externa";
        // An unknown mode is not an error: the type is still reported, with an empty text beside
        // it.
        QTest::newRow("TC K modo estranho") << "01 07 00 00"
                                            << "TC K"
                                            << "";
        QTest::newRow("Pt100 IEC 4 fios") << "08 02 00 00"
                                          << "Pt100 IEC"
                                          << "4 fios";
        QTest::newRow("Ni120 3 fios") << "0D 01 00 00"
                                      << "Ni120"
                                      << "3 fios";
        // For this type the mode is ignored, so 05 still reads as "não usado".
        QTest::newRow("mA Passivo") << "0E 05 00 00"
                                    << "mA Passivo"
                                    << "não usado";
        QTest::newRow("num_serie") << "13 00 00 00"
                                   << "num_serie"
                                   << "não usado";
        QTest::newRow("unidade °F") << "14 02 00 00"
                                    << "unidade"
                                    << "°F";
        QTest::newRow("unidade modo 0") << "14 00 00 00"
                                        << "unidade"
                                        << "";
    }
    void configuracao_lida()
    {
        QFETCH(QString, dados);
        QFETCH(QString, tipo);
        QFETCH(QString, rjch);
        auto m = montar(responde_com(hex(dados.toLatin1())));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m->forno.ler_configuracao_canal_entrada("forno1"), (ConfiguracaoCanal { tipo, rjch }));
    }

    // An unknown type raises an error, unlike an unknown mode. 15 is one above 14, the highest
    // type code in the table above.
    void configuracao_desconhecida()
    {
        auto desconhecido = montar(responde_com(hex("15 01 00 00")));
        QVERIFY_THROWS_EXCEPTION(
            ErroDecodificacao, desconhecido->forno.ler_configuracao_canal_entrada("forno1"));
    }

    // Two bit patterns stand for conditions, not numbers, and which of them counts depends on the
    // call: 7F 00 00 00 is out of limits for the input channel, the auxiliary probe and the serial
    // number, while 7E 00 00 00 is tested as a missing probe on the auxiliary probe.
    void marcadores()
    {
        const QByteArray fora = hex("7F 00 00 00"), sem_probe = hex("7E 00 00 00");
        QVERIFY_THROWS_EXCEPTION(
            ErroValorForaLimites, montar(responde_com(fora))->forno.ler_valor_canal_entrada("forno1"));
        QVERIFY_THROWS_EXCEPTION(
            ErroValorForaLimites, montar(responde_com(fora))->forno.ler_valor_probe_auxiliar("forno1"));
        QVERIFY_THROWS_EXCEPTION(
            ErroValorForaLimites, montar(responde_com(fora))->forno.ler_numero_serie("forno1"));
        QVERIFY_THROWS_EXCEPTION(
            FornoExceptionProbe, montar(responde_com(sem_probe))->forno.ler_valor_probe_auxiliar("forno1"));
        // Where no marker applies the bytes are a number.
        QVERIFY(montar(responde_com(sem_probe))->forno.ler_valor_canal_entrada("forno1") > 1e37);
        // Read as a float, 7F 00 00 00 is 2^127, about 1.7e38, so passing 1e38 shows that the
        // pattern was decoded and not intercepted.
        QVERIFY(montar(responde_com(fora))->forno.ler_valor_pv("forno1") > 1e38);
        QVERIFY(montar(responde_com(fora))->forno.ler_valor_set_point("forno1") > 1e38);
        // 42 C8 80 00 is 1.56640625 x 2^6 = 100.25, which a double holds exactly.
        QCOMPARE(montar(responde_com(hex("42 C8 80 00")))->forno.ler_valor_pv("forno2"), 100.25);
    }

    void respostas_ruins()
    {
        // With no responder the line never answers, and silence has its own exception, separate
        // from a damaged frame.
        auto vazio = montar({});
        QVERIFY_THROWS_EXCEPTION(FornoExceptionVazio, vazio->forno.ler_valor_pv("forno1"));
        // No waiting loop: only the read's own time-out.
        QCOMPARE(vazio->linha->espera_total_ms(), 1000);
        // Five bytes are more than silence but less than a frame, and count as a checksum error.
        auto curta = montar([](const QByteArray& c) { return c.left(5); });
        QVERIFY_THROWS_EXCEPTION(FornoExceptionChecksum, curta->forno.ler_valor_pv("forno1"));
        auto errada = montar([](const QByteArray& c) { return c.left(8) + "\x00"; });
        QVERIFY_THROWS_EXCEPTION(FornoExceptionChecksum, errada->forno.ler_valor_pv("forno1"));
        // The reply's checksum is right for its own bytes, 01 57 AA CC 14 01 00 01 24, but the
        // command ended in 00 25. A configuration reply must match the command, not merely be
        // consistent.
        auto eco_errado
            = montar([](const QByteArray& c) { return pacote::com_checksum(c.left(7) + "\x01"); });
        QVERIFY_THROWS_EXCEPTION(
            FornoExceptionChecksum, eco_errado->forno.configura_canal_entrada("forno1", "unidade", "°C"));
        // A failed write surfaces as a time-out, before any reply is considered.
        auto sem_escrita = montar(responde_com({}));
        sem_escrita->linha->set_falha_escrita(true);
        QVERIFY_THROWS_EXCEPTION(FornoTimeout, sem_escrita->forno.escrever_set_point("forno1", 20.0));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestForno)
#include "test_forno.moc"
