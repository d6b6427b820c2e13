// The list window: search, selection, opening, picking and deleting.
#include "apoio_multical.h"
#include "apoio_telas.h"
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"
#include "multical/multicalibracoes_ver_todas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

using namespace termovix;
using namespace termovix::teste;
using Tipo = termovix::multical::Tipo;

namespace {

// Each test builds its own installation with one sensor definition and one indicator definition.
// The sensor one is saved first, and the tests count on finding it in row 0 and the indicators in
// row 1.
struct Lista {
    InstalacaoMultical inst;
    qlonglong sensores = 0, indicadores = 0;
    qlonglong termopar = 0;

    Lista()
    {
        Connector banco = inst.banco();
        multical::Definicao d;
        d.forno_padrao = QString::number(inst.forno(QStringLiteral("FORNO-1")));
        termopar = inst.instrumento(6, QStringLiteral("TP-1"));
        d.sensores_id = QStringList { QString::number(termopar) };
        d.juntas_frias = QStringList { QStringLiteral("junta fria interna") };
        d.canais = QStringList { QStringLiteral("1") };
        sensores = multical::salvar_como(banco, d, QStringLiteral("Forno A")).id;
        multical::Definicao i;
        i.tipo = Tipo::indicadores;
        indicadores = multical::salvar_como(banco, i, QStringLiteral("Indicadores B")).id;
    }
};

// Goes through the selection model rather than a mouse click, so no layout or visible window is
// needed. ClearAndSelect drops the earlier selection, leaving just this row selected.
void selecionar(Multicalibracoes_ver_todas_ux& ux, int linha)
{
    ux.tabela->selectionModel()->select(
        ux.modelo->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

class TestMulticalibracoesVerTodas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, even when a failed check made it return early,
    // so windows from one test don't reach the next.
    void cleanup() { fechar_todas(); }

    void lista_e_busca()
    {
        // Must be declared before the window: locals are destroyed in reverse order, so the window
        // goes while the installation it was given still exists.
        Lista l;
        Multicalibracoes_ver_todas_ux ux(l.inst, QStringLiteral("ana"));
        QCOMPARE(ux.windowTitle(), QStringLiteral("Multicalibrações"));
        QCOMPARE(ux.buscar_por->currentText(), QStringLiteral("Código multicalibração"));
        QVERIFY(ux.tabela->isColumnHidden(5));
        // The furnace appears by name although the definition stores its id as text. Column 5 is
        // hidden in the view but still present in the model, hence six values.
        QCOMPARE(linha_modelo(ux.modelo, 0),
            (QStringList { QString::number(l.sensores), "Forno A", "FORNO-1", "-", "-", "0" }));
        QCOMPARE(ux.modelo->rowCount(), 2);
        QVERIFY(!ux.btn_excluir->isEnabled());
        QVERIFY(!ux.btn_detalhes->isEnabled());

        ux.buscar_por->setCurrentIndex(4);
        ux.texto->setText(QStringLiteral("ind"));
        QTest::keyClick(ux.texto, Qt::Key_Return);
        QCOMPARE(coluna_modelo(ux.modelo, 1), QStringList { "Indicadores B" });
        // Text that is not a number, searched as a code, gives an empty list instead of the full
        // one.
        ux.buscar_por->setCurrentIndex(0);
        ux.texto->setText(QStringLiteral("abc"));
        ux.btn_buscar->click();
        QCOMPARE(ux.modelo->rowCount(), 0);
    }

    void selecao_mostra_os_instrumentos()
    {
        Lista l;
        Multicalibracoes_ver_todas_ux ux(l.inst, QStringLiteral("ana"));
        selecionar(ux, 0);
        QCOMPARE(ux.selecionado_id->text(), QString::number(l.sensores));
        QCOMPARE(ux.selecionado_nome->text(), QStringLiteral("Forno A"));
        QVERIFY(ux.btn_excluir->isEnabled());
        // The comparison is exact, so the space at the end of "Termopar tipo K " belongs to the
        // expected value.
        QCOMPARE(linha_modelo(ux.modelo_testes, 0),
            (QStringList { QString::number(l.termopar), "TP-1", "Fab", "Termopar tipo K ", "NS-TP-1" }));
        // A new search drops the selection and what depends on it: the id, the instrument table
        // and the enabled delete button.
        ux.btn_buscar->click();
        QVERIFY(ux.selecionado_id->text().isEmpty());
        QCOMPARE(ux.modelo_testes->rowCount(), 0);
        QVERIFY(!ux.btn_excluir->isEnabled());
    }

    void mais_detalhes_abre_o_tipo_certo_e_busca_ao_voltar()
    {
        Lista l;
        QWidget pai;
        // The window belongs to pai, which is declared after the installation and therefore
        // destroyed, together with its child, before it.
        auto* ux = new Multicalibracoes_ver_todas_ux(l.inst, QStringLiteral("ana"), std::nullopt, &pai);
        ux->show();
        selecionar(*ux, 1);
        ux->btn_detalhes->click();
        auto* j = janela_aberta<Multicalibracoes_indicadores_tela_cadastrar>();
        QVERIFY(j);
        QCOMPARE(j->windowTitle(), QStringLiteral("Multicalibrações - Indicadores B"));
        // Saved while the details window is open, so the list can't know of it yet. The count
        // going from 2 to 3 after closing shows that the search ran again.
        Connector banco = l.inst.banco();
        multical::salvar_como(banco, multical::Definicao {}, QStringLiteral("Nova"));
        filho<QPushButton>(*j, "sair")->click();
        descartar_fechadas();
        QCOMPARE(ux->modelo->rowCount(), 3);

        selecionar(*ux, 0);
        ux->btn_detalhes->click();
        auto* s = janela_aberta<Multicalibracoes_tela_cadastrar>();
        QVERIFY(s);
        // A lookup by the sensor class could also match an object of a derived class, so the
        // indicator window is ruled out explicitly.
        QVERIFY(!qobject_cast<Multicalibracoes_indicadores_tela_cadastrar*>(s));
        QCOMPARE(filho<QStandardItemModel>(*s, "instrumentos")->rowCount(), 1);
    }

    // In picking mode the id of the chosen definition goes into the caller's field. The number in
    // the choice is the accepted type: 0 takes sensors, 1 takes indicators. Starting the field at
    // "9" makes an unwanted write visible.
    void escolha_recusa_o_outro_tipo()
    {
        Lista l;
        QLineEdit campo(QStringLiteral("9"));
        auto* ux = new Multicalibracoes_ver_todas_ux(
            l.inst, QStringLiteral("ana"), EscolhaMulticalibracao { &campo, 0 });
        ux->setAttribute(Qt::WA_DeleteOnClose);
        // Closing deletes the window because of WA_DeleteOnClose, and QPointer then becomes null.
        // That is how the test tells a window still open after a refusal from one closed by a
        // valid pick.
        QPointer<QWidget> guarda(ux);
        ux->show();
        // Picking mode leaves these two pointers null, so code that uses them has to check first.
        QVERIFY(!ux->btn_detalhes);
        QVERIFY(!ux->btn_excluir);
        selecionar(*ux, 1);
        ux->btn_definir->click();
        QCOMPARE(l.inst.mensagens.caixas.size(), 1);
        QCOMPARE(l.inst.mensagens.caixas[0].titulo, QString());
        QCOMPARE(l.inst.mensagens.caixas[0].texto,
            QStringLiteral(
                "Não é possível associar essa multicalibração, pois é uma multicalibração de indicadores"));
        QCOMPARE(campo.text(), QStringLiteral("9"));
        QVERIFY(guarda);

        selecionar(*ux, 0);
        ux->controlador().ativar();
        // Deletion on close is deferred by Qt, so the pointer is checked only after this call.
        descartar_fechadas();
        QCOMPARE(campo.text(), QString::number(l.sensores));
        QVERIFY(!guarda);
    }

    void escolha_de_indicadores_recusa_sensores()
    {
        Lista l;
        QLineEdit campo;
        Multicalibracoes_ver_todas_ux ux(l.inst, QStringLiteral("ana"), EscolhaMulticalibracao { &campo, 1 });
        selecionar(ux, 0);
        ux.controlador().definir();
        QCOMPARE(l.inst.mensagens.textos(),
            QStringList {
                "Não é possível associar essa multicalibração, pois é uma multicalibração de sensores" });
        QVERIFY(campo.text().isEmpty());
    }

    void excluir()
    {
        Lista l;
        Connector banco = l.inst.banco();
        banco.insert(
            QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"), { l.sensores, l.termopar });
        Multicalibracoes_ver_todas_ux ux(l.inst, QStringLiteral("ana"));
        // The delete button is disabled without a selection, so the controller is called directly
        // to reach its own check for an empty selection.
        ux.controlador().deleteDB();
        QCOMPARE(l.inst.mensagens.textos(), QStringList { "Não há dados para excluir" });

        selecionar(ux, 0);
        // Answering no must leave both rows in place. The later Delete key sets no new answer, and
        // that time the record does go.
        l.inst.mensagens.respostas = { Mensagens::Resposta::nao };
        ux.btn_excluir->click();
        QCOMPARE(l.inst.mensagens.caixas.last().texto,
            QStringLiteral("Deseja realmente excluir o registro %1?").arg(l.sensores));
        QCOMPARE(ux.modelo->rowCount(), 2);

        selecionar(ux, 0);
        QTest::keyClick(ux.tabela, Qt::Key_Delete);
        QCOMPARE(coluna_modelo(ux.modelo, 1), QStringList { "Indicadores B" });
        QCOMPARE(l.inst.contar(QStringLiteral("multicalibracoes_sensores")), 0);
        // The instrument assigned to it is no longer: the id may go to the next definition.
        QCOMPARE(l.inst.contar(QStringLiteral("multicalibracao_x_sensor")), 0);
    }
};

QTEST_MAIN(TestMulticalibracoesVerTodas)
#include "test_multicalibracoes_ver_todas.moc"
