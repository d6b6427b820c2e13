// The decoders never crash on arbitrary bytes: every reply either decodes or
// raises one of the communication errors. Fixed seeds keep a failure repeatable.
#include "comm/calibrador.h"
#include "comm/erros.h"
#include "comm/forno_oderan.h"
#include "comm/memoria_forno.h"
#include "comm/vortal.h"
#include "linha_memoria.h"

#include <QTest>
#include <random>

using namespace termovix;

namespace {

// Bytes drawn with a bias toward the values the decoders treat specially.
class Gerador {
public:
    // Each draw advances g_, so adding or removing one changes all later cases of the same seed.
    explicit Gerador(unsigned semente)
        : g_(semente)
    {
    }

    char byte()
    {
        static const int especiais[] = { 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0E, 0x13,
            0x14, 0x16, 0x17, 0x1D, 0x20, 0x21, 0x46, 0x47, 0x48, 0x7E, 0x7F, 0xAA, 0xAB, 0xAA, 0xBB, 0xEE,
            0xEE, 0xFD, 0xFF, 0xFF };
        // One byte in three is uniform over 0 to 255; the others come from the table, where a
        // value listed twice is twice as likely.
        if (std::uniform_int_distribution<int>(0, 2)(g_) == 0)
            return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g_));
        return static_cast<char>(
            especiais[std::uniform_int_distribution<int>(0, std::size(especiais) - 1)(g_)]);
    }
    // Both ends are included, so a minimum of 0 also gives empty replies.
    QByteArray bytes(int minimo, int maximo)
    {
        QByteArray b(std::uniform_int_distribution<int>(minimo, maximo)(g_), '\0');
        for (auto& c : b)
            c = byte();
        return b;
    }
    // A reply with a correct check byte most of the time, so decoding is reached.
    QByteArray resposta(int minimo, int maximo)
    {
        QByteArray b = bytes(minimo, maximo);
        // Three times in four the last byte becomes the XOR of those before it: 01 02 is completed
        // with 03. A single byte becomes 0.
        if (!b.isEmpty() && std::uniform_int_distribution<int>(0, 3)(g_) != 0) {
            char x = 0;
            for (int i = 0; i + 1 < b.size(); ++i)
                x ^= b[i];
            b.back() = x;
        }
        return b;
    }
    int inteiro(int n) { return std::uniform_int_distribution<int>(0, n - 1)(g_); }

private:
    std::mt19937 g_;
};

// Swallows only communication errors. Another exception type goes on up and breaks the test, which
// is the point of the wrapper.
template <class Operacao> void tenta(Operacao&& op)
{
    try {
        op();
    } catch (const ErroComunicacao&) {
    }
}

} // namespace

class TestAleatorio : public QObject {
    Q_OBJECT
private slots:
    void calibradores_e_forno()
    {
        Gerador g(20240607);
        for (int i = 0; i < 20000; ++i) {
            const QByteArray resposta = g.resposta(0, 12);
            // Each device gets its own line, and all of them answer with the same bytes whatever
            // is sent. The devices are new in each round, so no state carries over.
            auto linha = [&] {
                return std::make_unique<LinhaMemoria>([resposta](const QByteArray&) { return resposta; });
            };
            Calibrador k(linha());
            Vortal v(linha(), "°C");
            Forno_oderan f(linha());
            // Draws 0 to 5, with 5 going to default. The paired calls have separate wrappers, so
            // an error in the first does not skip the second.
            switch (g.inteiro(6)) {
            case 0:
                tenta([&] { k.ler_configuracao_canal_entrada(); });
                tenta([&] { v.ler_configuracao_canal_saida(); });
                break;
            case 1:
                tenta([&] { k.ler_valor_canal_entrada(); });
                tenta([&] { v.ler_valor_canal_entrada(); });
                break;
            case 2:
                tenta([&] { k.configura_canal_saida("mA", "Ativo"); });
                tenta([&] { v.escrever_valor_canal_saida(12.5); });
                break;
            case 3:
                tenta([&] { f.ler_configuracao_canal_entrada("forno2"); });
                break;
            case 4:
                tenta([&] { f.ler_valor_probe_auxiliar("forno1"); });
                tenta([&] { f.ler_numero_serie("forno1"); });
                break;
            default:
                tenta([&] { f.configura_canal_entrada("forno1", "unidade", "°F"); });
                tenta([&] { k.ler_valor_canal_saida(); });
                break;
            }
        }
    }

    void bloco_de_memoria()
    {
        Gerador g(299);
        for (int i = 0; i < 20000; ++i) {
            QByteArray bloco = g.bytes(0, 320);
            // Most blocks get valid type codes, so the deeper fields are reached too.
            if (bloco.size() >= memoria_forno::tamanho_bloco && g.inteiro(4) != 0) {
                static const char tipos[] = { 0, 1, 5, 7, 10, 14, 15, 70, 71, 72, char(170) };
                bloco[0] = static_cast<char>(g.inteiro(3));
                bloco[25] = static_cast<char>(g.inteiro(5));
                // Four channels, 18 bytes apart. The last one writes at 45 + 54 = 99 and at 100,
                // so the size check above must guarantee at least 101 bytes.
                for (int c = 0; c < 4; ++c) {
                    bloco[45 + 18 * c] = tipos[g.inteiro(std::size(tipos))];
                    bloco[46 + 18 * c] = static_cast<char>(g.inteiro(4));
                }
            }
            tenta([&] {
                const auto m = memoria_forno::decodifica_bloco(bloco, g.inteiro(2) == 0);
                // Whenever decoding returns, the last channel must have its nine readings. A
                // failed QCOMPARE leaves only the lambda; the loop goes on.
                QCOMPARE(m.canais[3].leituras.size(), std::size_t(9));
            });
        }
    }

    void troca_de_memoria()
    {
        Gerador g(4);
        for (int i = 0; i < 5000; ++i) {
            QByteArray resposta = g.bytes(0, 4);
            // Half of the replies are fragments of up to 4 bytes; the others start with a fixed
            // pair and run to 252 to 312 bytes.
            if (g.inteiro(2) == 0)
                resposta = QByteArray("\x02\xAA", 2) + g.bytes(250, 310);
            LinhaMemoria linha([resposta](const QByteArray&) { return resposta; });
            // Not wrapped in tenta: here a bad reply must come back as a situacao, not as an
            // exception.
            const auto d = memoria_forno::descarregar(linha);
            // The memory must be present exactly when the result says dados, in both directions.
            QCOMPARE(d.memoria.has_value(), d.situacao == memoria_forno::Situacao::dados);
        }
    }
};

QTEST_GUILESS_MAIN(TestAleatorio)
#include "test_aleatorio.moc"
