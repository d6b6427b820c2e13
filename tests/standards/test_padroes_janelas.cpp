// The standards windows driven like a user: the wizard, the details window in its
// three modes with its enabling rules, checks and saves, and the list with its
// delete, refresh and double click.
#include "ambiente_de_teste.h"
#include "apoio_padroes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "standards/campo_data.h"
#include "standards/gravacao_padrao.h"
#include "standards/janelas_standards.h"
#include "standards/modelo_lista_padroes.h"
#include "standards/padrao_tela_detalhes.h"
#include "standards/padroes_tela_cadastrar.h"
#include "standards/padroes_tela_principal.h"
#include "standards/quadro_rastreabilidade.h"
#include "standards/verificacao_padrao.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

namespace {

// qFatal ends the program and names the field, so callers use the result without a null check. A
// child with the right name but another type counts as missing too.
template <typename T> T* filho(QWidget* w, const QString& nome)
{
    T* f = w->findChild<T*>(nome);
    if (!f)
        qFatal("sem o campo %s", qPrintable(nome));
    return f;
}

// Windows that are closed but not yet deleted are left out by isVisible(). Qt promises no order
// for the top-level widgets, so first() on the result has a clear meaning only when one window is
// open.
QList<Padrao_tela_detalhes*> detalhes_abertos()
{
    QList<Padrao_tela_detalhes*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Padrao_tela_detalhes*>(w); d && d->isVisible())
            r << d;
    return r;
}

// Key events pass through the field's mask and validation as real typing does, which setText()
// would not reproduce. The field is cleared first because the keys are inserted at the cursor.
void digitar(QLineEdit* campo, const QString& texto)
{
    campo->clear();
    QTest::keyClicks(campo, texto);
}

// Dates are typed as digits: the mask puts the slashes in.
void preencher(QWidget* janela, const QString& codigo, const QString& ultima, const QString& validade,
    const QString& identificacao = {})
{
    // Some frames have no identification field of their own, and identificacao() is then null.
    // Where there is one, leaving out the argument empties it.
    auto* q = filho<Quadro_rastreabilidade>(janela, "quadro_" + codigo);
    if (q->identificacao())
        digitar(q->identificacao(), identificacao);
    digitar(q->ultima_calibracao()->entrada(), ultima);
    digitar(q->validade()->entrada(), validade);
    digitar(q->num_cert(), "C-" + codigo);
    digitar(q->rastr(), "RBC 0042");
}

// Opens a registration and fills the two fields that every model needs: the identification,
// "PAD-2" for model 2, and the next notification, 01/12/2025. A test that wants another date types
// over it. After a successful save the window deletes itself once events run, so the pointer must
// not be used beyond that.
Padrao_tela_detalhes* novo(Ambiente& amb, int id_modelo, const QString& descricao)
{
    auto* j = Padrao_tela_detalhes::abrir(amb, Modo::cadastrar, descricao, id_modelo, 0, {}, nullptr);
    digitar(filho<QLineEdit>(j, "identificacao"), "PAD-" + QString::number(id_modelo));
    digitar(filho<Campo_data>(j, "proxima_notificacao")->entrada(), "01122025");
    return j;
}

// Ordering by rowid gives the order of insertion, which the tests rely on when they read r[0],
// r[1] and r[2] as fixed parts.
Linhas rastreios(Connector& banco)
{
    return banco.select("SELECT nome_esp, identificacao, ultima_calibracao, validade FROM rastreabilidade "
                        "ORDER BY rowid");
}

} // namespace

