// The device search against the bench over real pseudo-terminals: the simulators'
// announcements through the production port catalogue, and a port another line
// holds open left out.
#include "bancada.h"
#include "calibration/procura_dispositivos.h"
#include "comm/linha_serial_qt.h"
#include "shell/portas_padrao.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace termovix;

class TestProcuraBancada : public QObject {
    Q_OBJECT
private slots:
    void anunciados_e_ocupados();
};

void TestProcuraBancada::anunciados_e_ocupados()
{
    QTemporaryDir pasta;
    qputenv("TERMOVIX_BANCADA_DIR", pasta.path().toUtf8());
    BancadaEmExecucao kestro({ "kestro" }, pasta.path());
    BancadaEmExecucao nimbel({ "forno", "--edicao", "nimbel" }, pasta.path());
    BancadaEmExecucao oderan({ "forno", "--edicao", "oderan" }, pasta.path());
    BancadaEmExecucao alheio({ "vortal", "--serie", "99999999" }, pasta.path());
    QVERIFY(kestro.iniciou() && nimbel.iniciou() && oderan.iniciou() && alheio.iniciou());
    PortasPadrao portas;

    QString erro;
    std::unique_ptr<LinhaSerial> em_uso = abrir_linha_serial(oderan.porta(), &erro);
    QVERIFY2(em_uso, qPrintable(erro));

    QList<AvisoProcura::Tipo> tipos;
    QList<deteccao::Dispositivo> achados;
    ProcuraDispositivos procura(portas, [&](const AvisoProcura& a) {
        tipos << a.tipo;
        if (a.tipo == AvisoProcura::Tipo::lista)
            achados = a.dispositivos;
    });
    QVERIFY(procura.comecar());
    QVERIFY(!procura.comecar());
    QDeadlineTimer prazo(10000);
    while (tipos.size() < 3 && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QVERIFY(!procura.procurando());
    QCOMPARE(tipos,
        (QList<AvisoProcura::Tipo> {
            AvisoProcura::Tipo::procurando, AvisoProcura::Tipo::lista, AvisoProcura::Tipo::ocioso }));
    // The computer's own ports may hold devices too: only the bench's are checked.
    QList<deteccao::Dispositivo> da_bancada;
    for (const deteccao::Dispositivo& d : achados)
        if (QStringList { kestro.porta(), nimbel.porta(), oderan.porta(), alheio.porta() }.contains(d.porta))
            da_bancada << d;
    QCOMPARE(da_bancada,
        (QList<deteccao::Dispositivo> {
            { deteccao::kestro, kestro.porta() }, { deteccao::nimbel, nimbel.porta() } }));

    // Free again, the furnace is listed by the next search.
    em_uso.reset();
    QVERIFY(dispositivos_disponiveis(portas).contains(
        deteccao::Dispositivo { deteccao::oderan, oderan.porta() }));
}

QTEST_GUILESS_MAIN(TestProcuraBancada)
#include "test_procura_bancada.moc"
