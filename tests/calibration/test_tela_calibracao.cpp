// The automatic-calibration window: the device search and its notices on the
// window's timer, picker mode, "Avançar >", the "Informações" text, "Executar" up
// to the procedure of the instrument's kind, and the start and failure dialogs.
#include "ambiente_de_teste.h"
#include "calibration/escolha_dispositivo.h"
#include "calibration/execucao_calibracao.h"
#include "calibration/informacoes_calibracao.h"
#include "calibration/message_falha.h"
#include "calibration/message_inicio.h"
#include "calibration/procura_dispositivos.h"
#include "calibration/tela_calibracao.h"
#include "comm/hwid.h"
#include "linha_memoria.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <algorithm>

using namespace termovix;
using namespace termovix::teste;
using escolha_dispositivo::Pedido;

// Qt Test keeps data-row cells by meta-type, so Pedido has to be registered before
// recusa_picker_data() makes a column of it. The macro specialises a Qt template and therefore
// stays at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(termovix::escolha_dispositivo::Pedido)
Q_DECLARE_METATYPE(termovix::TipoProcedimento)

namespace {

// The address travels only inside the hardware id. The third field, which usb() fills with the
// serial, stays empty, so a Bluetooth device can be recognised by nothing but that id.
PortaInfo bluetooth(const QString& nome, const QString& endereco)
{
    return { nome, hwid::bluetooth(endereco), {}, {} };
}

// The serial goes both into the hardware id and into its own field, so the two agree. The two
// numeric ids are the same for every port built here, which leaves the serial as the only thing
// that tells one USB model from another.
PortaInfo usb(const QString& nome, const QString& serie)
{
    return { nome, hwid::usb(0x0403, 0x6001, serie), serie, {} };
}

// A computer with one device of each model, a Bluetooth link of address zero, an
// adapter of someone else's and a Kestro that another program holds open.
struct Computador {
    // Only fills the port list and the factory of the environment. Neither refers back to this
    // object, so it may be destroyed right after construction, as Laboratorio does. The ports are
    // listed out of order on purpose: COM5 comes first here and last in the window.
    explicit Computador(AmbienteDeTeste& t)
    {
        t.portas.lista = { usb("COM5", "13072022A1"), bluetooth("COM3", "98D331F5A2B1"),
            bluetooth("COM9", "000000000000"), usb("COM4", "20051840A1"), usb("COM6", "18091997A1"),
            usb("COM8", "55555555"), usb("COM7", "18111929A1"), bluetooth("COM10", "98D331F5A2B2") };
        // A null line means that the port could not be opened, which is how COM10 plays the Kestro
        // in use. Each other port gets a new in-memory line at every opening, so repeated searches
        // do not share one.
        t.portas.fabrica = [](const QString& nome) -> std::unique_ptr<LinhaSerial> {
            if (nome == QStringLiteral("COM10"))
                return nullptr;
            return std::make_unique<LinhaMemoria>();
        };
    }
};

// Five of the eight ports of Computador, in the order the window must show them; COM8, COM9 and
// COM10 are missing. A change to that port list has to be repeated here.
const QStringList listados { "Kestro 100/200 em COM3", "Kestro Vortal em COM4",
    "Forno Termovix Lumic Plurex em COM6", "Forno Termovix Lumic Oderan em COM7",
    "Forno Termovix Lumic Nimbel em COM5" };

// Reads the texts of the widget instead of dispositivos(), so a comparison covers the wording and
// the row order that the operator sees.
QStringList linhas(const Tela_calibracao* j)
{
    QStringList l;
    for (int i = 0; i < j->lista->count(); ++i)
        l << j->lista->item(i)->text();
    return l;
}

// Delivers the search's notices until the search started last has ended.
bool esperar_procura(AmbienteDeTeste& t, Tela_calibracao* j)
{
    // Two clocks are at work. The deadline counts real time and stops a hung search after 5 s,
    // while each pass moves the test's own clock by 100 ms to fire the window's timer. That clock
    // therefore ends at a point that depends on the number of passes, and tests should only rely
    // on intervals measured afterwards.
    QDeadlineTimer prazo(5000);
    while (!prazo.hasExpired()) {
        t.tempo.avancar(100);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Both conditions have to hold, the search over and the refresh button enabled again, so
        // the wait does not end on just one of them.
        if (!j->procurando() && j->btn_atualizar->isEnabled())
            return true;
    }
    return false;
}

// The index found in dispositivos() is used by the callers as a row of the list widget, which
// relies on both having the same order. With two devices of one model the first wins. An absent
// model gives -1, which leaves the list without a current row when passed to setCurrentRow().
int linha_de(const Tela_calibracao* j, const QString& modelo)
{
    for (int i = 0; i < j->dispositivos().size(); ++i)
        if (j->dispositivos()[i].modelo == modelo)
            return i;
    return -1;
}

// The operator's road to the start dialog: the device, "Avançar >", "Executar".
void executar_com(Tela_calibracao* j, const QString& modelo)
{
    // The order matters, because click() on a disabled button does nothing: "Avançar >" is enabled
    // only with a row selected, and "Executar" is reached only after it. A step that is refused
    // makes the later ones go by silently, so callers check the outcome themselves.
    j->lista->setCurrentRow(linha_de(j, modelo));
    j->btn_avancar->click();
    j->btn_executar->click();
}

// The start dialog is opened from inside the window's code, which hands no pointer to the test, so
// it is looked up among the application's top-level widgets. Testing isVisible() skips a dialog
// already closed but still waiting for its deletion. Gives null when none is open.
template <typename W> W* janela_aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<W*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

// The fields are text because they are bound as they are to the columns of ponto, in the order of
// the INSERT in instrumento(). An indicator's points leave corrente empty.
struct PontoTeste {
    QString valor, tolerancia, resolucao, corrente;
};

// The laboratory's database: a Kestro 200 with its CP1 module traceable, and a
// customer.
struct Laboratorio {
    AmbienteDeTeste t;
    qlonglong kestro = 0;
    qlonglong cliente = 0;

