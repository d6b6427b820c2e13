// A multicalibration run from its window, on the bench's furnace in memory and the
// virtual clock, over the installation it is given, saying on its output every
// reading the run accepts, until it is killed. Between two readings it waits until
// the journal has the last one, as the seconds between two readings of a real run
// let it: a kill just after a reading can lose only that one. Given a step as
// "point:step" it says "parada" when the run reaches it and stays there; given
// "emissao" it issues the certificates once the run ends, saying "emitindo" first.
#include "ambiente_de_teste.h"
#include "bancada_em_memoria.h"
#include "conduzir_corrida.h"
#include "multical/execucao.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "store/diario_execucao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <cstdio>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The journal's row of the point holds the reading (the set point, then the readings).
bool no_diario(const QString& banco, qlonglong id, int ponto, int coluna, const QString& valor)
{
    Connector c(banco, {});
    const std::optional<diario::Execucao> e = diario::carregar(c, id);
    return e && e->linhas.value(ponto).value(coluna + 1) == valor;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    AmbienteDeTeste teste;
    Ambiente& amb = teste.ambiente();
    amb.instalacao.local_instalado = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    DispositivoEmMemoria forno(forno_simulado(QStringLiteral("BMT")));
    teste.portas.fabrica = [&forno](const QString&) { return forno.abrir(); };

    Multicalibracoes_tela_cadastrar* janela = abrir_multicalibracao(amb, nullptr, multical::Tipo::sensores,
        QStringLiteral("ana"), QString::fromLocal8Bit(argv[2]).toLongLong());
    if (!janela)
        return 1;
    filho<QLineEdit>(*janela, "porta_forno")->setText(QStringLiteral("forno"));
    janela->executar_calibracao();
    multical::ExecucaoMulticalibracao* execucao = janela->execucao();
    if (!execucao || !janela->id_diario())
        return 1;
    const qlonglong id = janela->id_diario();
    const int casas = execucao->casas();
    multical::ObservadorExecucao observador = execucao->observador();
    const auto diario = observador.leitura;
    observador.leitura = [&](int ponto, int coluna, double valor) {
        diario(ponto, coluna, valor);
        const QString texto = QString::number(valor, 'f', casas);
        std::printf("leitura %d %d %s\n", ponto, coluna, qPrintable(texto));
        std::fflush(stdout);
        QElapsedTimer espera;
        espera.start();
        while (!no_diario(amb.instalacao.nome_banco(), id, ponto, coluna, texto) && espera.elapsed() < 10000)
            QThread::msleep(2);
    };
    execucao->observar(observador);

    const QString parada = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QStringList passo = parada.split(QLatin1Char(':'));
    const auto chegou = [&] {
        return passo.size() == 2 && execucao->contador() == passo[0].toInt()
            && int(execucao->etapa()) == passo[1].toInt();
    };
    if (!conduzir_corrida(teste.tempo, [&] {
            if (chegou()) {
                std::printf("parada\n");
                std::fflush(stdout);
                // Stays in the step until it is killed.
                QThread::sleep(60);
            }
            return janela->fase() == multical::Fase::pronta_para_emitir;
        }))
        return 1;
    std::printf("fim\n");
    std::fflush(stdout);
    if (parada == QStringLiteral("emissao")) {
        // The operator presses F5 seconds after the end, once the journal has it.
        QElapsedTimer espera;
        espera.start();
        const auto concluida = [&] {
            Connector c(amb.instalacao.nome_banco(), {});
            const std::optional<diario::Execucao> e = diario::carregar(c, id);
            return e && e->estado == diario::EstadoExecucao::concluida;
        };
        while (!concluida() && espera.elapsed() < 10000)
            QThread::msleep(2);
        std::printf("emitindo\n");
        std::fflush(stdout);
        janela->emitir_certificados();
    }
    // Waits to be killed.
    QThread::sleep(60);
    return 3;
}
