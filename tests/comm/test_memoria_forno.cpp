// The Plurex memory: the decoder of the 299-byte block and the exchange.
#include "comm/erros.h"
#include "comm/memoria_forno.h"
#include "hex.h"
#include "linha_memoria.h"

#include <QTest>

using namespace termovix;
using namespace termovix::memoria_forno;

namespace {

// A block with every optional field empty and every channel unused; tests fill in
// what they look at.
struct Bloco {
    // Filled with EE, the byte that marks an empty field, so whatever a test leaves alone reads as
    // absent.
    QByteArray b = QByteArray(tamanho_bloco, '\xEE');

    // Writes the smallest set of fields that decodes without error. Each replace puts in as many
    // bytes as it takes out, because the decoder rejects a block that is too short and all later
    // offsets depend on the length.
    Bloco()
    {
        b[0] = 0;
        b.replace(1, 10, "PLX 2024 1");
        b.replace(11, 6, "C12345");
        b.replace(17, 8, "31122026");
        b[25] = 0;
        b[42] = 5;
        // The stabilisation time is a big-endian 16-bit count of seconds: 01 2C is 300.
        b.replace(43, 2, hex("01 2C"));
        // Type 170 (AA) marks a channel as unused. Leaving EE there would not do, since a type
        // code must be a known one.
        for (int c = 0; c < 4; ++c)
            canal(c, 170, 0, "");
    }
    // Channel records are 18 bytes long from offset 45: type, connection, 15 bytes of tag and one
    // byte left as EE. Channel 2 thus starts at 81. The tag must fit in 15 bytes: leftJustified
    // pads but does not cut, and a longer one would push the rest of the block along.
    Bloco& canal(int c, int tipo, int conexao, const QByteArray& tag)
    {
        b[45 + 18 * c] = static_cast<char>(tipo);
        b[46 + 18 * c] = static_cast<char>(conexao);
        b.replace(47 + 18 * c, 15, tag.leftJustified(15, ' '));
        return *this;
    }
    // Nine four-byte set points start at 117, right after the four channel records (45 + 4 x 18).
    // k runs from 0 to 8, and bytes must spell exactly four bytes in hexadecimal or the block
    // changes length.
    Bloco& set_point(int k, const char* bytes)
    {
        b.replace(117 + 4 * k, 4, hex(bytes));
        return *this;
    }
    // Readings start at 153, nine per channel, so a channel takes 36 bytes. Reading 4 of channel 2
    // is at 153 + 72 + 16 = 241. The same rule of exactly four bytes applies.
    Bloco& leitura(int c, int k, const char* bytes)
    {
        b.replace(153 + 36 * c + 4 * k, 4, hex(bytes));
        return *this;
    }
    // Overwrites one byte at an absolute offset. Like the other setters it returns the block
    // itself, so calls can be chained even on a temporary.
    Bloco& byte(int pos, int valor)
    {
        b[pos] = static_cast<char>(valor);
        return *this;
    }
};

} // namespace

// Most slots start from a valid block, change the bytes of interest and check the decoded texts.
// The last two go through the whole exchange over a line.
class TestMemoriaForno : public QObject {
    Q_OBJECT
private slots:
    // The request never varies; its last byte is the XOR of the first three: 02 ^ CC ^ 03 = CD.
    void requisicao_fixa() { QCOMPARE(em_hex(requisicao()), "02 CC 03 CD"); }

    // Decodes the block as built and checks how raw fields become display text: spaces are dropped
    // from the serial number, eight date digits gain slashes, and tolerance 5 is tenths, 0.5. The
    // unit is not in the block but comes from the second argument, false meaning °C.
    void campos_gerais()
    {
        const auto m = decodifica_bloco(Bloco().b, false);
        QCOMPARE(m.bloco, "BT");
        QCOMPARE(m.numero_serie, "PLX20241");
        QCOMPARE(m.certificado_forno, "C12345");
        QCOMPARE(m.validade_forno, "31/12/2026");
        QCOMPARE(m.referencia, "Interno");
        QCOMPARE(m.certificado_referencia, "");
        QCOMPARE(m.validade_referencia, "");
        QCOMPARE(m.tolerancia, "0.5 °C");
        QCOMPARE(m.tempo_estabilizacao, "300 s");
        QCOMPARE(m.unidade, "°C");
        QCOMPARE(m.set_points[0], "x");
        // The list holds only the points in use, so it is empty although the fixed array shows "x"
        // in each place.
        QVERIFY(m.lista_set_points.isEmpty());
        // An unused channel: "x" type and no readings.
        QCOMPARE(m.canais[0].tipo, "x");
        QCOMPARE(m.canais[3].leituras[8], "x");
    }