    // The defaults describe a standard that passes the pressure-module check: CP1 marked as
    // traceable, with an uncertainty written with a decimal comma, "0,05", which reaches the
    // procedure as 0.05. modulo_de_pressao() passes other values to make the check fail.
    Laboratorio(
        const QString& chk_cp1 = QStringLiteral("1"), const QString& incerteza_cp1 = QStringLiteral("0,05"))
    {
        // Built only for what its constructor does to t; the ports stay configured after this
        // local is gone.
        Computador computador(t);
        Connector b = t.banco();
        // Model 2 is the value that executar_entrega_os_argumentos() expects back as
        // id_modelo_padrao, and 'KST-01' is the name quoted in the error texts and in the list of
        // standards used.
        b.insert(QStringLiteral(
                     "INSERT INTO padrao_instrumentos (identificacao, id_modelo, id_situacao, id_status, "
                     "chk_mod_cp1, incerteza_cp1) VALUES ('KST-01', 2, 1, 3, ?, ?)"),
            { chk_cp1, incerteza_cp1 });
        // The key has to be read before the customer is inserted, since codigo_inserido then holds
        // the customer's key.
        kestro = b.codigo_inserido;
        b.insert(QStringLiteral("INSERT INTO cliente (id_situacao, nome) VALUES (1, 'Usina Norte')"));
        cliente = b.codigo_inserido;
    }

    // Stores an instrument with its points and returns its key. The 4 mA and 20 mA values are
    // fixed at 0 and 150, which the transmitter test reads back as numbers. With com_padrao false
    // the instrument is left without any linked standard.
    qlonglong instrumento(int tipo, int faixa, const QString& parametro1, const QString& parametro2,
        const QList<PontoTeste>& pontos, bool com_padrao = true)
    {
        Connector b = t.banco();
        b.insert(QStringLiteral(
                     "INSERT INTO instrumento (identificacao, id_tipo, id_faixa, id_cliente, quatro_ma, "
                     "vinte_ma, parametro1, parametro2, id_situacao, id_status) "
                     "VALUES ('INS-7', ?, ?, ?, '0', '150', ?, ?, 1, 3)"),
            { tipo, faixa, cliente, parametro1, parametro2 });
        // Kept before the loop, because the points are inserted through the same connector and
        // would replace codigo_inserido.
        const qlonglong id = b.codigo_inserido;
        for (const PontoTeste& p : pontos)
            b.insert(
                QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, corrente, id_instrumento) "
                               "VALUES (?, ?, ?, ?, ?)"),
                { p.valor, p.tolerancia, p.resolucao, p.corrente, id });
        // The link makes KST-01 one of the instrument's standards, and its text 'KESTRO' comes
        // back in PadraoUsado. The column name is quoted because DESC is an SQL keyword.
        if (com_padrao)
            b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                                    "VALUES (?, ?, 'KESTRO')"),
                { kestro, id });
        return id;
    }

    // Returns a QPointer because the window can delete itself during a test, and the tests check
    // that by its turning null. A search that does not end gives a warning only: QVERIFY contains
    // a plain return and cannot be used in a function that returns a value.
    QPointer<Tela_calibracao> abrir(OpcoesTelaCalibracao opcoes)
    {
        QPointer<Tela_calibracao> j = Tela_calibracao::abrir(t, nullptr, std::move(opcoes));
        if (!esperar_procura(t, j))
            qWarning("the device search did not end");
        return j;
    }

    // The key and the type are passed on as text, as the options want them. The catalogue goes by
    // address and stays the caller's, so it has to live as long as the window can use it; tests
    // that never press "Executar" leave it null.
    QPointer<Tela_calibracao> abrir_instrumento(
        qlonglong id, int tipo, const CatalogoProcedimentos* cp = nullptr)
    {
        OpcoesTelaCalibracao o;
        o.usuario = QStringLiteral("tec");
        o.id_instrumento = QString::number(id);
        o.id_tipo = QString::number(tipo);
        o.procedimentos = cp;
        return abrir(std::move(o));
    }
};

// Accepts null, so a QPointer whose window has already gone can be passed. No event loop is
// running to carry out deferred deletions, so they are sent by hand; a window that deletes itself
// on closing is then gone before the test's environment is destroyed.
void fechar(QWidget* w)
{
    if (w)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An instrument held in memory, for the text functions that need no database. Its fields are
// filled for all the types at once, so one sample serves each row and the type alone decides which
// of them appear.
entrada::Dados_instrumento dados_exemplo(int tipo)
{
    entrada::Dados_instrumento d;
    d.id = QStringLiteral("7");
    d.identificacao = QStringLiteral("INS-7");
    d.faixa_nome = QStringLiteral("Módulo 0 a 20000 mbar");
    d.unidade = QStringLiteral("mbar");
    // Value, tolerance, resolution and current, in that order. The expected texts pick them apart
    // again: tolerances 0.5 and 1, resolutions 0.1 and 0.1, currents 4 and 12.
    d.pontos = { { "50", "0.5", "0.1", "4" }, { "100", "1", "0.1", "12" } };
    d.id_cliente = QStringLiteral("3");
    d.nome_cliente = QStringLiteral("Usina Norte");
    d.parametro_calibrador = QStringLiteral("TC K");
    d.id_tipo = tipo;
    d.parametro1 = QStringLiteral("CP1");
    d.parametro2 = QStringLiteral("mA Ativo");
    d.quatro_ma = QStringLiteral("0");
    d.vinte_ma = QStringLiteral("20000");
    return d;
}

// This text and the two below are the parts that several expected results share. They repeat the
// values of dados_exemplo() literally, so a change there has to be made here too.
const QString instrumento_e_separador
    = QStringLiteral("Instrumento\nCódigo: 7\nIdentificação: INS-7\n\n------------------------\n\n");
const QString cliente_e_padrao = QStringLiteral(
    "\n\n------------------------\n\nCliente\nCódigo: 3\nNome: Usina Norte\n\n------------------------\n\n"
    "Padrão\nModelo: Kestro Vortal\nPorta: COM4");
// Each list is written in brackets with every item in single quotes, and the numbers keep the
// spelling they were stored with: '0.5' is not reformatted.
const QString pontos_da_faixa = QStringLiteral(
    "Unidade: mbar\nPontos: ['50', '100']\nTolerâncias: ['0.5', '1']\nResolução: ['0.1', '0.1']");

} // namespace