class TestePadroesJanelas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even a failed one. The
    // windows are gathered first and held by QPointer because deleting one may delete another; the
    // pointer is then null, and deleting null does nothing. Windows with a parent are left for
    // that parent to delete.
    void cleanup()
    {
        QList<QPointer<QWidget>> janelas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                janelas << w;
        for (const QPointer<QWidget>& w : janelas)
            delete w.data();
    }

    void assistente_lista_os_modelos()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        // Adds a model the program has no picture for, next to the six already in the test
        // database.
        banco.insert("INSERT INTO modelo (id, descricao) VALUES (7, 'Calibrador genérico')");
        CatalogoJanelas catalogo;
        registrar_janelas_standards(catalogo);
        QVERIFY(catalogo.tem(entrada::padroes_cadastrar) && catalogo.tem(entrada::padroes_ver));
        // Opens the wizard through the catalogue, which also proves that the registered entry
        // builds the right window. The window is then looked up among the top-level widgets.
        catalogo.abrir(entrada::padroes_cadastrar, amb, Sessao { "ana", 1 }, nullptr);
        Padroes_tela_cadastrar* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Padroes_tela_cadastrar*>(t))
                w = c;
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cadastrar padrão"));
        auto* lista = filho<QListWidget>(w, "modelos");
        QStringList descricoes;
        for (int i = 0; i < lista->count(); ++i) {
            descricoes << lista->item(i)->text();
            // One comparison checks both directions: the generic model must have no icon, and each
            // of the others must have one.
            QCOMPARE(lista->item(i)->icon().isNull(), lista->item(i)->text() == "Calibrador genérico");
        }
        QCOMPARE(descricoes,
            (QStringList { "Calibrador genérico", "Forno Termovix Lumic", "Kestro 100", "Kestro 200",
                "Kestro Vortal", "Termopar", "Termorresistência" }));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(filho<QLineEdit>(w, "selecionado")->text(), QStringLiteral("Calibrador genérico"));
        QVERIFY(filho<QPushButton>(w, "avancar")->isEnabled());

        // Row 1 is the furnace in the alphabetical list, so the title below proves that the chosen
        // model, not the first one, reached the details window.
        lista->setCurrentRow(1);
        w->avancar();
        QTRY_COMPARE(detalhes_abertos().size(), 1);
        QCOMPARE(detalhes_abertos().first()->windowTitle(),
            QStringLiteral("Tela de Cadastro - Forno Termovix Lumic"));
    }

    // Model 7 has no traceability frames. Its save must be refused with a message, leave the table
    // empty and keep the window open.
    void modelo_desconhecido_nao_e_salvo_em_silencio()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        banco.insert("INSERT INTO modelo (id, descricao) VALUES (7, 'Calibrador genérico')");
        Padrao_tela_detalhes* j = novo(amb, 7, "Calibrador genérico");
        j->salvar();
        QCOMPARE(j->mensagem(), glifo_erro + msg_modelo_sem_rastreabilidade);
        QCOMPARE(contar(banco, "SELECT count(*) FROM padrao_instrumentos"), 0);
        QVERIFY(j->isVisible());
    }

    // With the pressure module off, the CP1 controls are locked and only the KESTRO frame has to
    // be filled.
    void calibrador_sem_modulo()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        Padrao_tela_detalhes* j = novo(amb, 2, "Kestro 200");
        QCOMPARE(filho<QLineEdit>(j, "fabricante")->text(), QStringLiteral("Quelmar"));
        QVERIFY(filho<QLineEdit>(j, "fabricante")->isReadOnly());
        QVERIFY(!filho<QWidget>(j, "ativo")->isEnabled());
        // The date comes from the test environment, not from the computer's clock. The checks
        // against today in the other tests count on this same 14/03/2025.
        QCOMPARE(filho<QLineEdit>(j, "data_cadastro")->text(), QStringLiteral("14/03/2025"));
        QVERIFY(!filho<QCheckBox>(j, "chk_cp1")->isEnabled());
        auto* cp1 = filho<Quadro_rastreabilidade>(j, "quadro_CP1");
        QVERIFY(!cp1->editavel() && !cp1->ultima_calibracao()->botao_calendario()->isEnabled());
        QVERIFY(filho<QLineEdit>(j, "incerteza_cp1")->isReadOnly());

        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Defina a rastreabilidade do instrumento padrão"));
        preencher(j, "KESTRO", "10012025", "10012026");
        QCOMPARE(filho<Quadro_rastreabilidade>(j, "quadro_KESTRO")->ultima_calibracao()->texto(),
            QStringLiteral("10/01/2025"));
        // Taken before the click, because a successful save destroys the window and only a
        // QPointer can show that it is gone.
        QPointer<Padrao_tela_detalhes> guarda(j);
        filho<QPushButton>(j, "salvar")->click();
        QTRY_VERIFY(!guarda);
        QVERIFY(amb.toasts.contem(TipoToast::success, "Padrão cadastrado com êxito", ""));
        // A calibrator stores all three parts even without the module: CP1 and CP2 become blank
        // rows. The KESTRO frame was given no identification, so its row carries the one of the
        // standard, "PAD-2".
        const Linhas r = rastreios(banco);
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[0], (Linha { "KESTRO", "PAD-2", "10/01/2025", "10/01/2026" }));
        QCOMPARE(r[1], (Linha { "CP1", "", "", "" }));
        QCOMPARE(r[2], (Linha { "CP2", "", "", "" }));
        QCOMPARE(
            banco.select("SELECT id_status, chk_mod_pressao, proxima_notificacao FROM padrao_instrumentos")
                .first(),
            (Linha { 3, "0", "01/12/2025" }));
    }

    // Walks through the checks one refusal at a time, each step mending only what the last message
    // asked for. This fixes the order too: an input must be chosen first, then CP1 is checked
    // completely before CP2.
    void calibrador_com_os_dois_modulos()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        Padrao_tela_detalhes* j = novo(amb, 1, "Kestro 100");
        preencher(j, "KESTRO", "10012025", "10012026");
        filho<QCheckBox>(j, "mod_pressao")->setChecked(true);
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Defina a rastreabilidade de CP1 ou CP2"));
        auto* cp1 = filho<QCheckBox>(j, "chk_cp1");
        auto* cp2 = filho<QCheckBox>(j, "chk_cp2");
        QVERIFY(cp1->isEnabled() && !filho<QLineEdit>(j, "incerteza_cp1")->isReadOnly());
        cp1->setChecked(true);
        cp2->setChecked(true);
        QVERIFY(filho<Quadro_rastreabilidade>(j, "quadro_CP2")->editavel());
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("CP1 Ativado, informe a incerteza do módulo"));
        // The field itself lets the letter in; it is the save that refuses the text.
        digitar(filho<QLineEdit>(j, "incerteza_cp1"), "0,05x");
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Informe apenas números e um separador decimal"));
        digitar(filho<QLineEdit>(j, "incerteza_cp1"), "0,05");
        preencher(j, "CP1", "10012025", "10012026", "MOD-A");
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("CP2 Ativado, informe a incerteza do módulo"));
        // A point is accepted here as the comma was for CP1. Both are stored with a point: "0,05"
        // becomes "0.05" and "0.1" stays as it is.
        digitar(filho<QLineEdit>(j, "incerteza_cp2"), "0.1");
        // 15/03/2025 is one day after the environment's today and is refused. Further down,
        // 14/03/2025 is accepted, so a calibration made today is valid.
        preencher(j, "CP2", "15032025", "10012026", "MOD-B");
        j->salvar();
        QCOMPARE(j->mensagem(),
            QStringLiteral("✖ Data da última calibração não pode ser maior que a data de hoje (14/03/2025)"));
        // Five saves have been refused by now, and none of them may have left a row behind.
        QCOMPARE(contar(banco, "SELECT count(*) FROM padrao_instrumentos"), 0);

        // Unchecking an input empties its frame and its uncertainty at once.
        cp2->setChecked(false);
        QCOMPARE(
            filho<Quadro_rastreabilidade>(j, "quadro_CP2")->ler(), (Rastreio { "CP2", {}, {}, {}, {}, {} }));
        QCOMPARE(filho<QLineEdit>(j, "incerteza_cp2")->text(), QString());
        cp2->setChecked(true);
        digitar(filho<QLineEdit>(j, "incerteza_cp2"), "0.1");
        preencher(j, "CP2", "14032025", "10012026", "MOD-B");
        j->salvar();
        // An empty message means that the save went through. The window can still be read here
        // because it is destroyed only when events are next processed.
        QCOMPARE(j->mensagem(), QString());
        QCOMPARE(banco
                     .select("SELECT chk_mod_pressao, chk_mod_cp1, chk_mod_cp2, incerteza_cp1, incerteza_cp2 "
                             "FROM padrao_instrumentos")
                     .first(),
            (Linha { "1", "1", "1", "0.05", "0.1" }));
        const Linhas r = rastreios(banco);
        QCOMPARE(r[1], (Linha { "CP1", "MOD-A", "10/01/2025", "10/01/2026" }));
        QCOMPARE(r[2], (Linha { "CP2", "MOD-B", "14/03/2025", "10/01/2026" }));
    }

    // Each row gives three dates as typed keys and the message the save must show. Apart from the
    // fault under test the dates are in order, so no other check can answer first.
    void datas_invalidas_e_fora_de_ordem_data()
    {
        QTest::addColumn<QString>("notificacao");
        QTest::addColumn<QString>("ultima");
        QTest::addColumn<QString>("validade");
        QTest::addColumn<QString>("mensagem");
        // A complete date that fits the mask but does not exist in the calendar: February has no
        // 31st.
        QTest::newRow("31/02/2024") << "31022024"
                                    << "10012025"
                                    << "10012026"
                                    << "✖ Data inválida";
        QTest::newRow("99/99/9999 na notificação") << "99999999"
                                                   << "10012025"
                                                   << "10012026"
                                                   << "✖ Data inválida";
        QTest::newRow("99/99/9999 na validade") << "01122025"
                                                << "10012025"
                                                << "99999999"
                                                << "✖ Data inválida";
        // The mask drops the letters, so the notification is a good 01/12/2025. The refusal comes
        // from the validity, which has only seven digits and stops at 10/01/202.
        QTest::newRow("letras somem pela máscara") << "ab01/12/2025"
                                                   << "10012025"
                                                   << "1001202"
                                                   << "✖ Data inválida";
        // The last calibration is one day after the notification, 02/02 against 01/02. Both lie
        // before today, so the check for future dates stays quiet.
        QTest::newRow("última depois da notificação")
            << "01022025"
            << "02022025"
            << "10012026"
            << "✖ Data da última calibração tem que ser menor que a próxima notificação";
        // The notification, 11/01/2026, is one day after the validity, 10/01/2026.
        QTest::newRow("notificação depois da validade")
            << "11012026"
            << "10012025"
            << "10012026"
            << "✖ Data da próxima notificação tem que ser menor que a validade";
    }

    void datas_invalidas_e_fora_de_ordem()
    {
        QFETCH(QString, notificacao);
        QFETCH(QString, ultima);
        QFETCH(QString, validade);
        QFETCH(QString, mensagem);
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        Padrao_tela_detalhes* j = novo(amb, 5, "Termopar");
        // Replaces the valid date that novo() typed; digitar() clears the field first.
        digitar(filho<Campo_data>(j, "proxima_notificacao")->entrada(), notificacao);
        preencher(j, "TP", ultima, validade);
        j->salvar();
        QCOMPARE(j->mensagem(), mensagem);
        // Both tables are checked, since a refused save must store neither the standard nor its
        // traceability.
        QCOMPARE(contar(banco, "SELECT count(*) FROM padrao_instrumentos"), 0);
        QCOMPARE(contar(banco, "SELECT count(*) FROM rastreabilidade"), 0);
    }

    // The furnace's model and version decide which frames can be edited and which must be filled.
    // The first half follows BAT with Plurex, the second MAT with the version left as it opens.
    void forno_mat_nimbel_e_bat_plurex()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        Padrao_tela_detalhes* j = novo(amb, 4, "Forno Termovix Lumic");
        auto* modelo = filho<QComboBox>(j, "mod_for");
        auto* versao = filho<QComboBox>(j, "ver_for");
        QCOMPARE(modelo->currentText(), QStringLiteral("BT"));
        QCOMPARE(versao->currentText(), QStringLiteral("Nimbel"));
        auto editavel = [j](const char* codigo) {
            return filho<Quadro_rastreabilidade>(j, QStringLiteral("quadro_") + codigo)->editavel();
        };
        // BT with Nimbel, the state in which the window opens, uses the BT frame alone.
        QVERIFY(editavel("BT") && !editavel("MT") && !editavel("AT") && !editavel("VX"));

        auto* serie = filho<QLineEdit>(j, "n_serie");
        // The mask drops the letters, which leaves 123456789. It puts the slash after the fourth
        // digit and has no room for the ninth, so 1234/5678 remains.
        QTest::keyClicks(serie, "12ab3456789");
        QCOMPARE(serie->text(), QStringLiteral("1234/5678"));

        modelo->setCurrentText("BAT");
        versao->setCurrentText("Plurex");
        // BAT opens BT and AT but not MT, and Plurex adds the VX frame.
        QVERIFY(editavel("BT") && !editavel("MT") && editavel("AT") && editavel("VX"));
        preencher(j, "BT", "10012025", "10012026");
        preencher(j, "AT", "10012025", "10012026");
        // Changing to MT empties the low and high temperature frames at once.
        modelo->setCurrentText("MT");
        QCOMPARE(filho<Quadro_rastreabilidade>(j, "quadro_BT")->ler().validade, QString());
        QCOMPARE(filho<Quadro_rastreabilidade>(j, "quadro_AT")->ler().num_cert, QString());
        QVERIFY(!editavel("BT") && editavel("MT") && !editavel("AT"));

        // Going back to BAT does not bring the emptied dates back. The saves that follow ask for
        // AT first, then BT, then VX, which fixes the order of the checks.
        modelo->setCurrentText("BAT");
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Rastreabilidade de AT não foi definida"));
        preencher(j, "AT", "10012025", "10012026");
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Rastreabilidade de BT não foi definida"));
        preencher(j, "BT", "10012025", "10012026");
        j->salvar();
        QCOMPARE(j->mensagem(), QStringLiteral("✖ Rastreabilidade do Termovix não foi definida"));
        preencher(j, "VX", "10012025", "10012026");
        j->salvar();
        QCOMPARE(j->mensagem(), QString());
        QCOMPARE(
            banco.select("SELECT mod_for, ver_for, n_serie, fabricante FROM padrao_instrumentos").first(),
            (Linha { "BAT", "Plurex", "1234/5678", "Quelmar" }));

        Padrao_tela_detalhes* mat = novo(amb, 4, "Forno Termovix Lumic");
        // The version stays at Nimbel, so VX is not asked for. Its row and that of BT are still
        // stored, but blank: a furnace has four rows whatever its model.
        filho<QComboBox>(mat, "mod_for")->setCurrentText("MAT");
        preencher(mat, "MT", "10012025", "10012026");
        preencher(mat, "AT", "10012025", "10012026");
        mat->salvar();
        QCOMPARE(mat->mensagem(), QString());
        // This is the second standard in a new database, hence id_pad = 2.
        const Linhas r
            = banco.select("SELECT nome_esp, validade FROM rastreabilidade WHERE id_pad = 2 ORDER BY rowid");
        QCOMPARE(r, (Linhas { { "BT", "" }, { "MT", "10/01/2026" }, { "AT", "10/01/2026" }, { "VX", "" } }));
    }

    void sensores_de_referencia()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        Padrao_tela_detalhes* tp = novo(amb, 5, "Termopar");
        QCOMPARE(filho<QComboBox>(tp, "tipo_sensor")->currentText(), QStringLiteral("K"));
        // The number of wires does not apply to a thermocouple, so its window has no such field,
        // and the column is stored as null further down.
        QVERIFY(!tp->findChild<QComboBox*>("fios"));
        filho<QCheckBox>(tp, "lumic")->setChecked(true);
        filho<QComboBox>(tp, "desc_compl")->setEditText("Lumic Probe TC S");
        preencher(tp, "TP", "10012025", "10012026");
        tp->salvar();
        QCOMPARE(tp->mensagem(), QString());

        Padrao_tela_detalhes* tr = novo(amb, 6, "Termorresistência");
        auto* fios = filho<QComboBox>(tr, "fios");
        QCOMPARE(filho<QComboBox>(tr, "tipo_sensor")->currentText(), QStringLiteral("Pt100 IEC"));
        QCOMPARE(fios->currentText(), QStringLiteral("3 fios"));
        filho<QCheckBox>(tr, "lumic")->setChecked(true);
        // Ticking lumic empties the list of wires and makes the form report "-" for them.
        // Unticking it has to restore both choices and the default of 3 wires, or the user could
        // no longer pick one.
        QCOMPARE(fios->count(), 0);
        QCOMPARE(tr->formulario().qtd_fios.value(), QStringLiteral("-"));
        filho<QCheckBox>(tr, "lumic")->setChecked(false);
        QCOMPARE(fios->count(), 2);
        QCOMPARE(fios->currentText(), QStringLiteral("3 fios"));
        fios->setCurrentText("4 fios");
        preencher(tr, "TR", "10012025", "10012026");
        tr->salvar();
        QCOMPARE(tr->mensagem(), QString());

        QCOMPARE(
            banco.select(
                "SELECT tipo, qtd_fios, probe_auxiliar, desc_compl FROM padrao_instrumentos ORDER BY id"),
            (Linhas { { "K", QVariant(), "1", "Lumic Probe TC S" }, { "Pt100 IEC", "4 fios", "0", "" } }));
        QCOMPARE(rastreios(banco),
            (Linhas { { "TP", "PAD-5", "10/01/2025", "10/01/2026" },
                { "TR", "PAD-6", "10/01/2025", "10/01/2026" } }));
    }

    // Follows two records through the list: editing the furnace, viewing and deleting the
    // calibrator, then an empty search and a double click. The steps build on each other, so their
    // order matters.
    void lista_editar_visualizar_excluir()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong antigo = *incluir_padrao(banco, preparar_gravacao(calibrador(true, false, "KES-A")));
        Padrao bat = forno("BAT", "Plurex", "FOR-B");
        // A validity equal to today already counts as expired, so the list shows the furnace by
        // its BT part with the state vencido.
        bat.rastreio_editavel("BT").validade = "14/03/2025";
        const qlonglong id_forno = *incluir_padrao(banco, preparar_gravacao(bat));
        // One acknowledgement for each of two blocks. The edit below recalibrates BT only, so the
        // AT row must survive.
        for (const char* codigo : { "BT", "AT" })
            banco.insert(
                "INSERT INTO notificacoes_padroes (id_instrumento, id_usuario, nome_esp) VALUES (?, 1, ?)",
                { id_forno, codigo });

        auto* lista = new Padroes_tela_principal(amb);
        abrir_janela(lista, nullptr);
        auto* tabela = filho<QTableView>(lista, "tabela");
        QCOMPARE(lista->modelo().rowCount(), 2);
        // The list selects its first row on opening, without a click.
        QCOMPARE(lista->selecionado(), antigo);
        QCOMPARE(filho<QLineEdit>(lista, "selecionado_identificacao")->text(), QStringLiteral("KES-A"));
        // The model has more columns than the user sees: those from visiveis up to total - 1 carry
        // data for the program and must stay hidden.
        for (int c = ModeloListaPadroes::visiveis; c < ModeloListaPadroes::total; ++c)
            QVERIFY(tabela->isColumnHidden(c));
        QCOMPARE(lista->modelo().linha(1).nome_esp, QStringLiteral("BT"));
        QCOMPARE(lista->modelo().linha(1).estado, EstadoPrazo::vencido);

        // Edit the furnace: recalibrate its low block, only its acknowledgement goes.
        tabela->selectRow(1);
        filho<QPushButton>(lista, "editar")->click();
        QCOMPARE(detalhes_abertos().size(), 1);
        Padrao_tela_detalhes* d = detalhes_abertos().first();
        QCOMPARE(filho<QComboBox>(d, "mod_for")->currentText(), QStringLiteral("BAT"));
        QVERIFY(!filho<Quadro_rastreabilidade>(d, "quadro_MT")->editavel());
        preencher(d, "BT", "01032025", "01032026");
        QPointer<Padrao_tela_detalhes> guarda(d);
        // The key press is meant for the active window, so the test waits until the details window
        // is in front.
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_F5);
        QCOMPARE(d->mensagem(), QString());
        // The window must be gone before the next step, because detalhes_abertos().first() would
        // otherwise be able to return this one.
        QTRY_VERIFY(!guarda);
        QVERIFY(amb.toasts.contem(TipoToast::success, "Cadastro atualizado com êxito", ""));
        QCOMPARE(banco.select("SELECT nome_esp FROM notificacoes_padroes"), (Linhas { { "AT" } }));
        // The refresh hook ran: the furnace is now shown by another part.
        QCOMPARE(lista->modelo().linha(1).validade, validade_ok);
        QCOMPARE(lista->modelo().linha(1).estado, EstadoPrazo::dentro);

        // View: everything locked, only "Sair (Esc)".
        tabela->selectRow(0);
        filho<QPushButton>(lista, "visualizar")->click();
        Padrao_tela_detalhes* v = detalhes_abertos().first();
        QVERIFY(filho<QLineEdit>(v, "identificacao")->isReadOnly());
        QVERIFY(!filho<QCheckBox>(v, "mod_pressao")->isEnabled());
        QVERIFY(!filho<QCheckBox>(v, "chk_cp1")->isEnabled());
        QVERIFY(filho<Quadro_rastreabilidade>(v, "quadro_CP1")->identificacao()->isReadOnly());
        QVERIFY(
            !filho<Quadro_rastreabilidade>(v, "quadro_KESTRO")->validade()->botao_calendario()->isEnabled());
        QVERIFY(filho<QPushButton>(v, "salvar")->isHidden());
        QCOMPARE(filho<QLineEdit>(v, "incerteza_cp1")->text(), QStringLiteral("0.05"));
        // Closed here so that the double click at the end finds exactly one details window.
        delete v;

        // Delete: "No" keeps it, "Yes" removes it with its rows.
        amb.mensagens.respostas = { Mensagens::Resposta::nao, Mensagens::Resposta::sim };
        tabela->setFocus();
        QTest::keyClick(tabela, Qt::Key_Delete);
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Deseja realmente excluir o registro %1?").arg(antigo));
        QCOMPARE(lista->modelo().rowCount(), 2);
        filho<QPushButton>(lista, "excluir")->click();
        QCOMPARE(lista->modelo().rowCount(), 1);
        // The traceability rows belong to the standard and must go with it.
        QCOMPARE(contar(banco, "SELECT count(*) FROM rastreabilidade WHERE id_pad = ?", { antigo }), 0);

        // An empty result disables the actions; a later search brings the double click back.
        digitar(filho<QLineEdit>(lista, "identificacao"), "nada");
        QTest::keyClick(filho<QLineEdit>(lista, "identificacao"), Qt::Key_Return);
        QCOMPARE(lista->modelo().rowCount(), 0);
        QVERIFY(!filho<QPushButton>(lista, "editar")->isEnabled());
        QCOMPARE(filho<QLineEdit>(lista, "selecionado_id")->text(), QString());
        // The button is disabled, so the method is called directly to show that it has its own
        // guard for an empty list.
        lista->excluir();
        QCOMPARE(amb.mensagens.caixas.last().texto, QStringLiteral("Não há dados para excluir"));
        filho<QLineEdit>(lista, "identificacao")->clear();
        lista->pesquisar();
        // visualRect() gives a useful position only for a table that is laid out and on screen, so
        // the exposure is awaited before the cell is measured.
        QVERIFY(QTest::qWaitForWindowExposed(lista));
        const QPoint celula = tabela->visualRect(lista->modelo().index(0, 1)).center();
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, celula);
        QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, celula);
        QCOMPARE(detalhes_abertos().size(), 1);
        // The save button is hidden, so a double click opens the record for viewing and not for
        // editing.
        QVERIFY(filho<QPushButton>(detalhes_abertos().first(), "salvar")->isHidden());
    }

    void filtro_de_calibracao_na_janela()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        incluir_padrao(banco, preparar_gravacao(calibrador(false, false, "EM-DIA")));
        Padrao vencido = termopar("VENCIDO");
        // One day before today, so the record has expired. The earlier dates below keep the order
        // calibration, notification, validity: 01/01, 01/02, 13/03.
        vencido.rastreio_editavel("TP").validade = "13/03/2025";
        vencido.proxima_notificacao = "01/02/2025";
        vencido.rastreio_editavel("TP").ultima_calibracao = "01/01/2025";
        incluir_padrao(banco, preparar_gravacao(vencido));
        // Lives on the stack and is declared after amb, so it is destroyed before the environment
        // it uses and before cleanup() looks for windows.
        Padroes_tela_principal lista(amb);
        auto* calibracao = filho<QComboBox>(&lista, "calibracao");
        QCOMPARE(calibracao->currentText(), QStringLiteral("Todos"));
        calibracao->setCurrentIndex(0);
        // QComboBox sends activated only when the user chooses an item, not from
        // setCurrentIndex(), so the test sends the signal itself.
        emit calibracao->activated(0);
        QCOMPARE(lista.modelo().rowCount(), 1);
        QCOMPARE(lista.modelo().linha(0).identificacao, QStringLiteral("VENCIDO"));
        QCOMPARE(lista.selecionado(), lista.modelo().linha(0).id);
    }

    void campo_de_data_e_teclas()
    {
        AmbienteDeTeste amb;
        Padrao_tela_detalhes* j = novo(amb, 6, "Termorresistência");
        QVERIFY(QTest::qWaitForWindowActive(j));
        // The frame is on the second tab. A field on a hidden page cannot take the focus, which
        // the steps below need.
        j->findChild<QTabWidget*>()->setCurrentIndex(1);
        auto* quadro = filho<Quadro_rastreabilidade>(j, "quadro_TR");
        auto* data = quadro->validade();
        // Pasted text is masked when the field is left.
        data->entrada()->setText("10012026");
        data->entrada()->setFocus();
        QTRY_VERIFY(data->entrada()->hasFocus());
        // Moving the focus to another field is what triggers the masking, which is why the date
        // field had to have the focus first.
        quadro->num_cert()->setFocus();
        QTRY_COMPARE(data->texto(), QStringLiteral("10/01/2026"));
        data->botao_calendario()->click();
        QCalendarWidget* calendario = nullptr;
        // The calendar is created by the button's click, so it is searched for until it appears.
        // The inner parentheses hold an assignment, not a comparison.
        QTRY_VERIFY((calendario = j->findChild<QCalendarWidget*>()));
        // The calendar opens on the date in the field, not on today.
        QCOMPARE(calendario->selectedDate(), QDate(2026, 1, 10));
        emit calendario->clicked(QDate(2026, 2, 3));
        QCOMPARE(data->texto(), QStringLiteral("03/02/2026"));

        QPointer<Padrao_tela_detalhes> guarda(j);
        // Esc closes the window even from inside a field. No toast may follow, since nothing was
        // saved.
        QTest::keyClick(quadro->num_cert(), Qt::Key_Escape);
        QTRY_VERIFY(!guarda);
        QCOMPARE(amb.toasts.toasts.size(), 0);
    }

    void falha_da_consulta_mantem_a_tabela()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        incluir_padrao(banco, preparar_gravacao(termopar()));
        Padroes_tela_principal lista(amb);
        QCOMPARE(lista.modelo().rowCount(), 1);
        // Renaming the table makes the next query fail inside the database, while the window and
        // its connection stay in order.
        banco.update("ALTER TABLE rastreabilidade RENAME TO rastreabilidade_velha");
        lista.pesquisar();
        // The old row stays on screen: a failed search must not look like an empty result.
        QCOMPARE(lista.modelo().rowCount(), 1);
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("erro"));
        QCOMPARE(amb.mensagens.caixas[0].titulo, QString());
        QVERIFY(amb.mensagens.caixas[0].texto.contains("rastreabilidade"));
        // A details window that cannot load says so and does not open.
        QVERIFY(!Padrao_tela_detalhes::abrir(amb, Modo::editar, "Termopar", 5, 1, {}, nullptr));
        QCOMPARE(amb.mensagens.caixas.size(), 2);
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestePadroesJanelas)
#include "test_padroes_janelas.moc"
