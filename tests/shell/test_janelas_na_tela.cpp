// Every window of the program on a 1366 x 768 screen, as the operator meets it:
// each window of the catalogue (and the windows those open: record details of each
// instrument type, the procedure windows, their start dialog over an opener in a
// corner, the result views, the furnace download, a standard's certificates) lies
// inside the screen's working area, and no heading, tab, label or button on any of
// its tabs shows its text cut, nor a list sized to its texts a column cut or past
// its edge. The lists hold rows as a laboratory's do: an instrument of each type
// opened with its ranges, points and certificates. The platform's screen is set to
// 1366 x 768 for this test (tela_1366x768.json).
#include "ambiente_de_teste.h"
#include "app/janelas.h"
#include "calibration/indicador_protocol_ux.h"
#include "calibration/message_inicio.h"
#include "calibration/pressao_protocol_ux.h"
#include "calibration/resultados_calibracao.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "calibration/transmissor_protocol_ux.h"
#include "furnace_download/descarregar_resultados_forno_plurex.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "instruments/sensor_tela_busca.h"
#include "janelas_de_teste.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "linhas_de_teste.h"
#include "records/padrao_tela_instrumentos_calibrados.h"
#include "records/registro_calibracao.h"
#include "shell/principal_ux.h"
#include "shell/recursos_instalacao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <optional>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Names a window by class and title, since several windows under test may share one of the two.
QString nome(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}

// Whether w is shown now: itself and every parent up to its window.
bool a_vista(const QWidget* w)
{
    // Qt counts a widget as visible only when its ancestors are shown too. Widgets on a tab page
    // not in front are therefore passed over, and defeitos turns the tabs to reach them.
    return w->isVisible();
}