// Qt Test finds the tests by their being private slots, and runs a slot once for each row made by
// the slot of the same name ending in _data. Each test builds its own environment, so none depends
// on what an earlier one left behind.
class TestTelaCalibracao : public QObject {
    Q_OBJECT
private slots:
    void procura_lista_os_dispositivos_livres();
    void ordem_estavel_por_tipo_e_porta();
    void f5_procura_de_novo_de_qualquer_botao();
    void recusa_picker_data();
    void recusa_picker();
    void picker_entrega_a_porta();
    void avancar_data();
    void avancar();
    void informacoes_por_tipo_data();
    void informacoes_por_tipo();
    void informacoes_do_banco();
    void sem_dados_faixa_nao_habilitada();
    void modulo_de_pressao_data();
    void modulo_de_pressao();
    void textos_inicio_data();
    void textos_inicio();
    void executar_entrega_os_argumentos();
    void abortar_nao_inicia_nada();
    void calibracao_pronta_por_tipo();
    void message_inicio_conta_cinco_segundos();
    void message_falha_espera_dois_segundos();
};

void TestTelaCalibracao::procura_lista_os_dispositivos_livres()
{
    Laboratorio lab;
    OpcoesTelaCalibracao o;
    o.ctrl = Pedido::kestro;
    // Opened directly and not through lab.abrir(), which would wait for the search: the texts and
    // the disabled button are checked before any device has been listed.
    QPointer<Tela_calibracao> j = Tela_calibracao::abrir(lab.t, nullptr, o);
    // Setting ctrl is what turns the window into a picker. The title, the heading and "Adicionar"
    // in place of "Avançar >" all follow from it, with no instrument given.
    QCOMPARE(j->windowTitle(), QStringLiteral("Selecionar um instrumento padrão"));
    QCOMPARE(j->cabecalho->text(), QStringLiteral("Selecione um instrumento padrão conectado ao computador"));
    QCOMPARE(j->btn_avancar->text(), QStringLiteral("Adicionar"));
    QVERIFY(!j->btn_avancar->isEnabled());
    QVERIFY(esperar_procura(lab.t, j));
    // By kind, then by port, whatever the order of the listing; the address zero,
    // the unknown adapter and the port in use are left out.
    QCOMPARE(linhas(j), listados);
    QCOMPARE(j->btn_atualizar->text(), QStringLiteral("Atualizar lista (F5)"));
    // Rows are checked for having an icon at all, not for which one.
    for (int i = 0; i < j->lista->count(); ++i)
        QVERIFY(!j->lista->item(i)->icon().isNull());
    fechar(j);
}

// A search again lists in the same order, whichever order the ports are listed in:
// the kinds in the order of the device list, then the ports as the operator reads
// them (COM3 before COM12).
void TestTelaCalibracao::ordem_estavel_por_tipo_e_porta()
{
    AmbienteDeTeste t;
    // Every port opens here, so nothing but the order can make the two results differ from the
    // expected list.
    t.portas.fabrica = [](const QString&) { return std::make_unique<LinhaMemoria>(); };
    ListaPortas portas { bluetooth("COM12", "98D331F5A2B1"), usb("COM2", "13072022A1"),
        bluetooth("COM3", "98D331F5A2B2"), usb("COM11", "18111929A1"), usb("COM9", "18111929A2"),
        usb("COM4", "20051840A1") };
    // The two Kestros and the two Oderans are the pairs that matter. Compared as plain text,
    // "COM12" comes before "COM3" and "COM11" before "COM9", so a sort by text would fail both.
    const QList<deteccao::Dispositivo> esperados { { deteccao::kestro, "COM3" },
        { deteccao::kestro, "COM12" }, { deteccao::vortal, "COM4" }, { deteccao::oderan, "COM9" },
        { deteccao::oderan, "COM11" }, { deteccao::nimbel, "COM2" } };
    t.portas.lista = portas;
    QCOMPARE(dispositivos_disponiveis(t.portas), esperados);
    // The same ports are offered backwards. An implementation that merely kept the listing's order
    // within a kind would pass one of the two comparisons at most.
    std::reverse(portas.begin(), portas.end());
    t.portas.lista = portas;
    QCOMPARE(dispositivos_disponiveis(t.portas), esperados);
}

void TestTelaCalibracao::f5_procura_de_novo_de_qualquer_botao()
{
    Laboratorio lab;
    OpcoesTelaCalibracao o;
    o.ctrl = Pedido::kestro;
    QPointer<Tela_calibracao> j = lab.abrir(o);
    // Key presses reach shortcuts only in an active window, so the test waits for activation
    // before sending F5.
    QVERIFY(QTest::qWaitForWindowActive(j));
    j->lista->setCurrentRow(0);
    QVERIFY(j->btn_avancar->isEnabled());

    // The listing is changed before the key is pressed, so the new row can only come from a new
    // search and not from the old result.
    lab.t.portas.lista = { usb("COM5", "13072022A1") };
    // The key is sent to the cancel button first and to the list later on, to show that F5 works
    // whichever widget has the focus.
    QTest::keyClick(j->btn_cancelar, Qt::Key_F5);
    QVERIFY(esperar_procura(lab.t, j));
    QCOMPARE(linhas(j), QStringList { "Forno Termovix Lumic Nimbel em COM5" });
    // The new list has nothing selected.
    QVERIFY(!j->btn_avancar->isEnabled());

    // With no port at all the search still has to end and leave an empty list, without a message
    // box.
    lab.t.portas.lista.clear();
    QTest::keyClick(j->lista, Qt::Key_F5);
    QVERIFY(esperar_procura(lab.t, j));
    QVERIFY(linhas(j).isEmpty());
    QVERIFY(lab.t.mensagens.caixas.isEmpty());
    fechar(j);
}