    void referencia_e_certificados()
    {
        Bloco bl;
        // Reference code 3 is CH3, tolerance 10 is 1.0, and the time bytes 01 05 give 1 x 256 + 5
        // = 261 seconds.
        bl.byte(25, 3).byte(42, 10).byte(43, 1).byte(44, 5);
        // The reference's certificate takes bytes 26 to 33 and its validity date 34 to 41, so byte
        // 30, emptied below, falls in the middle of the certificate.
        bl.b.replace(26, 8, "RS-00042");
        bl.b.replace(34, 8, "01072025");
        const auto m = decodifica_bloco(bl.b, true);
        QCOMPARE(m.referencia, "CH3");
        QCOMPARE(m.certificado_referencia, "RS-00042");
        QCOMPARE(m.validade_referencia, "01/07/2025");
        QCOMPARE(m.tolerancia, "1.0 °F");
        QCOMPARE(m.tempo_estabilizacao, "261 s");
        QCOMPARE(m.unidade, "°F");
        // One empty byte makes the reference's certificate absent.
        bl.byte(30, 0xEE);
        QCOMPARE(decodifica_bloco(bl.b, true).certificado_referencia, "");
    }

    // A set point is a signed 32-bit big-endian integer, shown with two decimals. The divisor
    // depends on the block code: 00 00 2A FA is 11002, which is 1100.20 when divided by 10 for
    // code 2 and 110.02 when divided by 100 for code 0.
    void set_points_data()
    {
        QTest::addColumn<int>("bloco");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::newRow("AT divide por 10") << 2 << "00 00 2A FA"
                                          << "1100.20";
        QTest::newRow("BT divide por 100") << 0 << "00 00 2A FA"
                                           << "110.02";
        QTest::newRow("MT divide por 100") << 1 << "00 00 27 10"
                                           << "100.00";
        // FF FF FC 18 is -1000 in two's complement, hence -10.00.
        QTest::newRow("negativo") << 0 << "FF FF FC 18"
                                  << "-10.00";
        // EE10 is 60944. A single EE byte among the four switches the divisor to 10 even in this
        // block, giving 6094.40 where dividing by 100 would give 609.44. All four bytes must be EE
        // for the point to be absent.
        QTest::newRow("byte vazio no BT divide por 10") << 0 << "00 00 EE 10"
                                                        << "6094.40";
        QTest::newRow("sem ponto") << 0 << "EE EE EE EE"
                                   << "x";
    }
    void set_points()
    {
        QFETCH(int, bloco);
        QFETCH(QString, bytes);
        QFETCH(QString, texto);
        Bloco bl;
        bl.byte(0, bloco).set_point(0, "00 00 13 88").set_point(1, bytes.toLatin1().constData());
        const auto m = decodifica_bloco(bl.b, false);
        QCOMPARE(m.set_points[1], texto);
        // Point 0 is always in use, but its text depends on the block's divisor, so it is taken
        // from the result and not written out. An unused point 1 must be missing from the list,
        // not appear there as "x".
        const QStringList esperada
            = texto == "x" ? QStringList { m.set_points[0] } : QStringList { m.set_points[0], texto };
        QCOMPARE(m.lista_set_points, esperada);
    }

