// The entries that open the multicalibration windows: the main window's catalogue,
// the instrument windows' picking, and the notifications of an assigned instrument.
#include "apoio_multical.h"
#include "apoio_telas.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "multical/janelas_multical.h"
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"
#include "multical/multicalibracoes_ver_todas_ux.h"
#include "notifications/janelas_notifications.h"
#include "notifications/notificacoes_ux.h"
#include "registros_de_teste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTreeView>

using namespace termovix;
using namespace termovix::teste;
using Tipo = termovix::multical::Tipo;

// Fills one window catalogue and then opens windows through it as the application would, checking
// which window class appears and in what state. Each test builds its own installation and passes
// it to the catalogue, so only the registered entries are shared between tests. Windows are looked
// up by type after each opening, which is why whatever a test leaves open is closed before the
// next one runs.
class TestJanelasMultical : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the entries are registered a single time
    // for the whole class.
    void initTestCase()
    {
        registrar_janelas_multical(catalogo);
        registrar_janelas_notifications(catalogo);
    }
    // Runs after every test function and every data row, also when a failed QVERIFY has returned
    // early.
    void cleanup() { fechar_todas(); }

    void entradas_da_principal()
    {
        InstalacaoMultical inst;
        QWidget pai;
        const Sessao sessao { QStringLiteral("ana"), 1 };
        for (const QString& e : { entrada::multical_sensores_nova, entrada::multical_indicadores_nova,
                 entrada::multical_ver_todas })
            QVERIFY(catalogo.tem(e));
        catalogo.abrir(entrada::multical_sensores_nova, inst, sessao, &pai);
        auto* s = janela_aberta<Multicalibracoes_tela_cadastrar>();
        QVERIFY(s);
        // The indicator window derives from the sensor one, so finding the base type is not
        // enough; the failed cast proves that the plain sensor window was opened.
        QVERIFY(!qobject_cast<Multicalibracoes_indicadores_tela_cadastrar*>(s));
        QCOMPARE(s->windowTitle(), QStringLiteral("Multicalibrações"));
        // Centred over its screen once the window system has placed it.
        s->move(0, 0);
        // The move to the corner makes sure the centred position measured below was set
        // afterwards, during these 100 units of the installation's clock.
        inst.tempo.avancar(100);
        const QRect area = s->screen()->availableGeometry();
        // The Manhattan length adds both axes: one pixel off in each gives 2 and passes, while 2
        // and 1 gives 3 and fails.
        QVERIFY2((s->frameGeometry().center() - area.center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2")
                           .arg(s->frameGeometry().center().x())
                           .arg(s->frameGeometry().center().y())));
        s->close();
        descartar_fechadas();
        catalogo.abrir(entrada::multical_indicadores_nova, inst, sessao, &pai);
        QVERIFY(janela_aberta<Multicalibracoes_indicadores_tela_cadastrar>());
        catalogo.abrir(entrada::multical_ver_todas, inst, sessao, &pai);
        auto* l = janela_aberta<Multicalibracoes_ver_todas_ux>();
        QVERIFY(l);
        // Opened from the main window, the list is for browsing; the picking mode is checked in
        // the next test.
        QVERIFY(!l->escolhendo());
    }

    void escolha_pelos_detalhes_do_instrumento()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const qlonglong id = multical::salvar_como(banco, multical::Definicao {}, QStringLiteral("A")).id;
        QWidget pai;
        QLineEdit campo;
        const auto lig = catalogo.ligacoes<LigacoesInstrumentos>();
        QVERIFY(lig.escolher_multicalibracao);
        lig.escolher_multicalibracao(inst, &pai, QStringLiteral("ana"), &campo, 0);
        auto* l = janela_aberta<Multicalibracoes_ver_todas_ux>();
        QVERIFY(l && l->escolhendo());
        // The Rows flag widens the single index to its whole row, as a user's click on the table
        // would.
        l->tabela->selectionModel()->select(
            l->modelo->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        l->btn_definir->click();
        // The field receives the id in decimal, not the name "A".
        QCOMPARE(campo.text(), QString::number(id));
    }

    void notificacao_de_instrumento_associado_data()
    {
        QTest::addColumn<int>("tipo_instrumento");
        QTest::addColumn<bool>("associado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("abre");
        // Type 6 expects the sensor window and type 2 the indicator one; without an association
        // the link changes its text and stays disabled.
        QTest::newRow("termopar associado") << 6 << true << "Executar calibração" << true;
        QTest::newRow("indicador associado") << 2 << true << "Executar calibração" << true;
        QTest::newRow("termopar sem associação") << 6 << false << "Descarregar resultados" << false;
    }
    void notificacao_de_instrumento_associado()
    {
        QFETCH(int, tipo_instrumento);
        QFETCH(bool, associado);
        QFETCH(QString, texto);
        QFETCH(bool, abre);
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const qlonglong ana = inst.ana;
        const qlonglong instrumento = criar_instrumento(banco, QStringLiteral("INST"),
            QStringLiteral("14/03/2025"), QStringLiteral("14/03/2025"), tipo_instrumento);
        multical::Definicao d;
        d.tipo = tipo_instrumento == 2 ? Tipo::indicadores : Tipo::sensores;
        const qlonglong antiga = multical::salvar_como(banco, d, QStringLiteral("Antiga")).id;
        // Both definitions get linked to the instrument, and the title check at the end expects
        // the one saved last.
        const qlonglong atual = multical::salvar_como(banco, d, QStringLiteral("Atual")).id;
        if (associado)
            for (qlonglong m : { antiga, atual })
                banco.insert(
                    QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"), { m, instrumento });

        QWidget pai;
        catalogo.abrir(entrada::notificacoes, inst, Sessao { QStringLiteral("ana"), ana }, &pai);
        auto* ux = janela_aberta<notificacoes::Notificacoes_ux>();
        QVERIFY(ux);
        // Nothing is selected yet, so the link must start disabled; making a row current is what
        // updates its text and state.
        QVERIFY(!ux->lnk_calibrar->isEnabled());
        ux->tabela->setCurrentIndex(ux->tabela->model()->index(0, 1));
        QCOMPARE(ux->lnk_calibrar->text(), texto);
        QCOMPARE(ux->lnk_calibrar->isEnabled(), abre);
        // The row without an association ends here, since there is no window to open.
        if (!abre)
            return;
        ux->lnk_calibrar->click();
        auto* j = janela_aberta<Multicalibracoes_tela_cadastrar>();
        QVERIFY(j);
        // The lookup by base type accepts both windows, so the cast tells them apart: it must
        // succeed for type 2 and give null for type 6.
        QCOMPARE(bool(qobject_cast<Multicalibracoes_indicadores_tela_cadastrar*>(j)), tipo_instrumento == 2);
        QCOMPARE(j->windowTitle(), QStringLiteral("Multicalibrações - Atual"));
    }

private:
    CatalogoJanelas catalogo;
};

// Supplies main with the application object that widgets need; the moc include after it is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestJanelasMultical)
#include "test_janelas_multical.moc"