// An empty refusal marks an accepted choice. A request for a specific model accepts that model
// alone, while Pedido::forno accepts Oderan and Nimbel but not Plurex, although Plurex is a
// furnace too; its refusal names both accepted models.
void TestTelaCalibracao::recusa_picker_data()
{
    QTest::addColumn<Pedido>("pedido");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("recusa");
    const QString ambos = QStringLiteral(
        "O padrão a ser adicionado deve ser um Forno Termovix Lumic Oderan ou Forno Termovix Lumic Nimbel");
    QTest::newRow("Forno, Oderan") << Pedido::forno << "Forno Termovix Lumic Oderan" << QString();
    QTest::newRow("Forno, Nimbel") << Pedido::forno << "Forno Termovix Lumic Nimbel" << QString();
    QTest::newRow("Forno, Plurex") << Pedido::forno << "Forno Termovix Lumic Plurex" << ambos;
    QTest::newRow("Forno, Kestro") << Pedido::forno << "Kestro 100/200" << ambos;
    QTest::newRow("Nimbel, Nimbel") << Pedido::nimbel << "Forno Termovix Lumic Nimbel" << QString();
    QTest::newRow("Nimbel, Oderan") << Pedido::nimbel << "Forno Termovix Lumic Oderan"
                                    << "O padrão a ser adicionado deve ser um Forno Termovix Lumic Nimbel";
    QTest::newRow("Oderan, Oderan") << Pedido::oderan << "Forno Termovix Lumic Oderan" << QString();
    QTest::newRow("Oderan, Nimbel") << Pedido::oderan << "Forno Termovix Lumic Nimbel"
                                    << "O padrão a ser adicionado deve ser um Forno Termovix Lumic Oderan";
    QTest::newRow("Plurex, Plurex") << Pedido::plurex << "Forno Termovix Lumic Plurex" << QString();
    QTest::newRow("Plurex, Oderan") << Pedido::plurex << "Forno Termovix Lumic Oderan"
                                    << "O padrão a ser adicionado deve ser um Forno Termovix Lumic Plurex";
    QTest::newRow("Kestro, Kestro") << Pedido::kestro << "Kestro 100/200" << QString();
    QTest::newRow("Kestro, Vortal") << Pedido::kestro << "Kestro Vortal"
                                    << "O padrão a ser adicionado deve ser um Kestro 100/200";
    QTest::newRow("Vortal, Vortal") << Pedido::vortal << "Kestro Vortal" << QString();
    QTest::newRow("Vortal, Kestro") << Pedido::vortal << "Kestro 100/200"
                                    << "O padrão a ser adicionado deve ser um Kestro Vortal";
}

void TestTelaCalibracao::recusa_picker()
{
    QFETCH(Pedido, pedido);
    QFETCH(QString, modelo);
    QFETCH(QString, recusa);
    // An accepted device gives no value, which value_or() turns into the empty text that the rows
    // use for acceptance.
    QCOMPARE(escolha_dispositivo::recusa_picker(pedido, modelo).value_or(QString()), recusa);
}

void TestTelaCalibracao::picker_entrega_a_porta()
{
    Laboratorio lab;
    QStringList portas;
    QWidget abridor;
    abridor.show();
    escolher_porta_dispositivo(
        lab.t, &abridor, Pedido::forno, QStringLiteral("tec"), [&portas](const QString& p) { portas << p; },
        QStringLiteral("Selecione o forno"));
    // The function gives no window back, so the window is found as a child of the opener, which
    // also proves that the opener became its parent.
    QPointer<Tela_calibracao> j = abridor.findChild<Tela_calibracao*>();
    QVERIFY(j);
    QCOMPARE(j->cabecalho->text(), QStringLiteral("Selecione o forno"));
    QVERIFY(esperar_procura(lab.t, j));

    // A device of the wrong kind gives one message and nothing else: the window stays open for
    // another choice and the callback is not called.
    j->lista->setCurrentRow(linha_de(j, deteccao::plurex));
    j->btn_avancar->click();
    QCOMPARE(lab.t.mensagens.textos(),
        QStringList {
            "O padrão a ser adicionado deve ser um Forno Termovix Lumic Oderan ou Forno Termovix Lumic "
            "Nimbel" });
    QVERIFY(j->isVisible());
    QVERIFY(portas.isEmpty());

    // A double click presses "Adicionar".
    QListWidgetItem* nimbel = j->lista->item(linha_de(j, deteccao::nimbel));
    // Emitting the signal by hand does not select the row as a real double click would, so the row
    // is made current first; otherwise the Plurex would still be the chosen device.
    j->lista->setCurrentItem(nimbel);
    emit j->lista->itemDoubleClicked(nimbel);
    // The port arrives during the signal itself, before the pending deletion is carried out below.
    // The callback is called once, and the earlier refusal has left no entry.
    QCOMPARE(portas, QStringList { "COM5" });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!j);
}

// The sensor, type 4, is refused with either Kestro model and with a furnace, so no kind of device
// gets it through. Types 2 and 5 go on with a Kestro or a Vortal, and the indicator is refused
// with a furnace. An empty refusal again means acceptance.
void TestTelaCalibracao::avancar_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("faixa");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("recusa");
    const QString sensor
        = QStringLiteral("Este padrão não pode ser utilizado para calibrar Sensor de temperatura");
    // The model constants are turned into QString because Qt Test requires each cell to have the
    // type of its column.
    QTest::newRow("sensor, Kestro") << 4 << 201 << QString(deteccao::kestro) << sensor;
    QTest::newRow("sensor, Vortal") << 4 << 201 << QString(deteccao::vortal) << sensor;
    QTest::newRow("sensor, Oderan") << 4 << 201 << QString(deteccao::oderan) << sensor;
    QTest::newRow("indicador, forno")
        << 2 << 1 << QString(deteccao::nimbel)
        << "Este padrão não pode ser utilizado para calibrar Indicador de temperatura";
    QTest::newRow("indicador, Kestro") << 2 << 1 << QString(deteccao::kestro) << QString();
    QTest::newRow("transmissor de pressão, Vortal") << 5 << 502 << QString(deteccao::vortal) << QString();
}

