// Prints what journaling the readings costs the interface thread during a complete
// multicalibration run (9 points × 12 sensors, reference sensor and calibrator, the
// devices in memory, the timers on the virtual clock): the longest wall-clock gap
// between two ticks of a 10 ms interface timer, with the journal (every reading and
// every row) and without it, and the time each journal write took. Medians of five
// runs of each.
#include "corrida_de_teste.h"
#include "multical/diario_corrida.h"
#include "store/revisoes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Times what each journal write costs the interface thread.
class PainelCronometrado : public multical::PainelComDiario {
public:
    using PainelComDiario::PainelComDiario;
    void linha_resultado(int linha, const QStringList& celulas) override
    {
        QElapsedTimer t;
        t.start();
        PainelComDiario::linha_resultado(linha, celulas);
        escritas << t.nsecsElapsed() / 1e6;
    }
    QList<double> escritas;
};

struct Medida {
    bool concluida = false;
    double maior_intervalo_ms = 0;
    QList<double> escritas_ms;
};

Medida correr(bool com_diario)
{
    const ConfiguracaoExecucao c = configuracao_9x12();
    Corrida corrida(c);
    corrida.calibrador.acompanhar(corrida.forno, 1);
    std::unique_ptr<PainelCronometrado> painel;
    if (com_diario) {
        revisoes::atualizar(corrida.amb.ambiente().instalacao.nome_banco(), {});
        Connector banco = corrida.amb.banco();
        const auto id = diario::iniciar(banco,
            multical::execucao_do_diario(
                { c, {}, {} }, std::nullopt, QStringLiteral("ana"), corrida.amb.relogio.agora()));
        if (!id)
            return {};
        painel = std::make_unique<PainelCronometrado>(
            corrida.painel, corrida.amb.ambiente().instalacao.nome_banco(), *id);
        corrida.execucao
            = std::make_unique<multical::ExecucaoMulticalibracao>(corrida.amb.ambiente(), c, *painel);
        // Every reading goes to the journal as it is accepted, as in the window.
        multical::ObservadorExecucao observador = painel->observador({ c, {}, {} });
        observador.leitura
            = [leitura = observador.leitura, p = painel.get()](int ponto, int coluna, double v) {
                  QElapsedTimer t;
                  t.start();
                  leitura(ponto, coluna, v);
                  p->escritas << t.nsecsElapsed() / 1e6;
              };
        corrida.execucao->observar(observador);
    }
    QObject dono;
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = -1;
    double maior = 0;
    corrida.amb.tempo.repetir(10, &dono, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        if (ultimo >= 0)
            maior = std::max(maior, (agora - ultimo) / 1e6);
        ultimo = agora;
    });
    corrida.execucao->iniciar();
    Medida m;
    m.concluida = corrida.rodar() && corrida.execucao->terminada();
    m.maior_intervalo_ms = maior;
    if (painel)
        m.escritas_ms = painel->escritas;
    return m;
}

double mediana(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("TERMOVIX_SHIPPED_DIR", TERMOVIX_SHIPPED_DIR);
    qputenv("TERMOVIX_ASSETS_DIR", TERMOVIX_ASSETS_DIR);
    QCoreApplication app(argc, argv);
    constexpr int vezes = 5;
    QList<double> sem, com, escrita_mediana, escrita_maior;
    bool ok = true;
    for (int i = 0; i < vezes; ++i) {
        const Medida s = correr(false);
        const Medida d = correr(true);
        ok = ok && s.concluida && d.concluida;
        sem << s.maior_intervalo_ms;
        com << d.maior_intervalo_ms;
        escrita_mediana << mediana(d.escritas_ms);
        escrita_maior << (d.escritas_ms.isEmpty()
                ? 0
                : *std::max_element(d.escritas_ms.cbegin(), d.escritas_ms.cend()));
    }
    std::printf(
        "corrida 9 pontos x 12 sensores no relógio virtual: %s\n", ok ? "concluídas" : "NÃO CONCLUÍDAS");
    std::printf("  maior intervalo do temporizador de 10 ms, sem diário: %.2f ms (mediana de %d)\n",
        mediana(sem), vezes);
    std::printf("  maior intervalo do temporizador de 10 ms, com diário: %.2f ms (mediana de %d)\n",
        mediana(com), vezes);
    std::printf("  entrega de uma leitura ou linha ao diário: mediana %.2f ms, maior %.2f ms (medianas de "
                "%d; limite 5 ms)\n",
        mediana(escrita_mediana), mediana(escrita_maior), vezes);
    return ok ? 0 : 1;
}