// The texts of janela (as it shows now) that do not fit where they are drawn.
QStringList textos_cortados(QWidget* janela)
{
    // Six passes, over headings, sized lists, tabs, labels, group titles and buttons, each compare
    // the room a text has with the room it needs. The result holds one line per defect, with the
    // two widths where they help, and is empty when all fits.
    QStringList cortados;
    for (QHeaderView* h : janela->findChildren<QHeaderView*>()) {
        // Vertical headings are not judged, and a heading without a model has no texts to ask for.
        if (h->orientation() != Qt::Horizontal || !a_vista(h) || !h->model())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString texto = h->model()->headerData(i, Qt::Horizontal).toString();
            // The size hint includes the heading's margins, so it is compared without slack: a
            // section of 80 with a hint of 92 is reported as (80 < 92).
            if (!texto.isEmpty() && h->sectionSize(i) < h->sectionSizeHint(i))
                cortados << QStringLiteral("título de coluna \"%1\" (%2 < %3)")
                                .arg(texto)
                                .arg(h->sectionSize(i))
                                .arg(h->sectionSizeHint(i));
        }
    }
    // A list with rows whose columns the program sizes to their texts (none of them
    // left for the user to drag): a column whose texts are cut, or that lies past the
    // list's right edge, where the operator must scroll sideways to find it.
    for (QAbstractItemView* lista : janela->findChildren<QAbstractItemView*>()) {
        // Tables and trees reach their heading by different names; any other view leaves h null
        // and is skipped. The list is held as QAbstractItemView because sizeHintForColumn is
        // public there but protected in QTableView and QTreeView.
        QHeaderView* h = nullptr;
        if (auto* tabela = qobject_cast<QTableView*>(lista))
            h = tabela->horizontalHeader();
        else if (auto* arvore = qobject_cast<QTreeView*>(lista))
            h = arvore->header();
        if (!h || !a_vista(lista) || !lista->model() || lista->model()->rowCount() == 0)
            continue;
        // A single visible column in another mode, such as one the user can drag, exempts the
        // whole list, since its widths are then not the program's doing.
        bool ajustada = true;
        for (int i = 0; i < h->count(); ++i)
            ajustada = ajustada
                && (h->isSectionHidden(i) || h->sectionResizeMode(i) == QHeaderView::ResizeToContents
                    || h->sectionResizeMode(i) == QHeaderView::Stretch);
        for (int i = 0; ajustada && i < h->count(); ++i) {
            // Columns under 4 pixels are taken as collapsed, not as cut.
            if (h->isSectionHidden(i) || h->sectionSize(i) < 4)
                continue;
            const QString texto = lista->model()->headerData(i, Qt::Horizontal).toString();
            // One pixel of slack for the edge: in a viewport 800 wide, a column ending at 801
            // passes and one ending at 802 is reported. A column past the edge is not also tested
            // for cut texts, so it gives one defect.
            if (h->sectionViewportPosition(i) + h->sectionSize(i) > lista->viewport()->width() + 1)
                cortados << QStringLiteral("coluna \"%1\" além da borda da lista").arg(texto);
            else if (h->sectionSize(i) < lista->sizeHintForColumn(i))
                cortados << QStringLiteral("coluna \"%1\" com textos cortados (%2 < %3)")
                                .arg(texto)
                                .arg(h->sectionSize(i))
                                .arg(lista->sizeHintForColumn(i));
        }
    }
    for (QTabBar* barra : janela->findChildren<QTabBar*>()) {
        if (!a_vista(barra))
            continue;
        for (int i = 0; i < barra->count(); ++i) {
            // The ampersand marks the shortcut key and is not drawn, so it does not count towards
            // the width.
            const int precisa
                = barra->fontMetrics().horizontalAdvance(barra->tabText(i).remove(QLatin1Char('&')));
            // 8 pixels are asked for beyond the text: a text 60 wide needs a tab of at least 68.
            if (barra->tabRect(i).width() < precisa + 8)
                cortados << QStringLiteral("aba \"%1\"").arg(barra->tabText(i));
        }
    }
    for (QLabel* r : janela->findChildren<QLabel*>()) {
        // Wrapped labels break their text instead of cutting it. Tooltips are labels too, of a
        // class private to Qt, so they can be recognised by name alone.
        if (!a_vista(r) || r->wordWrap() || r->text().isEmpty() || r->inherits("QTipLabel"))
            continue;
        // Measured inside the frame and margins, and on the first line of the text alone. The
        // message shows the outer width and the size hint instead, so its numbers are not the two
        // compared here.
        if (r->contentsRect().width()
            < r->fontMetrics().horizontalAdvance(r->text().split(QLatin1Char('\n')).first()))
            cortados << QStringLiteral("rótulo \"%1\" (%2 < %3)")
                            .arg(r->text())
                            .arg(r->width())
                            .arg(r->sizeHint().width());
    }
    for (QGroupBox* g : janela->findChildren<QGroupBox*>()) {
        // The title is drawn set in from the corners, so 16 pixels are added: a title 120 wide
        // needs a box of 136.
        if (a_vista(g) && !g->title().isEmpty()
            && g->width() < g->fontMetrics().horizontalAdvance(g->title()) + 16)
            cortados << QStringLiteral("grupo \"%1\"").arg(g->title());
    }
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        // The buttons a tab bar makes for itself, such as its scroll arrows, are not the program's
        // texts.
        if (!a_vista(b) || b->text().isEmpty() || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        // For these four kinds the size hint is taken as the width the text needs; buttons of
        // another class are not judged.
        const bool com_moldura = qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)
            || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        // Two pixels of slack against the hint: with a hint of 90, a button of 88 passes and one
        // of 87 is reported.
        if (com_moldura && b->width() < b->sizeHint().width() - 2)
            cortados << QStringLiteral("botão \"%1\" (%2 < %3)")
                            .arg(b->text())
                            .arg(b->width())
                            .arg(b->sizeHint().width());
    }
    return cortados;
}

// What is wrong with janela on the screen: its frame outside the working area, or a
// text cut on any of its tabs.
QStringList defeitos(QWidget* janela)
{
    QStringList d;
    const QRect area = janela->screen()->availableGeometry();
    // A maximised window may have a frame that reaches past the edges of the screen, so its inner
    // geometry is used; otherwise the title bar and borders must fit as well.
    const QRect lugar = janela->isMaximized() ? janela->geometry() : janela->frameGeometry();
    if (!area.contains(lugar))
        d << QStringLiteral("fora da tela: %1,%2 %3x%4")
                 .arg(lugar.x())
                 .arg(lugar.y())
                 .arg(lugar.width())
                 .arg(lugar.height());
    // The window is first measured as it opened, with the tabs in front that it chose itself.
    d << textos_cortados(janela);
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            // The current tab has just been measured, and the operator cannot reach a disabled
            // one.
            if (!abas->isTabEnabled(i) || i == atual)
                continue;
            abas->setCurrentIndex(i);
            // The page brought to the front is laid out when its events are handled; measured
            // earlier, it could still have old sizes.
            QCoreApplication::processEvents();
            for (const QString& t : textos_cortados(janela))
                d << QStringLiteral("aba %1: %2").arg(abas->tabText(i), t);
        }
        // Put back before the next tab widget is turned, so each is examined with the others as
        // the window opened.
        abas->setCurrentIndex(atual);
    }
    // Two widgets with the same text and widths give the same line, and one is enough in the
    // report.
    d.removeDuplicates();
    return d;
}