void TestTelaCalibracao::avancar()
{
    QFETCH(int, tipo);
    QFETCH(int, faixa);
    QFETCH(QString, modelo);
    QFETCH(QString, recusa);
    Laboratorio lab;
    const qlonglong id = lab.instrumento(
        tipo, faixa, QStringLiteral("CP1"), QStringLiteral("mA Ativo"), { { "100", "1", "0.1", "12" } });
    QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, tipo);
    QCOMPARE(j->btn_avancar->text(), QStringLiteral("Avançar >"));
    j->lista->setCurrentRow(linha_de(j, modelo));
    j->btn_avancar->click();
    // Acceptance shows as the second page, index 1, without any message; refusal as exactly one
    // message with the first page still in front.
    if (recusa.isEmpty()) {
        QVERIFY(lab.t.mensagens.caixas.isEmpty());
        QCOMPARE(j->abas->currentIndex(), 1);
        // Choosing a furnace afterwards closes the road to "Executar" again.
        j->lista->setCurrentRow(linha_de(j, deteccao::oderan));
        // Changing the device after advancing must not leave the second page usable for a device
        // that was never checked, so the window goes back to page 0 and disables page 1.
        QCOMPARE(j->abas->currentIndex(), 0);
        QVERIFY(!j->abas->isTabEnabled(1));
    } else {
        QCOMPARE(lab.t.mensagens.textos(), QStringList { recusa });
        QCOMPARE(j->abas->currentIndex(), 0);
    }
    fechar(j);
}

// Types 1 and 8 differ only in the word for the gauge, and type 2 has no module lines. Types 3 and
// 5 add a current section, whose points come from the fourth field of each point: '4' and '12'.
// Types 4 and 9 give an empty text.
void TestTelaCalibracao::informacoes_por_tipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("esperado");
    const QString modulo
        = QStringLiteral("Módulo padrão utilizado: Módulo 0 a 20000 mbar\nEntrada do módulo padrão: CP1\n");
    const QString correntes = QStringLiteral("Descrição: mA Ativo\nUnidade: mA\nPontos: ['4', '12']");
    const QString sep = QStringLiteral("\n\n------------------------\n\n");
    QTest::newRow("1") << 1
                       << instrumento_e_separador
            + "Faixa\nManômetro de pressão analógico de 0 a 20000 mbar\n" + modulo + pontos_da_faixa
            + cliente_e_padrao;
    QTest::newRow("8") << 8
                       << instrumento_e_separador + "Faixa\nManômetro de pressão digital de 0 a 20000 mbar\n"
            + modulo + pontos_da_faixa + cliente_e_padrao;
    QTest::newRow("2") << 2
                       << instrumento_e_separador + "Faixa\nDescrição: Módulo 0 a 20000 mbar\n"
            + pontos_da_faixa + cliente_e_padrao;
    QTest::newRow("3") << 3
                       << instrumento_e_separador + "Faixa de saída\nDescrição: Módulo 0 a 20000 mbar\n"
            + pontos_da_faixa + sep + "Faixa de entrada\n" + correntes + cliente_e_padrao;
    QTest::newRow("5") << 5
                       << instrumento_e_separador + "Faixa de entrada de pressão\n" + modulo + pontos_da_faixa
            + sep + "Faixa de entrada de corrente\n" + correntes + cliente_e_padrao;
    QTest::newRow("4") << 4 << QString();
    QTest::newRow("9") << 9 << QString();
}

void TestTelaCalibracao::informacoes_por_tipo()
{
    QFETCH(int, tipo);
    QFETCH(QString, esperado);
    // Calls the text function directly, so these rows check only the composition;
    // informacoes_do_banco() covers the way from the tables to the window.
    QCOMPARE(informacoes_calibracao::texto(
                 dados_exemplo(tipo), QStringLiteral("Kestro Vortal"), QStringLiteral("COM4")),
        esperado);
}

void TestTelaCalibracao::informacoes_do_banco()
{
    Laboratorio lab;
    // The points are stored as 200 and then -50, and the expected text keeps that order, so
    // sorting them by value would fail the comparison.
    const qlonglong id = lab.instrumento(2, 1, QStringLiteral("junta fria interna"), QString(),
        { { "200", "2", "1", "" }, { "-50", "1", "0.1", "" } });
    Connector b = lab.t.banco();
    // Removes the customer that instrumento() always links, which has to give "(Sem cliente)" for
    // both the code and the name instead of empty lines.
    b.update(QStringLiteral("UPDATE instrumento SET id_cliente = NULL WHERE id = ?"), { id });
    QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, 2);
    // Selecting the row is enough to fill the text, since the port and the model at its end depend
    // on the device; "Avançar >" is not pressed.
    j->lista->setCurrentRow(linha_de(j, deteccao::kestro));
    QCOMPARE(j->informacoes->toPlainText(),
        QStringLiteral("Instrumento\nCódigo: %1\nIdentificação: INS-7\n\n------------------------\n\n"
                       "Faixa\nDescrição: Termopar tipo K °C\nUnidade: °C\nPontos: ['200', '-50']\n"
                       "Tolerâncias: ['2', '1']\nResolução: ['1', '0.1']\n\n------------------------\n\n"
                       "Cliente\nCódigo: (Sem cliente)\nNome: (Sem cliente)\n\n------------------------\n\n"
                       "Padrão\nModelo: Kestro 100/200\nPorta: COM3")
            .arg(id));
    QVERIFY(j->informacoes->isReadOnly());
    fechar(j);
}

