// Pictures of the automatic-calibration window as a technician meets it, against
// the bench: telas_calibracao <folder>. Starts a Kestro 100/200, a Kestro Vortal and
// a Nimbel furnace, then saves the device list, the "Informações" tab of a pressure
// transmitter, the start dialog while OK is held back and once it is free, and the
// furnace picker. Run it under a display of 1366x768 (xvfb-run).
#include "calibration/message_inicio.h"
#include "calibration/tela_calibracao.h"
#include "kit/estilo.h"
#include "shell/ambiente_padrao.h"
#include "store/connector.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

using namespace termovix;

namespace {

// Runs the event loop while it waits, so that timers, the device search and repaints go on; a
// plain sleep would freeze the windows being photographed. The 10 ms bounds one pass, not a pause.
void esperar(int ms)
{
    QDeadlineTimer prazo(ms);
    while (!prazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Waits at most 5 s and returns at once if the rows are already there. It checks only how many
// there are, so a true answer doesn't say which devices were found.
bool esperar_lista(Tela_calibracao* j, int n)
{
    QDeadlineTimer prazo(5000);
    while (j->lista->count() < n && !prazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return j->lista->count() >= n;
}

// The 300 ms let a window just opened or changed finish painting. Window 0 is the whole screen, so
// a dialog is photographed together with the windows behind it.
void fotografar(const QString& pasta, const QString& nome)
{
    esperar(300);
    QApplication::primaryScreen()->grabWindow(0).save(QDir(pasta).filePath(nome));
    std::printf("%s\n", qPrintable(QDir(pasta).filePath(nome)));
}

// The index is used as a row of lista, which holds only while the list shows the devices in the
// order of dispositivos(). An absent model gives -1, which setCurrentRow takes as no selection.
int linha_de(const Tela_calibracao* j, const QString& modelo)
{
    for (int i = 0; i < j->dispositivos().size(); ++i)
        if (j->dispositivos()[i].modelo == modelo)
            return i;
    return -1;
}

// Finds a window that was opened without handing back a pointer. Hidden ones are passed over, and
// with two visible windows of the type the first in Qt's list wins, so callers should have just
// one open.
template <typename W> W* aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<W*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: telas_calibracao <pasta>\n");
        return 2;
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(destino);

    // Declared before bancada, so that the folder is removed only after the processes using it are
    // gone. The variable is set in this program's own environment, which the processes inherit
    // when they start.
    QTemporaryDir anuncios;
    qputenv("TERMOVIX_BANCADA_DIR", anuncios.path().toUtf8());
    std::vector<std::unique_ptr<QProcess>> bancada;
    for (const QStringList& argumentos : { QStringList { "kestro" }, QStringList { "vortal" },
             QStringList { "forno", "--edicao", "nimbel" } }) {
        // The first output is taken as the sign that a device is up, and the next starts only
        // after it. On an early return the QProcess destructors kill those already running.
        auto p = std::make_unique<QProcess>();
        p->start(BANCADA_EXE, argumentos);
        if (!p->waitForStarted(5000) || !p->waitForReadyRead(5000)) {
            std::fprintf(stderr, "a bancada não iniciou\n");
            return 1;
        }
        bancada.push_back(std::move(p));
    }

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
    QFile::copy(qEnvironmentVariable("TERMOVIX_SHIPPED_DIR", QStringLiteral(TERMOVIX_SHIPPED_DIR_PADRAO))
            + QStringLiteral("/CalibracaoDB.db"),
        banco);
    // A copy keeps the permissions of its source, and a read-only database would refuse the
    // inserts below.
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    AmbientePadrao producao(Instalacao { pasta.path() + QLatin1Char('/') });
    Ambiente& amb = producao.ambiente();
    Connector b = amb.conector(nullptr);
    b.insert(QStringLiteral("INSERT INTO cliente (id_situacao, nome) VALUES (1, 'Usina Norte Ltda.')"));
    // The rows below refer to one another by a literal id 1, so the client, the standard and the
    // instrument must each be the first row of its table.
    b.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, id_modelo, id_situacao, id_status, "
                       "chk_mod_cp1, incerteza_cp1) VALUES ('KES-200-01', 2, 1, 3, '1', '0,05')"));
    b.insert(
        QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo, id_faixa, id_cliente, quatro_ma, "
                       "vinte_ma, parametro1, parametro2, id_situacao, id_status) "
                       "VALUES ('PT-22', 5, 502, 1, '0', '10000', 'CP1', 'mA Ativo', 1, 3)"));
    // The currents follow the instrument's range, 0 at 4 mA and 10000 at 20 mA: 5000 is half of
    // it, so 4 + 16 / 2 = 12 mA.
    b.insert(QStringLiteral(
        "INSERT INTO ponto (valor, tolerancia, resolucao, corrente, id_instrumento) VALUES "
        "('0', '25', '1', '4', 1), ('5000', '25', '1', '12', 1), ('10000', '25', '1', '20', 1)"));
    b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                            "VALUES (1, 1, 'KESTRO')"));

    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Termovix CMS"));
    principal.resize(1366, 768);
    principal.show();

    CatalogoProcedimentos procedimentos;
    // This procedure only prints the port it is given, so accepting the start dialog calibrates
    // nothing. The window receives the catalogue by pointer, so the catalogue has to outlive it.
    procedimentos.registrar(
        TipoProcedimento::transmissor_pressao, [](Ambiente&, const ArgumentosProcedimento& a, QWidget*) {
            std::printf("procedimento do transmissor de pressão em %s\n", qPrintable(a.porta));
        });
    OpcoesTelaCalibracao opcoes;
    opcoes.usuario = QStringLiteral("ana");
    opcoes.id_instrumento = QStringLiteral("1");
    opcoes.id_tipo = QStringLiteral("5");
    opcoes.procedimentos = &procedimentos;
    Tela_calibracao* janela = Tela_calibracao::abrir(amb, &principal, opcoes);
    // Three rows, one for each process started above.
    if (!esperar_lista(janela, 3)) {
        std::fprintf(stderr, "a procura não listou a bancada\n");
        return 1;
    }
    janela->lista->setCurrentRow(linha_de(janela, QStringLiteral("Kestro Vortal")));
    fotografar(destino, QStringLiteral("1_padrao.png"));
    janela->btn_avancar->click();
    fotografar(destino, QStringLiteral("2_informacoes.png"));
    // The click has to return with the dialog still open, since the pictures and the wait that
    // follow are driven from here.
    janela->btn_executar->click();
    fotografar(destino, QStringLiteral("3_inicio_aguardando.png"));
    // Together with the pauses in fotografar, the fourth picture comes about 6.1 s after the click
    // (300 + 5500 + 300 ms), and the third only 300 ms after it.
    esperar(5500);
    fotografar(destino, QStringLiteral("4_inicio_ok.png"));
    if (Message_inicio* inicio = aberta<Message_inicio>())
        inicio->btn_ok->click();

    // The port arrives through the callback, not as a result: the call returns while the picker is
    // open, and the picker is then found among the top-level windows.
    escolher_porta_dispositivo(
        amb, &principal, escolha_dispositivo::Pedido::forno, QStringLiteral("ana"),
        [](const QString& porta) { std::printf("forno em %s\n", qPrintable(porta)); },
        QStringLiteral("Selecione o forno conectado ao computador"));
    Tela_calibracao* picker = aberta<Tela_calibracao>();
    // If the picker doesn't open or lists fewer than three devices, the fifth picture is left out
    // and the run still ends with 0.
    if (picker && esperar_lista(picker, 3)) {
        picker->lista->setCurrentRow(linha_de(picker, QStringLiteral("Forno Termovix Lumic Nimbel")));
        fotografar(destino, QStringLiteral("5_escolha_forno.png"));
        picker->btn_avancar->click();
    }
    // Each process gets up to 3 s to end by itself; one still running is killed when its QProcess
    // is destroyed.
    for (auto& p : bancada) {
        p->terminate();
        p->waitForFinished(3000);
    }
    return 0;
}