// The program as it stands after a login: environment, session, catalogue and main window. Members
// are destroyed in reverse order, so the main window goes first, while the things it was given
// still exist.
struct Programa {
    AmbienteDeTeste t;
    Sessao sessao;
    CatalogoJanelas catalogo;
    QMainWindow principal;

    Programa()
    {
        preparar_aplicacao(*qApp, t.ambiente().instalacao);
        Connector banco = t.banco();
        banco.insert(
            QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo) "
                           "VALUES (1, 'ana', 'x', '1', 'Ana Souza')"));
        // The id of the last insert is read here, before the next insert on the same connection
        // can replace it.
        sessao = { QStringLiteral("ana"), banco.codigo_inserido };
        // The session's user gets an access row of its own, tied to the id just read.
        banco.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
            { sessao.id_usuario });
        registrar_janelas(catalogo);
        // The callback does nothing: a request to end the program must not stop the test.
        new Principal_ux(&principal, t, catalogo, sessao, [](int) {});
    }

    // An instrument of the type as a laboratory has it after years of work: a long
    // identification, a customer, its range and points, and certificates citing
    // standards with long identifications.
    qlonglong instrumento_com_dados(int tipo, qlonglong faixa, const QString& parametro1)
    {
        Connector banco = t.banco();
        banco.insert(
            QStringLiteral("INSERT INTO cliente (nome) VALUES ('Usina Termelétrica Serra Azul Ltda.')"));
        // Kept at once, because the instrument's own insert gives codigo_inserido a new value.
        const qlonglong cliente = banco.codigo_inserido;
        // The five placeholders are, in order, the identification, the type, the customer, the
        // range and parametro1. The other values are the same for each type, so a manometer
        // carries sensor fields as well.
        banco.insert(QStringLiteral(
                         "INSERT INTO instrumento (identificacao, fabricante, n_serie, id_tipo, id_cliente, "
                         "id_faixa, id_situacao, id_status, parametro1, parametro2, quatro_ma, vinte_ma, "
                         "tipo_sensor, resolucao_sensor, comprimento, diametro, qtd_periodicidade, "
                         "tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, ultima_calibracao, "
                         "proxima_calibracao, proxima_notificacao) VALUES (?, 'Termovix Instrumentos', "
                         "'SN-2024-000123', ?, ?, ?, 1, 1, ?, '2 fios', '0', '1200', "
                         "'Termopar tipo K isolação mineral', '0.01', '500', '6', 1, 4, 1, 3, "
                         "'10/03/2025', '10/03/2026', '10/02/2026')"),
            { QStringLiteral("TT-101-CALDEIRA-03-SAIDA-VAPOR"), tipo, cliente, faixa, parametro1 });
        const qlonglong id = banco.codigo_inserido;
        // Eight points from -40.00 to 1200.00, the same for each type, stored as text and tied to
        // both the instrument and its range.
        for (const char* v :
            { "-40.00", "0.00", "100.00", "250.00", "500.00", "750.00", "1000.00", "1200.00" })
            banco.insert(
                QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa, "
                               "corrente) VALUES (?, '2.5', '0.01', ?, ?, '12.000')"),
                { QString::fromLatin1(v), id, faixa });
        // Each call adds these two standards again under the same identifications, so the list of
        // standards grows with the instruments.
        const qlonglong forno = inserir_padrao(banco,
            { { QStringLiteral("identificacao"), QStringLiteral("FORNO-PLUREX-0007-LAB2") },
                { QStringLiteral("id_modelo"), 4 } });
        const qlonglong sensor = inserir_padrao(banco,
            { { QStringLiteral("identificacao"), QStringLiteral("SENSOR-REF-PT100-0003") },
                { QStringLiteral("id_modelo"), 6 } });
        // Three certificates a year apart: i = 0 gives LAB-10041/23 of 10 March 2023 and i = 2
        // gives LAB-10043/25 of 10 March 2025.
        for (int i = 0; i < 3; ++i) {
            historico::RegistroCalibracao r;
            r.numero = QStringLiteral("LAB-%1/2%2").arg(10041 + i).arg(3 + i);
            r.id_instrumento = id;
            r.identificacao = QStringLiteral("TT-101-CALDEIRA-03-SAIDA-VAPOR");
            r.emitido_em = QDateTime(QDate(2023 + i, 3, 10), QTime(9, 30));
            r.usuario = QStringLiteral("ana.souza.metrologia");
            r.unidade = QStringLiteral("°C");
            // As an issue names the file: its moment, in the instrument's folder.
            r.arquivo = t.pasta() + r.emitido_em.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-000000"))
                + QStringLiteral(".pdf");
            // A small file really exists at the path, and the digest stored below is taken from
            // the same eight bytes, so record and file agree.
            QFile arquivo(r.arquivo);
            if (arquivo.open(QIODevice::WriteOnly))
                arquivo.write("%PDF-1.4");
            r.sha256 = historico::sha256("%PDF-1.4");
            r.tipo = TipoCalibracao::download_forno;
            // The values fit together, with the error as reading minus reference. For nominal 500
            // and i = 1 the reference is 500.013, the reading 497.763 and the error -2.25. The
            // error moves by 1 with each certificate, which gives the drift chart a slope to draw.
            for (const double nominal : { -40.0, 0.0, 500.0, 1200.0 }) {
                historico::PontoRegistrado p;
                p.nominal = nominal;
                p.referencia = nominal + 0.013;
                p.leitura = nominal - 1.237 - i;
                p.erro = -1.25 - i;
                p.incerteza = 1.0456;
                p.casas = 2;
                r.pontos << p;
            }
            // The certificate cites each standard by id and by its identification as text, the
            // long names being what may be cut in a list.
            r.padroes
                = { { forno, QStringLiteral("BT"), QStringLiteral("FORNO-PLUREX-0007-LAB2"), {}, {}, {} },
                      { sensor, QStringLiteral("TP"), QStringLiteral("SENSOR-REF-PT100-0003"), {}, {}, {} } };
            banco.transacao([&](Transacao& tr) {
                historico::gravar_registro(tr, r);
                return true;
            });
        }
        return id;
    }

    // The windows abrir opens, shown and settled (centred 100 or 300 ms after opening).
    QList<QPointer<QWidget>> abrir(const std::function<void()>& abrir_janelas)
    {
        // Windows come back as guarded pointers, because one that closes itself meanwhile turns
        // null instead of dangling.
        return janelas_abertas_por(t.tempo, abrir_janelas);
    }

    void fechar(const QList<QPointer<QWidget>>& janelas)
    {
        // Deleting a window also deletes its children, which may be later in this list. Their
        // pointers are null by then, and the test on w avoids deleting them twice.
        for (const QPointer<QWidget>& w : janelas)
            if (w)
                delete w.data();
        // Deletions the windows had put off happen now, so that nothing of this case is still
        // there when the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

ArgumentosProcedimento argumentos(TipoProcedimento tipo)
{
    // Arguments that fill a procedure window without an instrument: the port name is one that
    // should not exist, as only the look of the window matters.
    ArgumentosProcedimento a;
    a.tipo = tipo;
    a.porta = QStringLiteral("COM_INEXISTENTE");
    // Points, resolutions and tolerances are parallel lists: entry i of each belongs to the same
    // point, so the three must keep the same length.
    a.pontos = { QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100") };
    a.resolucoes = { QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("0.1") };
    a.tolerancias = { QStringLiteral("0.5"), QStringLiteral("0.5"), QStringLiteral("0.5") };
    a.unidade = QStringLiteral("°C");
    a.usuario = QStringLiteral("ana");
    // The ends of the current loop: with 0 at 4 mA and 100 at 20 mA, the middle point 50 falls on
    // 12 mA.
    a.valor_4ma = 0;
    a.valor_20ma = 100;
    a.endereco = QStringLiteral("PRESS_01");
    return a;
}

} // namespace

class TesteJanelasNaTela : public QObject {
    Q_OBJECT

private:
    // One program serves all the slots, from initTestCase to cleanupTestCase. What a slot adds to
    // the database stays there for those after it.
    std::unique_ptr<Programa> p_;

    void conferir(const QString& caso, const std::function<void()>& abrir_janelas)
    {
        // Boxes and toasts are counted before opening, since earlier cases may have left some. No
        // window together with a higher count means the entry answered with a notice, which is
        // skipped; no window and no notice is a failure.
        const qsizetype avisos = p_->t.mensagens.caixas.size() + p_->t.toasts.toasts.size();
        const QList<QPointer<QWidget>> janelas = p_->abrir(abrir_janelas);
        if (janelas.isEmpty() && p_->t.mensagens.caixas.size() + p_->t.toasts.toasts.size() > avisos)
            QSKIP("a entrada só responde com um aviso (sem pasta de backup)");
        QVERIFY2(!janelas.isEmpty(), qPrintable(caso + QStringLiteral(": nenhuma janela")));
        QStringList tudo;
        // The pointer is tested for each window because turning the tabs of one runs events, in
        // which another may close.
        for (const QPointer<QWidget>& w : janelas)
            if (w)
                for (const QString& d : defeitos(w))
                    tudo << nome(w) + QStringLiteral(": ") + d;
        // Closed before the verdict: QVERIFY2 returns when it fails, and the windows would then
        // stay open into the next case.
        p_->fechar(janelas);
        QVERIFY2(
            tudo.isEmpty(), qPrintable(caso + QStringLiteral(":\n  ") + tudo.join(QStringLiteral("\n  "))));
    }

    // The record window of a type: a new record, or the instrument's to edit.
    void conferir_detalhes(int tipo, const QString& descricao, std::optional<qlonglong> instrumento)
    {
        AberturaDetalhes a;
        // The presence of an instrument chooses the mode: with an id the window edits that record,
        // without one it registers a new one.
        a.modo = instrumento ? ModoInstrumento::editar : ModoInstrumento::cadastrar;
        a.id_tipo = tipo;
        a.tipo_descricao = descricao;
        a.id_instrumento = instrumento;
        a.usuario = QStringLiteral("ana");
        a.automacao = true;
        conferir(descricao, [&] { abrir_detalhes_instrumento(p_->t, a, &p_->principal); });
    }

private slots:
    void initTestCase()
    {
        // Checked before anything is built, because the judgements below hold for this screen
        // size. When initTestCase fails, Qt Test runs none of the test slots.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        p_ = std::make_unique<Programa>();
        // The lists of the catalogue show rows: an instrument with its certificates, the
        // standards they cite, a range of the laboratory's own.
        p_->instrumento_com_dados(2, 1, QStringLiteral("junta fria interna"));
        // A range with a long name, so that the list of ranges has a row likely to show a column
        // that is too narrow.
        Connector banco = p_->t.banco();
        banco.insert(
            QStringLiteral("INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) VALUES "
                           "('Termopar tipo K especial do cliente Serra Azul', 2, 1, '-50.00', '1300.00')"));
        // Sizes and frame can be relied on once the platform has really shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(&p_->principal));
    }
    // Releases the program while the application object still exists, as widgets require.
    void cleanupTestCase() { p_.reset(); }

    void janela_principal()
    {
        // Examined directly and not through conferir, which closes what it examined: the main
        // window must stay for the slots that follow.
        const QStringList d = defeitos(&p_->principal);
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }

    void catalogo_data()
    {
        QTest::addColumn<QString>("chave");
        // Each key names its own row, so a failure tells which entry of the menu opened the faulty
        // window.
        for (const QString& chave : { entrada::cadastre_se, entrada::notificacoes,
                 entrada::verificar_atualizacoes, entrada::backup_salvar, entrada::backup_restaurar,
                 entrada::backup_configurar_pasta, entrada::certificado_emissor, entrada::certificado_textos,
                 entrada::certificado_numero, entrada::certificado_configurar_pasta,
                 entrada::multical_sensores_nova, entrada::multical_ver_todas,
                 entrada::multical_indicadores_nova, entrada::clientes_cadastrar, entrada::clientes_ver,
                 entrada::padroes_cadastrar, entrada::padroes_ver, entrada::instrumentos_cadastrar,
                 entrada::instrumentos_ver, entrada::usuarios_cadastrar, entrada::usuarios_editar_meu,
                 entrada::usuarios_ver, entrada::unidades, entrada::faixas, entrada::sobre })
            QTest::newRow(qPrintable(chave)) << chave;
    }
    void catalogo()
    {
        QFETCH(QString, chave);
        // A key without a registered window is skipped and not failed, so the list above may name
        // entries that open none.
        if (!p_->catalogo.tem(chave))
            QSKIP("entrada sem janela");
        conferir(chave, [&] { p_->catalogo.abrir(chave, p_->t, p_->sessao, p_->principal.centralWidget()); });
    }

    void detalhes_do_instrumento_data()
    {
        // These rows open the window for a new record, with no instrument behind it, and so
        // examine the empty form of each type.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("manômetro") << 1 << QStringLiteral("Manômetro analógico");
        QTest::newRow("indicador") << 2 << QStringLiteral("Indicador de temperatura");
        QTest::newRow("transmissor") << 3 << QStringLiteral("Transmissor de temperatura");
        QTest::newRow("transmissor de pressão") << 5 << QStringLiteral("Transmissor de pressão");
        QTest::newRow("termopar") << 6 << QStringLiteral("Termopar");
        QTest::newRow("termorresistência") << 7 << QStringLiteral("Termorresistência");
    }
    void detalhes_do_instrumento()
    {
        QFETCH(int, tipo);
        QFETCH(QString, descricao);
        // No instrument id, so conferir_detalhes chooses the registering mode.
        conferir_detalhes(tipo, descricao, std::nullopt);
    }

    // The record windows of instruments with data: the ranges and points filled, the
    // history with its certificates and the drift chart.
    void detalhes_com_dados_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricao");
        // The range stored with the instrument and its points; each type is given one of its own,
        // such as 1 for the indicator and 101 for the transmitter.
        QTest::addColumn<qlonglong>("faixa");
        QTest::addColumn<QString>("parametro1");
        QTest::newRow("indicador") << 2 << QStringLiteral("Indicador de temperatura") << qlonglong(1)
                                   << QStringLiteral("junta fria interna");
        QTest::newRow("transmissor") << 3 << QStringLiteral("Transmissor de temperatura") << qlonglong(101)
                                     << QStringLiteral("junta fria externa");
        QTest::newRow("manômetro") << 1 << QStringLiteral("Manômetro de pressão analógico") << qlonglong(401)
                                   << QStringLiteral("Pressão relativa");
        QTest::newRow("transmissor de pressão") << 5 << QStringLiteral("Transmissor de pressão")
                                                << qlonglong(501) << QStringLiteral("Pressão relativa");
        QTest::newRow("termopar") << 6 << QStringLiteral("Termopar") << qlonglong(301) << QString();
        QTest::newRow("termorresistência")
            << 7 << QStringLiteral("Termorresistência") << qlonglong(321) << QStringLiteral("4 fios");
    }
    void detalhes_com_dados()
    {
        QFETCH(int, tipo);
        QFETCH(QString, descricao);
        QFETCH(qlonglong, faixa);
        QFETCH(QString, parametro1);
        // The argument is evaluated first, so the instrument with its points and certificates is
        // stored before the window opens and reads it.
        conferir_detalhes(tipo, descricao, p_->instrumento_com_dados(tipo, faixa, parametro1));
    }

    void procedimentos_data()
    {
        // The enumeration travels as an int, a type Qt Test already knows, and is cast back in the
        // slot.
        QTest::addColumn<int>("tipo");
        QTest::newRow("indicador") << int(TipoProcedimento::indicador_temperatura);
        QTest::newRow("transmissor") << int(TipoProcedimento::transmissor_temperatura);
        QTest::newRow("manômetro") << int(TipoProcedimento::indicador_pressao);
        QTest::newRow("transmissor de pressão") << int(TipoProcedimento::transmissor_pressao);
    }
    void procedimentos()
    {
        QFETCH(int, tipo);
        const ArgumentosProcedimento a = argumentos(TipoProcedimento(tipo));
        QMainWindow* mestre = &p_->principal;
        // The row's name heads the report, since the argument structure carries no readable name
        // for the procedure.
        conferir(QString::fromUtf8(QTest::currentDataTag()), [&] {
            QWidget* janela = nullptr;
            // The windows take the same arguments but are separate classes, so the type has to
            // choose the constructor here.
            switch (a.tipo) {
            case TipoProcedimento::indicador_temperatura:
                janela = new Indicador_protocol_ux(p_->t, a, mestre);
                break;
            case TipoProcedimento::transmissor_temperatura:
                janela = new Transmissor_protocol_ux(p_->t, a, mestre);
                break;
            case TipoProcedimento::indicador_pressao:
                janela = new Indicador_pressao_protocol_ux(p_->t, a, mestre);
                break;
            case TipoProcedimento::transmissor_pressao:
                janela = new Transmissor_pressao_protocol_ux(p_->t, a, mestre);
                break;
            }
            abrir_janela(janela, mestre);
        });
    }

    // The start dialog of a procedure whose window sits in the screen's corner, with
    // the longest prompt the procedures show.
    void dialogo_sobre_janela_no_canto()
    {
        // The opener is on the stack and shown before conferir, so that it is not among the
        // windows opened there, which fechar deletes.
        QWidget canto;
        canto.setWindowTitle(QStringLiteral("Calibração transmissor de pressão"));
        // The centre of this window is near (130, 70). A dialog 400 wide simply centred on it
        // would start at x = -70, off the screen, so the dialog has to be moved in to pass.
        canto.setGeometry(0, 0, 260, 140);
        canto.show();
        conferir(QStringLiteral("diálogo"), [&] {
            Message_inicio::abrir(p_->t, &canto, QStringLiteral("Erro ao obter valor do canal de entrada"),
                QStringLiteral("Verifique a conexão do instrumento e pressione OK para tentar novamente."),
                [](bool) {});
        });
    }

    void resultados()
    {
        QList<QStringList> temperatura;
        QList<QStringList> pressao;
        QStringList classes;
        // 25 rows, so that the lists are seen full. A temperature row has seven texts and a
        // pressure row ten, and the figures agree: 100,38 less 100,02 is the 0,36 beside them.
        for (int i = 0; i < 25; ++i) {
            temperatura << QStringList { "100,00", "100,02", "100,38", "0,36", "4,0000", "0,27", "0,5" };
            pressao << QStringList { "10,000", "10,004", "10,012", "10,003", "10,010", "10,004", "10,009",
                "10,003", "10,011", "0.05" };
            // One class for each row, shared by both views: the multiples of 3 are "fora", which
            // makes 9 rows out and 16 in.
            classes << (i % 3 ? "dentro" : "fora");
        }
        conferir(QStringLiteral("temperatura"),
            [&] { abrir_janela(new Resultados_calibracao(p_->t, temperatura, classes, 7), &p_->principal); });
        conferir(QStringLiteral("pressão"), [&] {
            abrir_janela(new Resultados_calibracao_pressao(
                             p_->t, pressao, classes, { "0.0067", "0.0021", "0.12", "0.0040" }),
                &p_->principal);
        });
    }

    void descarregar_resultados()
    {
        conferir(QStringLiteral("descarregar"), [&] {
            abrir_janela(new Descarregar_resultados_forno_plurex(p_->t, nullptr, QStringLiteral("ana")),
                &p_->principal);
        });
    }

    // The sensor picker of a multicalibration: centred on the screen, its columns
    // inside it.
    void seletor_de_sensores()
    {
        // The target model must outlive the picker that points to it. It does, because conferir
        // closes the picker before this slot returns.
        QStandardItemModel alvo;
        QPointer<Sensor_tela_busca> seletor;
        conferir(QStringLiteral("seletor de sensores"), [&] {
            seletor = new Sensor_tela_busca(p_->t, &alvo);
            abrir_janela(seletor, &p_->principal);
            // The centring waits on a timer, so the clock must move before the position is
            // compared. These checks stand inside the callback because the picker is already
            // deleted when conferir returns.
            p_->t.tempo.avancar(200);
            QCOMPARE(seletor->frameGeometry().center(), seletor->screen()->availableGeometry().center());
            const QHeaderView* h = seletor->findChild<QTreeView*>()->header();
            // The length is the sum of the column widths; if it fits the viewport, the operator
            // has no need to scroll sideways.
            QVERIFY(h->length() <= seletor->findChild<QTreeView*>()->viewport()->width());
        });
    }

    void certificados_com_o_padrao()
    {
        conferir(QStringLiteral("certificados"), [&] {
            abrir_janela(new Padrao_tela_instrumentos_calibrados(
                             p_->t, 1, QStringLiteral("KESTRO-01"), QStringLiteral("ana")),
                &p_->principal);
        });
    }
};

QTEST_MAIN(TesteJanelasNaTela)
#include "test_janelas_na_tela.moc"