void TestTelaCalibracao::sem_dados_faixa_nao_habilitada()
{
    Laboratorio lab;
    // The instrument has neither parameters nor a linked standard, so there is nothing to
    // calibrate it with.
    const qlonglong id = lab.instrumento(2, 1, QString(), QString(), { { "200", "2", "1", "" } }, false);
    QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, 2);
    // The refusal comes as soon as a device is selected, before any button is pressed, and the
    // window then closes by itself: the pointer is null once the deferred deletion has run.
    j->lista->setCurrentRow(0);
    QCOMPARE(lab.t.mensagens.textos(), QStringList { "Faixa não habilitada no instrumento" });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!j);
}

// Each row spoils one thing in a standard that would otherwise pass: the traceability mark of CP1,
// the module asked for, or the uncertainty. An empty uncertainty gives the same error as an
// unreadable one and does not count as zero.
void TestTelaCalibracao::modulo_de_pressao_data()
{
    QTest::addColumn<QString>("chk");
    QTest::addColumn<QString>("incerteza");
    QTest::addColumn<QString>("parametro1");
    QTest::addColumn<QString>("erro");
    QTest::newRow("sem rastreabilidade")
        << "0"
        << "0,05"
        << "CP1"
        << "Falta informações de rastreabilidade do módulo CP1 no cadastro do padrão KST-01";
    // Only CP1 is traceable in this standard.
    QTest::newRow("outro módulo")
        << "1"
        << "0,05"
        << "CP2"
        << "Falta informações de rastreabilidade do módulo CP2 no cadastro do padrão KST-01";
    QTest::newRow("incerteza ilegível") << "1"
                                        << "abc"
                                        << "CP1"
                                        << "Erro incerteza módulo padrão CP1";
    QTest::newRow("incerteza vazia") << "1"
                                     << ""
                                     << "CP1"
                                     << "Erro incerteza módulo padrão CP1";
}

void TestTelaCalibracao::modulo_de_pressao()
{
    QFETCH(QString, chk);
    QFETCH(QString, incerteza);
    QFETCH(QString, parametro1);
    QFETCH(QString, erro);
    Laboratorio lab(chk, incerteza);
    CatalogoProcedimentos cp;
    int abertos = 0;
    // The procedure is registered so that its absence cannot be what stops the calibration; the
    // counter would show any start in spite of the module error.
    cp.registrar(TipoProcedimento::indicador_pressao,
        [&abertos](Ambiente&, const ArgumentosProcedimento&, QWidget*) { ++abertos; });
    const qlonglong id = lab.instrumento(8, 601, parametro1, QString(), { { "100", "1", "0.1", "" } });
    QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, 8, &cp);
    executar_com(j, deteccao::kestro);
    // The error is a toast and not a message box. The window stays open, and neither the start
    // dialog nor the procedure is reached.
    QVERIFY(lab.t.toasts.contem(TipoToast::error, QStringLiteral("Erro"), erro));
    QVERIFY(j && j->isVisible());
    QVERIFY(!janela_aberta<Message_inicio>());
    QCOMPARE(abertos, 0);
    fechar(j);
}

// The first prompt depends on the quantity: temperature asks for the Kestro to be switched on,
// even when a Vortal is used, and pressure for the instrument. The last line of the second depends
// on the device: Bluetooth for a Kestro, the display channels for a Vortal, with a different pair
// for each kind of procedure.
void TestTelaCalibracao::textos_inicio_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<bool>("vortal");
    QTest::addColumn<QString>("prompt1");
    QTest::addColumn<QString>("prompt2");
    const QString inicio = QStringLiteral("- Inicialize clicando na tela inicial;\n");
    // Inside this function the name hides the helper bluetooth() that builds ports.
    const QString bluetooth = QStringLiteral("- Habilite a conexão Bluetooth no Kestro.");
    // %1 takes the instrument's name. Both gauges are passed as "Manômetro de pressão", so the
    // expected prompt leaves out the words "analógico" and "digital" that their descriptions
    // contain.
    const QString pressao = inicio
        + "- Conecte o módulo de pressão na entrada CP1;\n- Faça a conexão do %1 ao módulo "
          "de pressão;\n- Configure a unidade de pressão como mbar;\n";
    QTest::newRow("transmissor de temperatura, Kestro")
        << 3 << "Transmissor de temperatura"
        << "TEMP_02" << false << "Ligue o Kestro"
        << inicio + "- Faça a conexão do Transmissor de temperatura ao Kestro;\n" + bluetooth;
    QTest::newRow("indicador de temperatura, Vortal") << 2 << "Indicador de temperatura"
                                                      << "TEMP_01" << true << "Ligue o Kestro"
                                                      << inicio
            + "- Faça a conexão do Indicador de temperatura ao Kestro;\n- Configure o display como CH1 e "
              "CH2.";
    QTest::newRow("transmissor de pressão, Kestro")
        << 5 << "Transmissor de pressão"
        << "PRESS_03" << false << "Ligue o instrumento" << pressao.arg("Transmissor de pressão") + bluetooth;
    QTest::newRow("transmissor de pressão, Vortal")
        << 5 << "Transmissor de pressão"
        << "PRESS_03" << true << "Ligue o instrumento"
        << pressao.arg("Transmissor de pressão") + "- Configure o display como CH1 e CP1.";
    QTest::newRow("manômetro analógico, Kestro")
        << 1 << "Manômetro de pressão analógico"
        << "PRESS_01" << false << "Ligue o instrumento" << pressao.arg("Manômetro de pressão") + bluetooth;
    QTest::newRow("manômetro digital, Vortal")
        << 8 << "Manômetro de pressão digital"
        << "PRESS_02" << true << "Ligue o instrumento"
        << pressao.arg("Manômetro de pressão") + "- Configure o display como CP1 e CH2.";
}

void TestTelaCalibracao::textos_inicio()
{
    QFETCH(int, tipo);
    QFETCH(QString, descricao);
    QFETCH(QString, endereco);
    QFETCH(bool, vortal);
    QFETCH(QString, prompt1);
    QFETCH(QString, prompt2);
    entrada::Dados_instrumento d = dados_exemplo(tipo);
    d.tipo_descricao = descricao;
    d.endereco = endereco;
    // The kind is worked out from the description and the address code of the row, not from tipo.
    // It may be missing, so it is checked before being dereferenced.
    const auto kind = execucao_calibracao::tipo_procedimento(descricao, endereco);
    QVERIFY(kind);
    const auto textos = execucao_calibracao::textos_inicio(d, *kind, vortal);
    QCOMPARE(textos.prompt1, prompt1);
    QCOMPARE(textos.prompt2, prompt2);
}

