// The Kestro 100/200 driver over an in-memory line: the bytes it sends, how it
// reads replies, and which error each bad reply becomes.
#include "comm/calibrador.h"
#include "comm/erros.h"
#include "comm/kestro_protocolo.h"
#include "comm/pacote.h"
#include "hex.h"
#include "linha_memoria.h"

#include <QTest>

using namespace termovix;

namespace {

// A calibrator that answers every command with a well-formed reply carrying dados.
LinhaMemoria::Responder responde_com(const QByteArray& dados)
{
    // dados is copied into the lambda, which outlives this call. Four data bytes after the
    // command's first four, plus the checksum, give the nine bytes the driver expects.
    return [dados](const QByteArray& c) {
        // Configuration writes get their own bytes back, since the driver checks that reply
        // against the command; a frame built from dados would normally carry another checksum and
        // be refused.
        if (pacote::byte(c, 1) == kestro::escrita && pacote::byte(c, 3) == kestro::item_configuracao)
            return c;
        return pacote::com_checksum(c.left(4) + dados);
    };
}

// Keeps a non-owning view of the line next to the driver that owns it, so a test can inspect the
// traffic after a call. linha is to be used only while this object exists.
struct Montagem {
    LinhaMemoria* linha;
    Calibrador calibrador;
};

std::unique_ptr<Montagem> montar(LinhaMemoria::Responder r)
{
    auto linha = std::make_unique<LinhaMemoria>(std::move(r));
    // Taken before ownership moves into the driver, because the local pointer is null from then
    // on.
    auto* p = linha.get();
    return std::unique_ptr<Montagem>(new Montagem { p, Calibrador(std::move(linha)) });
}

// Turns an operation name from a data table into a call, so the tables can hold plain strings.
// Results of the reads are dropped: callers look at the bytes sent or the exception thrown, which
// passes through unchanged. a and b are ignored by operations without arguments, and a new
// operation in a table needs a branch here.
void executa(Calibrador& c, const QString& operacao, const QString& a, const QString& b)
{
    if (operacao == "configura_canal_entrada")
        c.configura_canal_entrada(a, b);
    else if (operacao == "configura_canal_saida")
        c.configura_canal_saida(a, b);
    else if (operacao == "ler_configuracao_canal_entrada")
        c.ler_configuracao_canal_entrada();
    else if (operacao == "ler_configuracao_canal_saida")
        c.ler_configuracao_canal_saida();
    else if (operacao == "ler_valor_canal_entrada")
        c.ler_valor_canal_entrada();
    else if (operacao == "ler_valor_canal_saida")
        c.ler_valor_canal_saida();
    else if (operacao == "escrever_valor_canal_saida")
        c.escrever_valor_canal_saida(a);
    else
        QFAIL("operação desconhecida");
}

} // namespace

