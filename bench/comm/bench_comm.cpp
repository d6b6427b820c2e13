// How much a Calibrador exchange costs over a raw round trip on the same pty:
// one value read against the bench simulator, and the bare 9-byte write/read.
#include "comm/calibrador.h"
#include "comm/kestro_protocolo.h"
#include "comm/linha_serial_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace termovix;

namespace {

// Lends the benchmark's line to a Calibrador without giving it away, so both
// measurements share one open port.
class LinhaEmprestada : public LinhaSerial {
public:
    explicit LinhaEmprestada(LinhaSerial& l)
        : l_(l)
    {
    }
    bool escrever(const QByteArray& d) override { return l_.escrever(d); }
    QByteArray ler(int n) override { return l_.ler(n); }
    int bytes_esperando() override { return l_.bytes_esperando(); }
    bool esperar_bytes(int ms) override { return l_.esperar_bytes(ms); }
    // Left empty so that a Calibrador closing its line does not shut the port the raw measurement
    // still uses; main closes the real line at the end.
    void fechar() override { }

private:
    // Not owned: the lent line must outlive this object. In main, linha is declared before
    // calibrador and is therefore destroyed after it.
    LinhaSerial& l_;
};

// Takes nanoseconds and answers microseconds: a middle sample of 250000 gives 250.0. The vector
// must not be empty.
double mediana_us(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // At least 11 samples; the odd default of 501 has a single middle value, at index 250.
    const int n = argc > 1 ? std::max(11, atoi(argv[1])) : 501;

    QTemporaryDir anuncios;
    QProcess bancada;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios.path());
    bancada.setProcessEnvironment(env);
    bancada.start(BANCADA_EXE, { "kestro", "--semente", "1" });
    if (!bancada.waitForStarted() || !bancada.waitForReadyRead(5000)) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return 1;
    }
    const QString porta = QString::fromUtf8(bancada.readLine()).trimmed();
    QString erro;
    auto linha = LinhaSerialQt::abrir(porta, &erro);
    if (!linha) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(porta), qPrintable(erro));
        return 1;
    }
    Calibrador calibrador(std::make_unique<LinhaEmprestada>(*linha));
    // Built once, outside the timed section, so the raw figure holds only the write and the read.
    const QByteArray comando = kestro::comando(kestro::leitura, kestro::canal_entrada, kestro::item_valor);

    std::vector<qint64> cru, troca;
    QElapsedTimer t;
    // Raw and driver exchanges alternate, so a change in machine load during the run weighs on
    // both medians alike.
    for (int i = 0; i < n; ++i) {
        t.start();
        linha->escrever(comando);
        // Stops on a short answer: bytes arriving late would be read as the start of the next one
        // and spoil both series.
        if (linha->ler(9).size() != 9) {
            std::fprintf(stderr, "resposta incompleta\n");
            return 1;
        }
        cru.push_back(t.nsecsElapsed());
        t.start();
        calibrador.ler_valor_canal_entrada();
        troca.push_back(t.nsecsElapsed());
    }
    const double m_cru = mediana_us(cru), m_troca = mediana_us(troca);
    std::printf("pty %s, %d amostras intercaladas\n", qPrintable(porta), n);
    std::printf("ida e volta crua de 9 bytes:        mediana %8.1f us\n", m_cru);
    std::printf("Calibrador::ler_valor_canal_entrada: mediana %8.1f us\n", m_troca);
    std::printf("razão troca / crua: %.2f (limite 3.00)\n", m_troca / m_cru);

    linha->fechar();
    bancada.terminate();
    bancada.waitForFinished(3000);
    // The exit status carries the verdict, so a script can use it: medians of 200 and 500 us give
    // 2.5 and status 0, while 200 and 700 give 3.5 and status 1.
    return m_troca <= 3 * m_cru ? 0 : 1;
}