void TestTelaCalibracao::executar_entrega_os_argumentos()
{
    Laboratorio lab;
    CatalogoProcedimentos cp;
    QList<ArgumentosProcedimento> recebidos;
    QList<QWidget*> mestres;
    // The procedure only records what it receives, so every argument can be compared after the
    // dialog has been answered.
    cp.registrar(
        TipoProcedimento::transmissor_pressao, [&](Ambiente&, const ArgumentosProcedimento& a, QWidget* m) {
            recebidos << a;
            mestres << m;
        });
    const qlonglong id = lab.instrumento(5, 502, QStringLiteral("CP1"), QStringLiteral("mA Ativo"),
        { { "0", "10", "1", "4" }, { "150", "5", "0.5", "20" } });
    QWidget abridor;
    abridor.show();
    int atualizados = 0;
    OpcoesTelaCalibracao o;
    o.usuario = QStringLiteral("tec");
    o.id_instrumento = QString::number(id);
    o.id_tipo = QStringLiteral("5");
    o.procedimentos = &cp;
    o.btn_atualizar = [&atualizados] { ++atualizados; };
    // Opened with a real opener, which lab.abrir() does not give, because the widget handed to the
    // procedure is one of the things checked.
    QPointer<Tela_calibracao> j = Tela_calibracao::abrir(lab.t, &abridor, o);
    QVERIFY(esperar_procura(lab.t, j));
    executar_com(j, deteccao::vortal);
    // "Executar" closes the calibration window. It is deleted here, before the dialog is answered,
    // so whatever starts the procedure later must not need it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!j);

    Message_inicio* inicio = janela_aberta<Message_inicio>();
    QVERIFY(inicio);
    QCOMPARE(inicio->titulo->text(), QStringLiteral("Ligue o instrumento"));
    QVERIFY(inicio->texto->text().endsWith(QStringLiteral("- Configure o display como CH1 e CP1.")));
    // The dialog enables OK after 5 s on the test's clock. The procedure has still not started at
    // that point: it waits for the click.
    lab.t.tempo.avancar(5000);
    QVERIFY(inicio->btn_ok->isEnabled());
    QVERIFY(recebidos.isEmpty());
    inicio->btn_ok->click();
    QCOMPARE(recebidos.size(), 1);
    // The procedure's parent is the opener, because the calibration window no longer exists by
    // now.
    QCOMPARE(mestres.first(), &abridor);

    const ArgumentosProcedimento& a = recebidos.first();
    QCOMPARE(a.tipo, TipoProcedimento::transmissor_pressao);
    QCOMPARE(a.porta, QStringLiteral("COM4"));
    QVERIFY(a.vortal);
    // The output channel joins parametro1 with the unit of the range, and the input channel is
    // parametro2, "mA Ativo", split at the space. The extra parentheses are needed because the
    // preprocessor would take the comma inside the braces as a separator between macro arguments.
    QCOMPARE(a.canal_saida, (ConfiguracaoCanal { "CP1", "mbar" }));
    QCOMPARE(a.canal_entrada, (ConfiguracaoCanal { "mA", "Ativo" }));
    QCOMPARE(a.pontos, (QStringList { "0", "150" }));
    QCOMPARE(a.resolucoes, (QStringList { "1", "0.5" }));
    QCOMPARE(a.tolerancias, (QStringList { "10", "5" }));
    QCOMPARE(a.unidade, QStringLiteral("mbar"));
    QCOMPARE(a.id_modelo_padrao, 2);
    QCOMPARE(a.id_instrumento, id);
    QCOMPARE(a.usuario, QStringLiteral("tec"));
    // A pressure calibration uses two standards, the Kestro itself and its CP1 module, in this
    // order.
    QCOMPARE(a.padroes,
        (QList<PadraoUsado> {
            PadraoUsado(lab.kestro, "KESTRO", "KST-01"), modulo_pressao_usado(lab.kestro, "CP1") }));
    QCOMPARE(a.valor_4ma, 0.0);
    QCOMPARE(a.valor_20ma, 150.0);
    QCOMPARE(a.endereco, QStringLiteral("PRESS_03"));
    // Stored as "0,05" and delivered as a number: the decimal comma is converted on the way.
    QCOMPARE(a.incerteza_modulo, 0.05);
    // The refresh callback given to the window has to survive it. It is checked for being set
    // before it is called, and the call must reach the opener's counter.
    QVERIFY(a.atualizar);
    a.atualizar();
    QCOMPARE(atualizados, 1);
}

void TestTelaCalibracao::abortar_nao_inicia_nada()
{
    Laboratorio lab;
    CatalogoProcedimentos cp;
    int abertos = 0;
    // Runs only in the last part of the test. A comparison that fails in here leaves the lambda
    // and not the test function, but still marks the test as failed.
    cp.registrar(TipoProcedimento::indicador_temperatura,
        [&abertos, &lab](Ambiente&, const ArgumentosProcedimento& a, QWidget*) {
            ++abertos;
            // For temperature the first part comes from the range, "TC K", and the second joins
            // the cold-junction text of parametro1 with the unit. No pressure module takes part,
            // so the Kestro is the only standard listed.
            QCOMPARE(a.canal_saida, (ConfiguracaoCanal { "TC K", "junta fria interna °C" }));
            QVERIFY(!a.vortal);
            QCOMPARE(a.padroes, (QList<PadraoUsado> { PadraoUsado(lab.kestro, "KESTRO", "KST-01") }));
        });
    const qlonglong id
        = lab.instrumento(2, 1, QStringLiteral("junta fria interna"), QString(), { { "200", "2", "1", "" } });
    // The first pass presses the abort button and the second closes the dialog from its frame;
    // both have to count as a refusal.
    for (bool pelo_botao : { true, false }) {
        QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, 2, &cp);
        executar_com(j, deteccao::kestro);
        Message_inicio* inicio = janela_aberta<Message_inicio>();
        QVERIFY(inicio);
        QCOMPARE(inicio->titulo->text(), QStringLiteral("Ligue o Kestro"));
        if (pelo_botao)
            inicio->btn_abortar->click();
        else
            inicio->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela_aberta<Message_inicio>());
        // Goes well past the 5 s countdown, so a timer left running by the closed dialog would
        // have had time to start the procedure.
        lab.t.tempo.avancar(10000);
        QCOMPARE(abertos, 0);
    }
    // The same road with OK starts the indicator's procedure.
    QPointer<Tela_calibracao> j = lab.abrir_instrumento(id, 2, &cp);
    executar_com(j, deteccao::kestro);
    lab.t.tempo.avancar(5000);
    janela_aberta<Message_inicio>()->btn_ok->click();
    QCOMPARE(abertos, 1);
}