// Each slot builds its own rig, so no state passes from one test or data row to the next. Slots
// ending in _data feed the slot of the same name, which runs once per row.
class TestKestro : public QObject {
    Q_OBJECT
private slots:
    // Expected frames, nine bytes each, the last being the XOR of the other eight. The third byte
    // selects the channel, AA for input and BB for output; the fourth selects configuration, CC,
    // or value, DD.
    void comando_enviado_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("ler configuração entrada") << "ler_configuracao_canal_entrada"
                                                  << ""
                                                  << ""
                                                  << "01 52 AA CC 00 00 00 00 35";
        QTest::newRow("ler valor entrada") << "ler_valor_canal_entrada"
                                           << ""
                                           << ""
                                           << "01 52 AA DD 00 00 00 00 24";
        QTest::newRow("ler configuração saída") << "ler_configuracao_canal_saida"
                                                << ""
                                                << ""
                                                << "01 52 BB CC 00 00 00 00 24";
        // The checksum is 35, the same as for reading the input configuration, because AA ^ CC
        // equals BB ^ DD. Comparing the whole frame is what tells the two commands apart.
        QTest::newRow("ler valor saída") << "ler_valor_canal_saida"
                                         << ""
                                         << ""
                                         << "01 52 BB DD 00 00 00 00 35";
        // Wires and unit share one mode byte: "3 fios °C" becomes 01 after the type code 08, and
        // the checksum is 30 ^ 08 ^ 01 = 39.
        QTest::newRow("Pt100 IEC 3 fios") << "configura_canal_entrada"
                                          << "Pt100 IEC"
                                          << "3 fios °C"
                                          << "01 57 AA CC 08 01 00 00 39";
        // Active and passive mA are separate type codes, 11 and 10, each sent with its own mode
        // byte, 02 here and 01 in the next row.
        QTest::newRow("saída mA Ativo") << "configura_canal_saida"
                                        << "mA"
                                        << "Ativo"
                                        << "01 57 BB CC 11 02 00 00 32";
        QTest::newRow("entrada mA Passivo") << "configura_canal_entrada"
                                            << "mA"
                                            << "Passivo"
                                            << "01 57 AA CC 10 01 00 00 21";
        // A thermocouple may be named with or without the "TC " prefix. This row and the next must
        // give identical frames.
        QTest::newRow("J igual a TC J") << "configura_canal_entrada"
                                        << "J"
                                        << "junta fria interna °C"
                                        << "01 57 AA CC 00 01 00 00 31";
        QTest::newRow("TC J") << "configura_canal_entrada"
                              << "TC J"
                              << "junta fria interna °C"
                              << "01 57 AA CC 00 01 00 00 31";
        // For pressure types the mode byte is the unit: psi is 0C.
        QTest::newRow("CP2 psi") << "configura_canal_entrada"
                                 << "CP2"
                                 << "psi"
                                 << "01 57 AA CC 17 0C 00 00 2B";
        // The checksum equals the one for CP2 psi, since 17 ^ 0C = 1B, so only the type and mode
        // bytes distinguish the two frames.
        QTest::newRow("Probe aux") << "configura_canal_entrada"
                                   << "Probe aux"
                                   << "não usado"
                                   << "01 57 AA CC 1B 00 00 00 2B";
        // 100 is 1.5625 x 2^6, sent as the big-endian float 42 C8 00 00; the checksum is 30 ^ 42 ^
        // C8 = BA. The value is passed as text, and the next row shows that a comma works as well
        // as a point.
        QTest::newRow("escrever 100.0") << "escrever_valor_canal_saida"
                                        << "100.0"
                                        << ""
                                        << "01 57 BB DD 42 C8 00 00 BA";
        QTest::newRow("escrever 100,0 com vírgula") << "escrever_valor_canal_saida"
                                                    << "100,0"
                                                    << ""
                                                    << "01 57 BB DD 42 C8 00 00 BA";
    }
    void comando_enviado()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, bytes);
        // One reply serves all rows: as a configuration it is a known type and mode, TC K with
        // internal junction in °C, and as a float it is a tiny number that is neither marker.
        auto m = montar(responde_com(hex("01 01 00 00")));
        executa(m->calibrador, operacao, a, b);
        // Checked before first() because a failed QCOMPARE returns, which keeps an empty list from
        // being indexed. It also fails if the driver repeats a command.
        QCOMPARE(m->linha->escritos().size(), 1);
        QCOMPARE(em_hex(m->linha->escritos().first()), bytes);
    }

    // Each row is a type and mode pair that must be refused. The valid modes depend on the type,
    // so a text that is right for one sensor is wrong for another.
    void parametros_invalidos_nada_enviam_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("rjch");
        QTest::newRow("termopar com fios") << "configura_canal_entrada"
                                           << "K"
                                           << "3 fios °C";
        // mA has to be given as Ativo or Passivo, because that choice selects the type code; "não
        // usado" would leave it open.
        QTest::newRow("mA não usado") << "configura_canal_saida"
                                      << "mA"
                                      << "não usado";
        QTest::newRow("tipo desconhecido") << "configura_canal_entrada"
                                           << "Pt500"
                                           << "3 fios °C";
        // The mode byte encodes wires and unit together, so "3 fios" without a unit cannot be
        // translated.
        QTest::newRow("fios sem unidade") << "configura_canal_entrada"
                                          << "Pt100 IEC"
                                          << "3 fios";
        QTest::newRow("pressão sem unidade") << "configura_canal_entrada"
                                             << "CP1"
                                             << "não usado";
        // Pulso appears in configuracao_lida_data with "cont" and "one shot"; Ativo belongs to mA
        // and is refused here.
        QTest::newRow("pulso") << "configura_canal_saida"
                               << "Pulso"
                               << "Ativo";
        QTest::newRow("2V com modo") << "configura_canal_saida"
                                     << "2V"
                                     << "Ativo";
    }
    void parametros_invalidos_nada_enviam()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, tipo);
        QFETCH(QString, rjch);
        auto m = montar(responde_com({}));
        QVERIFY_THROWS_EXCEPTION(
            KestroExceptionParametrosInvalidos, executa(m->calibrador, operacao, tipo, rjch));
        // The refusal must come before the write: a bad pair leaves no bytes on the line.
        QVERIFY(m->linha->escritos().isEmpty());
    }

    // Type and mode codes in decimal with the texts they decode to. How an unlisted mode is
    // treated depends on the family: thermocouples and resistances fall back to a default, some
    // types ignore the mode, and pressure types refuse it, as configuracao_desconhecida shows.
    void configuracao_lida_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("rjch");
        QTest::newRow("TC J interna °C") << 0 << 1 << "TC J"
                                         << "junta fria interna °C";
        QTest::newRow("TC K externa °C") << 1 << 2 << "TC K"
                                         << "junta fria externa °C";
        QTest::newRow("TC B interna °F") << 7 << 5 << "TC B"
                                         << "junta fria interna °F";
        // Mode 9 falls through to the last choice, external junction in °F, where the furnace
        // driver returns an empty text.
        QTest::newRow("TC R outro modo") << 5 << 9 << "TC R"
                                         << "junta fria externa °F";
        QTest::newRow("Pt100 IEC 4 fios °C") << 8 << 2 << "Pt100 IEC"
                                             << "4 fios °C";
        // Same fallback for resistances: a mode outside the known ones reads as four wires in °F.
        QTest::newRow("Res 4K outro modo") << 15 << 0 << "Res 4K"
                                           << "4 fios °F";
        // The type code alone decides here: 16 is Passivo although the mode is 2, and 17 is Ativo
        // although the mode is 1. The commands sent pair these codes with the opposite modes.
        QTest::newRow("código 16") << 16 << 2 << "mA"
                                   << "Passivo";
        QTest::newRow("código 17") << 17 << 1 << "mA"
                                   << "Ativo";
        QTest::newRow("200mV") << 18 << 3 << "200mV"
                               << "não usado";
        // Unit 0 on a pressure type means that no unit is set and is not an error.
        QTest::newRow("CP1 sem unidade") << 22 << 0 << "CP1"
                                         << "não usado";
        QTest::newRow("CP2 inH2O") << 23 << 14 << "CP2"
                                   << "inH2O";
        QTest::newRow("CP1 Kgf/cm²") << 22 << 4 << "CP1"
                                     << "Kgf/cm²";
        QTest::newRow("Probe aux") << 27 << 0 << "Probe aux"
                                   << "não usado";
        QTest::newRow("Pulso cont") << 29 << 1 << "Pulso"
                                    << "cont";
        QTest::newRow("Pulso one shot") << 29 << 0 << "Pulso"
                                        << "one shot";
        QTest::newRow("Leak Test") << 32 << 0 << "Leak Test"
                                   << "não usado";
    }
    void configuracao_lida()
    {
        QFETCH(int, tipo);
        QFETCH(int, modo);
        QFETCH(QString, nome);
        QFETCH(QString, rjch);
        // Starts with four zero bytes so the frame has its full length; type and mode then take
        // the first two and the rest stay zero.
        QByteArray dados(4, '\0');
        dados[0] = static_cast<char>(tipo);
        dados[1] = static_cast<char>(modo);
        auto m = montar(responde_com(dados));
        // The parentheses around the braces stop the preprocessor from taking their comma as an
        // argument separator.
        QCOMPARE(m->calibrador.ler_configuracao_canal_entrada(), (ConfiguracaoCanal { nome, rjch }));
    }

    // Both codes lie one past the highest in the table above: type 21 is 33, after Leak Test at
    // 32, and unit 0F is 15, after inH2O at 14. The second reply has a valid type, 22 (CP1), so
    // the unit alone causes the error.
    void configuracao_desconhecida()
    {
        auto tipo = montar(responde_com(hex("21 00 00 00")));
        QVERIFY_THROWS_EXCEPTION(ErroDecodificacao, tipo->calibrador.ler_configuracao_canal_saida());
        auto unidade = montar(responde_com(hex("16 0F 00 00")));
        QVERIFY_THROWS_EXCEPTION(ErroDecodificacao, unidade->calibrador.ler_configuracao_canal_entrada());
    }

    // Replies are big-endian floats: 41 CC 00 00 is 1.59375 x 2^4 = 25.5, and C1 48 00 00 has the
    // sign bit set, giving -12.5. On the input channel two patterns are intercepted before this
    // conversion and raise their own exceptions.
    void valores()
    {
        QCOMPARE(montar(responde_com(hex("41 CC 00 00")))->calibrador.ler_valor_canal_entrada(), 25.5);
        QCOMPARE(montar(responde_com(hex("C1 48 00 00")))->calibrador.ler_valor_canal_saida(), -12.5);
        QVERIFY_THROWS_EXCEPTION(ErroValorForaLimites,
            montar(responde_com(hex("7F 00 00 00")))->calibrador.ler_valor_canal_entrada());
        QVERIFY_THROWS_EXCEPTION(KestroExceptionProbe,
            montar(responde_com(hex("7E 00 00 00")))->calibrador.ler_valor_canal_entrada());
        // The output channel has no markers: the bytes are a number like any other.
        QVERIFY(montar(responde_com(hex("7F 00 00 00")))->calibrador.ler_valor_canal_saida() > 1e38);
    }

    void eco_da_configuracao()
    {
        // Only byte 8 of a configuration reply is examined, against the command's.
        auto aceita = montar([](const QByteArray&) { return hex("00 00 00 00 00 00 00 00 39"); });
        // The reply is zero everywhere but in its last byte, 39, which is the checksum of this
        // very command. No exception means success.
        aceita->calibrador.configura_canal_entrada("Pt100 IEC", "3 fios °C");
        // The opposite case: the first eight bytes repeat the command exactly, but the last is 38
        // where the command had 39, so the reply must be refused.
        auto recusa
            = montar([](const QByteArray& c) { return pacote::com_checksum(c.left(8)).left(8) + "\x38"; });
        QVERIFY_THROWS_EXCEPTION(
            KestroExceptionChecksum, recusa->calibrador.configura_canal_entrada("Pt100 IEC", "3 fios °C"));
    }

    // Silence and damage are different errors: no bytes at all is "vazio", while one byte is
    // already enough to make it "checksum".
    void respostas_ruins_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("erro");
        QTest::newRow("nada") << QByteArray() << "vazio";
        QTest::newRow("um byte") << hex("01") << "checksum";
        QTest::newRow("oito bytes") << hex("01 52 AA DD 41 CC 00 00") << "checksum";
        // A full-length frame with a wrong last byte: the XOR of the first eight is A9, not 00.
        QTest::newRow("checksum errado") << hex("01 52 AA DD 41 CC 00 00 00") << "checksum";
    }
    void respostas_ruins()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(QString, erro);
        auto m = montar([resposta](const QByteArray&) { return resposta; });
        // A try block is used instead of QVERIFY_THROWS_EXCEPTION because the expected type varies
        // by row. Each handler compares its own name with the column, and another exception type
        // would escape and fail the test.
        try {
            m->calibrador.ler_valor_canal_entrada();
            QFAIL("sem erro");
        } catch (const KestroExceptionVazio&) {
            QCOMPARE(erro, "vazio");
        } catch (const KestroExceptionChecksum&) {
            QCOMPARE(erro, "checksum");
        }
    }

    // With nothing to read, the driver polls for a while and then still attempts the read, so the
    // total is 50 x 100 ms + 1000 ms. The furnace driver has no such polling and stops after 1000
    // ms.
    void sem_resposta_espera_limitada()
    {
        auto m = montar({});
        QVERIFY_THROWS_EXCEPTION(KestroExceptionVazio, m->calibrador.ler_valor_canal_entrada());
        // Fifty waits of 0.1 s, then the read's own 1 s time-out.
        QCOMPARE(m->linha->espera_total_ms(), 6000);
    }

    // A reply that is already there must be read without a single polling wait, or each
    // measurement would be slowed down.
    void resposta_rapida_nao_espera()
    {
        auto m = montar(responde_com(hex("41 CC 00 00")));
        m->calibrador.ler_valor_canal_entrada();
        QCOMPARE(m->linha->espera_total_ms(), 0);
    }

    // With writes failing, a valid command ends in a time-out, but "abc" still gives the parameter
    // error: the text is converted before the line is touched.
    void escrita_falha()
    {
        auto m = montar(responde_com({}));
        m->linha->set_falha_escrita(true);
        QVERIFY_THROWS_EXCEPTION(KestroTimeout, m->calibrador.ler_valor_canal_saida());
        QVERIFY_THROWS_EXCEPTION(
            KestroExceptionParametrosInvalidos, m->calibrador.escrever_valor_canal_saida(QString("abc")));
    }

    // The line object outlives close(), which is why linha can still be queried. A later command
    // fails like any failed write, with a time-out.
    void close_fecha_a_linha()
    {
        auto m = montar(responde_com({}));
        m->calibrador.close();
        QVERIFY(m->linha->fechada());
        QVERIFY_THROWS_EXCEPTION(KestroTimeout, m->calibrador.ler_valor_canal_saida());
    }
};

// Generates a main() that needs no display. The class has Q_OBJECT in a .cpp file, so its moc
// output must be included right after.
QTEST_GUILESS_MAIN(TestKestro)
#include "test_kestro.moc"