    // The divisor for readings follows the sensor, not the block: K, J, Pt100 and Ni120 use 100,
    // while S, R and Cu10 use 10. The connection code means junction for thermocouples, wires for
    // resistances and probe number for probes.
    void canais_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("conexao");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("texto_tipo");
        QTest::addColumn<QString>("leitura");
        QTest::newRow("K negativo") << 1 << 0 << "FF FF FF 9C"
                                    << "TC K (junta interna)"
                                    << "-1.00";
        QTest::newRow("K 100.10") << 1 << 1 << "00 00 27 1A"
                                  << "TC K (junta externa)"
                                  << "100.10";
        QTest::newRow("S divide por 10") << 6 << 0 << "00 00 27 1A"
                                         << "TC S (junta interna)"
                                         << "1001.00";
        // A connection code without a text leaves the parentheses empty and does not spoil the
        // reading: 64 hexadecimal is 100, shown as 1.00.
        QTest::newRow("TC conexão 2") << 0 << 2 << "00 00 00 64"
                                      << "TC J ()"
                                      << "1.00";
        QTest::newRow("Pt100 3 fios") << 10 << 0 << "00 00 27 10"
                                      << "Pt100 IEC (3 fios)"
                                      << "100.00";
        QTest::newRow("Pt100 SAMA 4 fios") << 12 << 1 << "00 00 27 10"
                                           << "Pt100 SAMA (4 fios)"
                                           << "100.00";
        QTest::newRow("Cu10 divide por 10") << 14 << 0 << "00 00 03 E8"
                                            << "Cu10 (3 fios)"
                                            << "100.00";
        QTest::newRow("conexão desconhecida") << 15 << 7 << "00 00 27 10"
                                              << "Ni120 ()"
                                              << "100.00";
        // Codes 70 to 72 choose the probe's sensor, and the connection code counts from zero, so 0
        // is shown as Probe 1.
        QTest::newRow("Probe Pt100") << 70 << 0 << "00 00 27 10"
                                     << "Probe 1 (Pt100 IEC)"
                                     << "100.00";
        QTest::newRow("Probe TC R") << 71 << 1 << "00 00 27 10"
                                    << "Probe 2 (TC R)"
                                    << "1000.00";
        QTest::newRow("Probe TC S") << 72 << 2 << "00 00 27 10"
                                    << "Probe 3 (TC S)"
                                    << "1000.00";
        // This pattern is a marker for a failed measurement and is recognised before any scaling.
        QTest::newRow("erro de medição") << 1 << 0 << "7F 00 00 00"
                                         << "TC K (junta interna)"
                                         << "erro";
        QTest::newRow("sem leitura") << 1 << 0 << "EE EE EE EE"
                                     << "TC K (junta interna)"
                                     << "x";
        // As with set points, one EE byte among the four forces the divisor 10, even for a K
        // thermocouple.
        QTest::newRow("parte vazia divide por 10") << 1 << 0 << "00 00 EE 10"
                                                   << "TC K (junta interna)"
                                                   << "6094.40";
    }
    void canais()
    {
        QFETCH(int, tipo);
        QFETCH(int, conexao);
        QFETCH(QString, bytes);
        QFETCH(QString, texto_tipo);
        QFETCH(QString, leitura);
        Bloco bl;
        // A channel and a reading away from the start make a wrong stride show up, and the check
        // on reading 0 below shows that its neighbours were not affected.
        bl.canal(2, tipo, conexao, "TAG-1").leitura(2, 4, bytes.toLatin1().constData());
        const auto m = decodifica_bloco(bl.b, false);
        QCOMPARE(m.canais[2].tipo, texto_tipo);
        QCOMPARE(m.canais[2].leituras[4], leitura);
        QCOMPARE(m.canais[2].leituras[0], "x");
        QCOMPARE(m.canais[2].tag, "TAG-1");
    }

    // The padding that fills a tag to 15 bytes must not appear in the result, while inner spaces
    // stay. In the second tag º takes two bytes in UTF-8, so it also checks that the bytes are
    // decoded as text and not one by one.
    void tags()
    {
        Bloco bl;
        bl.canal(0, 1, 0, "ABCDEFGHIJK").canal(1, 1, 0, "Sensor nº 3");
        const auto m = decodifica_bloco(bl.b, false);
        QCOMPARE(m.canais[0].tag, "ABCDEFGHIJK");
        QCOMPARE(m.canais[1].tag, "Sensor nº 3");
        // A channel that is not in use shows "x" whatever its tag says.
        bl.canal(3, 170, 0, "SOBRA");
        QCOMPARE(decodifica_bloco(bl.b, false).canais[3].tipo, "x");
    }

    // Blocks that must be refused whole: too short by as little as one byte, or holding a code
    // outside its table.
    void blocos_recusados_data()
    {
        QTest::addColumn<QByteArray>("bloco");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("298 bytes") << Bloco().b.left(298);
        QTest::newRow("tipo de sensor 9") << Bloco().canal(1, 9, 0, "X").b;
        QTest::newRow("tipo de sensor 255") << Bloco().canal(0, 255, 0, "X").b;
        // Probes accept connections 0 to 2 only. For other sensors an unknown connection just
        // leaves the text empty, as in canais_data.
        QTest::newRow("probe com conexão 3") << Bloco().canal(0, 70, 3, "X").b;
        QTest::newRow("bloco 3") << Bloco().byte(0, 3).b;
        QTest::newRow("referência 5") << Bloco().byte(25, 5).b;
    }
    void blocos_recusados()
    {
        QFETCH(QByteArray, bloco);
        QVERIFY_THROWS_EXCEPTION(ErroDecodificacao, decodifica_bloco(bloco, false));
    }

    // Replies start with 02 and a status byte. AA and AB announce a block, in °C and °F; EE and BB
    // are refusals with a message of their own. The situation is stored as int, so the enum needs
    // no meta-type registration.
    void troca_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("mensagem");
        // The explicit length 2 fixes the header at exactly two bytes; the block then follows from
        // the third byte on.
        const QByteArray dados = QByteArray("\x02\xAA", 2) + Bloco().b;
        QTest::newRow("dados") << dados << int(Situacao::dados) << "";
        QTest::newRow("nada") << QByteArray() << int(Situacao::nao_inicializado) << "Forno não inicializado";
        QTest::newRow("sem dados") << hex("02 EE") << int(Situacao::sem_dados)
                                   << "Forno não tem dados para transmitir";
        QTest::newRow("em calibração")
            << hex("02 BB") << int(Situacao::em_calibracao) << "Forno está em calibração automática";
        QTest::newRow("status desconhecido") << hex("02 11") << int(Situacao::status_ignorado) << "";
        // A lone start byte has no status to read and is treated like an unknown one, not like
        // silence.
        QTest::newRow("só o início") << hex("02") << int(Situacao::status_ignorado) << "";
        // The cut leaves the two header bytes and 198 bytes of block, so the status is good but
        // the data falls short.
        QTest::newRow("bloco curto")
            << dados.left(200) << int(Situacao::bloco_incompleto)
            << "Os dados do forno chegaram incompletos. Tente obter os dados novamente";
        // The decoder throws on sensor type 99, but the exchange catches that and reports it as a
        // situation with a message.
        QTest::newRow("sensor desconhecido")
            << QByteArray("\x02\xAB", 2) + Bloco().canal(0, 99, 0, "T").b << int(Situacao::dados_invalidos)
            << "Os dados do forno contêm valores não reconhecidos e não foram carregados";
    }
    void troca()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, situacao);
        QFETCH(QString, mensagem);
        LinhaMemoria linha([resposta](const QByteArray&) { return resposta; });
        const Descarga d = descarregar(linha);
        QCOMPARE(int(d.situacao), situacao);
        QCOMPARE(d.mensagem, mensagem);
        // The decoded memory is present exactly when the situation is dados, so callers must test
        // one of them before using it.
        QCOMPARE(d.memoria.has_value(), situacao == int(Situacao::dados));
        // value(0) yields an empty array if nothing was written, so the comparison fails normally
        // where first() would be invalid.
        QCOMPARE(em_hex(linha.escritos().value(0)), "02 CC 03 CD");
        // The exchange closes the line in all these outcomes, failures included; a later download
        // needs an open line again.
        QVERIFY(linha.fechada());
    }

    // The block is the same as in the °C case; only the status byte AB changes the unit.
    void troca_em_fahrenheit()
    {
        const QByteArray resposta = QByteArray("\x02\xAB", 2) + Bloco().b;
        LinhaMemoria linha([resposta](const QByteArray&) { return resposta; });
        QCOMPARE(descarregar(linha).memoria->unidade, "°F");
    }
};

// Provides main() without a graphical application; the .moc file included next holds the
// meta-object code for the class above.
QTEST_GUILESS_MAIN(TestMemoriaForno)
#include "test_memoria_forno.moc"