void TestTelaCalibracao::calibracao_pronta_por_tipo()
{
    AmbienteDeTeste t;
    Connector b = t.banco();
    CatalogoProcedimentos cp;
    // Only the two indicator procedures are registered. Readiness then follows the kind: type 2
    // uses the temperature one, and types 1 and 8 share the pressure one.
    cp.registrar(
        TipoProcedimento::indicador_temperatura, [](Ambiente&, const ArgumentosProcedimento&, QWidget*) {});
    cp.registrar(
        TipoProcedimento::indicador_pressao, [](Ambiente&, const ArgumentosProcedimento&, QWidget*) {});
    QVERIFY(execucao_calibracao::calibracao_pronta(b, cp, 2));
    QVERIFY(execucao_calibracao::calibracao_pronta(b, cp, 1));
    QVERIFY(execucao_calibracao::calibracao_pronta(b, cp, 8));
    // Types 3 and 5 are transmitters whose procedures are not in this catalogue, so they are not
    // ready.
    QVERIFY(!execucao_calibracao::calibracao_pronta(b, cp, 3));
    QVERIFY(!execucao_calibracao::calibracao_pronta(b, cp, 5));
    // The sensor opens the window, whose "Avançar >" refuses every device for it.
    QVERIFY(execucao_calibracao::calibracao_pronta(b, cp, 4));
    // A type that does not exist gives false and no error.
    QVERIFY(!execucao_calibracao::calibracao_pronta(b, cp, 999));
}

void TestTelaCalibracao::message_inicio_conta_cinco_segundos()
{
    AmbienteDeTeste t;
    QList<bool> respostas;
    QPointer<Message_inicio> m = Message_inicio::abrir(t, nullptr, QStringLiteral("Ligue o Kestro"),
        QStringLiteral("- Faça a conexão;"), [&respostas](bool ok) { respostas << ok; });
    QVERIFY(m->windowTitle().isEmpty());
    QVERIFY(m->btn_abortar->isEnabled());
    // Times since the opening with the label expected at each. The label rounds the remaining
    // seconds up: at 3000 ms there are 2 s left, and at 4999 ms the last millisecond still shows
    // 1.
    const QList<std::pair<int, QString>> passos { { 0, "OK (5)" }, { 1000, "OK (4)" }, { 3000, "OK (2)" },
        { 4999, "OK (1)" } };
    qint64 agora = 0;
    for (const auto& [ms, texto] : passos) {
        // The clock takes steps and the table holds absolute times, so the difference is advanced:
        // 0, 1000, 2000 and 1999 ms.
        t.tempo.avancar(ms - agora);
        agora = ms;
        QCOMPARE(m->btn_ok->text(), texto);
        QVERIFY(!m->btn_ok->isEnabled());
        // A click on the disabled button does nothing.
        QTest::mouseClick(m->btn_ok, Qt::LeftButton);
    }
    QVERIFY(respostas.isEmpty());
    // The millisecond that completes 5000 takes the counter off the label and enables the button,
    // both at the same moment.
    t.tempo.avancar(1);
    QCOMPARE(m->btn_ok->text(), QStringLiteral("OK"));
    QVERIFY(m->btn_ok->isEnabled());
    m->btn_ok->click();
    // Exactly one answer: the four clicks on the disabled button were neither counted nor saved up
    // for later.
    QCOMPARE(respostas, QList<bool> { true });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m);
}

void TestTelaCalibracao::message_falha_espera_dois_segundos()
{
    AmbienteDeTeste t;
    // Held by pointer so that the test can destroy it halfway, while a reconnection is pending.
    auto pai = std::make_unique<QWidget>();
    int reconexoes = 0;
    Message_falha(
        t, pai.get(), pai.get(), QStringLiteral("Falha de comunicação"), [&reconexoes] { ++reconexoes; });
    // Without a text of its own the notice uses the default waiting message; the second call
    // further down passes one and must show it instead.
    QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Falha de comunicação"),
        QStringLiteral("⏳ Aguarde, tentando reconectar...")));
    // The two steps pin the delay to exactly 2000 ms: nothing after 1999, one reconnection at the
    // next millisecond.
    t.tempo.avancar(1999);
    QCOMPARE(reconexoes, 0);
    t.tempo.avancar(1);
    QCOMPARE(reconexoes, 1);

    Message_falha(
        t, pai.get(), pai.get(), QStringLiteral("Kestro"), [&reconexoes] { ++reconexoes; },
        QStringLiteral("Sem resposta"));
    QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Kestro"), QStringLiteral("Sem resposta")));
    // The procedure's window closed meanwhile: nobody is left to reconnect.
    pai.reset();
    // The whole delay passes again, and the count stays at 1 because the widget the reconnection
    // was tied to has been destroyed.
    t.tempo.avancar(2000);
    QCOMPARE(reconexoes, 1);
}

QTEST_MAIN(TestTelaCalibracao)
#include "test_tela_calibracao.moc"
