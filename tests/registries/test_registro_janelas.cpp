// The units and ranges windows through their browse, add, edit and search modes, the
// instrument-type window and the range dialog.
#include "apoio_registros.h"
#include "registries/faixa_tela_cadastrar.h"
#include "registries/faixas_tela.h"
#include "registries/icone.h"
#include "registries/tipo_instrumento_tela.h"
#include "registries/unidades_tela.h"
#include "registros_de_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using registros::Modo;

namespace {

// The units and ranges windows share the Tela_registro base, and most tests here walk through its
// cycle: a button enters add, edit or search mode, the fields are filled, and Execute either
// returns to browsing or reports an error. Those two windows answer through message boxes, read
// with ultima(), while the instrument-type window and the range dialog answer through toasts.
// Results are then checked in the table model and by SQL on the same installation. Rows are looked
// up by their text with this helper, which gives -1 when the text is not in the column.
int linha_de(const QStandardItemModel* m, int c, const QString& texto)
{
    return int(coluna(m, c).indexOf(texto));
}

// With no message box shown yet, an empty Caixa comes back, so a comparison fails with a readable
// difference where last() on an empty list would abort the run.
Caixa ultima(const AmbienteDeTeste& amb)
{
    return amb.mensagens.caixas.isEmpty() ? Caixa {} : amb.mensagens.caixas.last();
}

// Holds in add, edit and search alike: while an operation is pending, the user can only carry it
// out or give it up.
bool so_executar_e_cancelar(const Tela_registro& t)
{
    return t.btn_executar->isEnabled() && t.btn_cancelar->isEnabled() && !t.btn_novo->isEnabled()
        && !t.btn_alterar->isEnabled() && !t.btn_deletar->isEnabled() && !t.btn_procurar->isEnabled()
        && !t.btn_resetar->isEnabled();
}

// Checks both the mode value and the buttons, because either could be left behind when an
// operation ends.
bool navegando(const Tela_registro& t)
{
    return t.modo() == Tela_registro::Modo::navegar && !t.btn_executar->isEnabled()
        && !t.btn_cancelar->isEnabled() && t.btn_novo->isEnabled() && t.btn_alterar->isEnabled();
}

} // namespace

// No state passes between slots: each scenario builds its installation, rows and windows anew.
// Constants such as unit 3 for "bar" come from the data a new installation already holds.
class TestRegistroJanelas : public QObject {
    Q_OBJECT

private slots:
    void unidades_modos()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        Unidades_tela u(amb);
        u.show();
        QCOMPARE(u.windowTitle(), QStringLiteral("Unidades"));
        // A new installation already has 23 units, so one added by the test makes 24.
        QCOMPARE(u.modelo->rowCount(), 23);
        QVERIFY(navegando(u));
        QVERIFY(u.nome->isReadOnly());
        // Row 2 is the third unit, whose id is 3. The ranges tests below use that id wherever they
        // need "bar".
        u.tabela->selectRow(2);
        QCOMPARE(u.nome->text(), QStringLiteral("bar"));
        QCOMPARE(u.numero->text(), QStringLiteral("3"));

        u.btn_novo->click();
        QVERIFY(so_executar_e_cancelar(u));
        // Entering add mode clears the values copied from the selected row and unlocks the name.
        QVERIFY(u.nome->text().isEmpty() && !u.nome->isReadOnly());
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Faltam parâmetros a serem preenchidos"));
        QCOMPARE(ultima(amb).titulo, QString());
        // A refused add stays in add mode, so the user can correct the field and press Execute
        // again.
        QCOMPARE(u.modo(), Tela_registro::Modo::adicionar);
        u.nome->setText(QStringLiteral("bar"));
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Já existe uma unidade com esse nome"));
        u.nome->setText(QStringLiteral("N·m"));
        // Enter in the field does the same as Execute. Success reloads the table and returns to
        // browsing.
        QTest::keyClick(u.nome, Qt::Key_Return);
        QCOMPARE(ultima(amb).tipo, QStringLiteral("info"));
        QCOMPARE(ultima(amb).texto, QStringLiteral("Adicionado com sucesso"));
        QVERIFY(navegando(u));
        QCOMPARE(u.modelo->rowCount(), 24);

        // Built-in units stay as shipped.
        u.tabela->selectRow(0);
        // Edit mode can be entered on a built-in unit. The lock is checked only on Execute, which
        // refuses, leaves the row alone and goes back to browsing.
        u.btn_alterar->click();
        QCOMPARE(u.modo(), Tela_registro::Modo::editar);
        // The name is selected on entering edit mode, so typing replaces it.
        QCOMPARE(u.nome->selectedText(), QStringLiteral("°C"));
        u.nome->setText(QStringLiteral("C"));
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Não é possível alterar/excluir essa unidade, pois está bloqueado para edição."));
        QCOMPARE(valor(b, QStringLiteral("SELECT nome FROM unidade WHERE id = 1")).toString(),
            QStringLiteral("°C"));
        QVERIFY(navegando(u));

        const int nova = linha_de(u.modelo, 1, QStringLiteral("N·m"));
        u.tabela->selectRow(nova);
        u.btn_alterar->click();
        u.nome->clear();
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Faltam parâmetros a serem preenchidos"));
        // The same missing-field text has the title "Erro" when editing but an empty title when
        // adding.
        QCOMPARE(ultima(amb).titulo, QStringLiteral("Erro"));
        u.nome->setText(QStringLiteral("N.m"));
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Alterado com sucesso"));
        QCOMPARE(coluna(u.modelo, 1).last(), QStringLiteral("N.m"));

        u.btn_procurar->click();
        QVERIFY(so_executar_e_cancelar(u));
        u.nome->setText(QStringLiteral("Hg"));
        u.btn_executar->click();
        // Unit search matches anywhere in the name: "Hg" finds mmHg, cmHg and inHg, where the
        // customer picker would demand a match at the start.
        QCOMPARE(coluna(u.modelo, 1),
            (QStringList { QStringLiteral("mmHg"), QStringLiteral("cmHg"), QStringLiteral("inHg") }));
        QVERIFY(navegando(u));
        u.btn_procurar->click();
        u.nome->setText(QStringLiteral("xyz"));
        u.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Não há registro com o parâmetro informado"));
        // A search without results does not leave the table empty; it shows the full list again,
        // 23 units plus the added one.
        QCOMPARE(u.modelo->rowCount(), 24);

        u.btn_novo->click();
        // Cancelling returns to browsing without asking for the mandatory name.
        u.btn_cancelar->click();
        QVERIFY(navegando(u));
        u.btn_resetar->click();
        QVERIFY(u.nome->text().isEmpty());
    }

    void unidades_exclusao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        b.insert(QStringLiteral("INSERT INTO unidade (nome) VALUES ('N·m')"));
        // Read right after the insert, before the helpers below use the same connection.
        const qlonglong id = b.codigo_inserido;
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        // A range that uses the unit is enough to block deletion of the unit.
        const qlonglong faixa = nova_faixa(b, QStringLiteral("T"), tipo, id);
        Unidades_tela u(amb);
        u.show();
        u.activateWindow();
        // Keyboard focus only takes effect in an active window, and the Delete key further down
        // needs the table to have it.
        QVERIFY(QTest::qWaitForWindowActive(&u));

        u.tabela->selectRow(0);
        // For deletion the lock on built-in units is checked at once, with no confirmation asked
        // first.
        u.btn_deletar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Não é possível alterar/excluir essa unidade, pois está bloqueado para edição."));
        u.tabela->selectRow(linha_de(u.modelo, 1, QStringLiteral("N·m")));
        u.btn_deletar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Não é possível excluir essa unidade, pois há faixas vinculadas"));
        // The helper takes a table name that may carry its own WHERE clause, with the values bound
        // separately.
        QCOMPARE(contar(b, QStringLiteral("unidade WHERE id = ?"), { id }), 1);

        // With the range gone the unit is no longer in use, and deletion gets as far as the
        // confirmation.
        b.delete_(QStringLiteral("DELETE FROM faixa WHERE id = ?"), { faixa });
        // Only the first Delete key meets this queued answer and is cancelled. The second finds
        // the queue empty, and the deletion goes ahead.
        amb.mensagens.respostas = { Mensagens::Resposta::cancelar };
        u.tabela->setFocus();
        QTest::keyClick(u.tabela, Qt::Key_Delete);
        QCOMPARE(ultima(amb).texto, QStringLiteral("Tem certeza que deseja deletar o registro?"));
        QCOMPARE(contar(b, QStringLiteral("unidade WHERE id = ?"), { id }), 1);
        QTest::keyClick(u.tabela, Qt::Key_Delete);
        QCOMPARE(ultima(amb).texto, QStringLiteral("Deletado com sucesso"));
        QCOMPARE(contar(b, QStringLiteral("unidade WHERE id = ?"), { id }), 0);
        QCOMPARE(u.modelo->rowCount(), 23);

        // Without a selection, both edit and delete stop with a warning of their own instead of
        // acting on a row chosen earlier.
        u.tabela->clearSelection();
        u.btn_alterar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Selecione um registro antes de alterar"));
        u.btn_deletar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Selecione um registro antes de deletar"));

        QPointer<Unidades_tela> guarda(new Unidades_tela(amb));
        guarda->show();
        guarda->btn_fechar->click();
        descartar_fechadas();
        QVERIFY(!guarda);
    }

    void faixas_visao_e_inclusao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        Faixas_tela f(amb);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Faixas"));
        QVERIFY(f.do_usuario->isChecked());
        // The window opens on the user's own ranges, of which a new installation has none. The
        // ranges shipped with it appear only under "todas".
        QCOMPARE(f.modelo->rowCount(), 0);
        QCOMPARE(f.modelo->columnCount(), 6);
        f.todas->setChecked(true);
        QCOMPARE(f.modelo->rowCount(), contar(b, QStringLiteral("faixa")));
        f.do_usuario->setChecked(true);

        // No user type yet: a range cannot be added for a built-in type.
        f.btn_novo->click();
        // The single entry is not a type: the list holds one more item than there are user types,
        // so one user type makes it 2.
        QCOMPARE(f.tipo->count(), 1);
        // The view cannot be switched while adding, nor while searching, but it stays available
        // during an edit.
        QVERIFY(!f.todas->isEnabled());
        f.btn_cancelar->click();

        novo_tipo(b, QStringLiteral("Torquímetro"));
        f.btn_novo->click();
        QVERIFY(so_executar_e_cancelar(f));
        QCOMPARE(f.tipo->count(), 2);
        f.nome->setText(QStringLiteral("Faixa \"A\" 100% <b>x</b>"));
        f.tipo->setCurrentText(QStringLiteral("Torquímetro"));
        f.unidade->setCurrentText(QStringLiteral("bar"));
        // A comma is accepted as decimal separator and turned into a point, so "1,5" is stored as
        // "1.5".
        f.minimo->setText(QStringLiteral("1,5"));
        f.maximo->setText(QStringLiteral("abc"));
        f.btn_executar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Informe apenas números e um separador decimal no valor máximo"));
        // The bounds are compared as numbers after the separator is unified: "1,5" and "1.5" are
        // equal, and equal bounds are refused.
        f.maximo->setText(QStringLiteral("1.5"));
        f.btn_executar->click();
        QCOMPARE(
            ultima(amb).texto, QStringLiteral("O valor mínimo não pode ser maior ou igual ao valor máximo"));
        // Shipped ranges have ids up to 802, so this condition picks out only what the test has
        // added: nothing so far.
        QCOMPARE(contar(b, QStringLiteral("faixa WHERE id > 802")), 0);
        f.maximo->setText(QStringLiteral("10"));
        QTest::keyClick(f.maximo, Qt::Key_Return);
        QCOMPARE(ultima(amb).texto, QStringLiteral("Adicionado com sucesso"));
        QVERIFY(navegando(f));

        const Linhas l
            = b.select(QStringLiteral("SELECT nome, minimo, maximo, id_unidade FROM faixa WHERE id > 802"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][0].toString(), QStringLiteral("Faixa \"A\" 100% <b>x</b>"));
        QCOMPARE(l[0][1].toString(), QStringLiteral("1.5"));
        QCOMPARE(l[0][2].toString(), QStringLiteral("10"));
        QCOMPARE(l[0][3].toInt(), 3);
        QCOMPARE(f.modelo->rowCount(), 1);
        QCOMPARE(f.modelo->index(0, 4).data().toString(), QStringLiteral("1.5"));
        // The table formats the value for display as "10.0", while the database keeps "10" as it
        // was typed.
        QCOMPARE(f.modelo->index(0, 5).data().toString(), QStringLiteral("10.0"));
        QCOMPARE(f.modelo->index(0, 2).data().toString(), QStringLiteral("Torquímetro"));
    }

    void faixas_edicao_e_travas()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        const qlonglong id
            = nova_faixa(b, QStringLiteral("T1"), tipo, 3, QStringLiteral("0"), QStringLiteral("10"));
        Faixas_tela f(amb);
        f.show();
        f.tabela->selectRow(0);
        // Selecting a row fills the fields in browsing mode too, with type and unit shown by name
        // although the range stores their ids.
        QCOMPARE(f.nome->text(), QStringLiteral("T1"));
        QCOMPARE(f.tipo->currentText(), QStringLiteral("Torquímetro"));
        QCOMPARE(f.unidade->currentText(), QStringLiteral("bar"));
        f.btn_alterar->click();
        QCOMPARE(f.tipo->currentText(), QStringLiteral("Torquímetro"));
        QVERIFY(f.todas->isEnabled());
        f.minimo->setText(QStringLiteral("-2,25"));
        // The new minimum is typed before the name is cleared. The refused save must not lose it:
        // after only the name is restored, -2.25 is stored.
        f.nome->clear();
        f.btn_executar->click();
        QCOMPARE(ultima(amb).titulo, QStringLiteral("Erro"));
        QCOMPARE(ultima(amb).texto, QStringLiteral("Faltam parâmetros a serem preenchidos"));
        f.nome->setText(QStringLiteral("T2"));
        f.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Alterado com sucesso"));
        QCOMPARE(valor(b, QStringLiteral("SELECT minimo FROM faixa WHERE id = ?"), { id }).toString(),
            QStringLiteral("-2.25"));
        // A field that was not edited keeps its stored text: the maximum is still "10", not the
        // "10.0" shown in the table.
        QCOMPARE(valor(b, QStringLiteral("SELECT maximo FROM faixa WHERE id = ?"), { id }).toString(),
            QStringLiteral("10"));

        // Under "todas" the first row is a shipped range, which is locked. Editing is refused on
        // Execute, deleting as soon as the button is pressed.
        f.todas->setChecked(true);
        f.tabela->selectRow(0);
        f.btn_alterar->click();
        f.btn_executar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Não é possível alterar/excluir essa faixa, pois está bloqueado para edição."));
        const qlonglong antes = contar(b, QStringLiteral("faixa"));
        f.btn_deletar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Não é possível alterar/excluir essa faixa, pois está bloqueado para edição."));
        QCOMPARE(contar(b, QStringLiteral("faixa")), antes);
    }

    // A range in use takes its instruments with it: a user who may not delete
    // instruments (any level but Total) is refused before being asked, and nothing goes.
    void faixa_em_uso_alterada_so_por_quem_edita_data()
    {
        // These rows are about changing a range, not deleting it. Level 2 is the lowest access
        // that still passes; levels 3 and 4 are refused with a text that names the level.
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("Visualizar/Editar") << 2 << "Alterado com sucesso";
        QTest::newRow("Visualizar")
            << 3
            << "O seu nível de acesso aos instrumentos (Visualizar) não permite esta operação. A faixa é "
               "usada por instrumentos, que seriam alterados com ela.";
        QTest::newRow("Nenhum")
            << 4
            << "O seu nível de acesso aos instrumentos (Nenhum) não permite esta operação. A "
               "faixa é usada por instrumentos, que seriam alterados com ela.";
    }
    // The instruments on a range change with it: only a user who may edit instruments
    // changes a range in use.
    void faixa_em_uso_alterada_so_por_quem_edita()
    {
        QFETCH(int, nivel);
        QFETCH(QString, aviso);
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        const qlonglong id = nova_faixa(b, QStringLiteral("T1"), tipo, 3);
        // Only a range with an instrument on it depends on the access level; without this row the
        // refusals would not be reached.
        novo_instrumento(b, id, tipo);
        criar_usuario_com_nivel(b, QStringLiteral("beto"), nivel);
        // The third argument is the user whose access level counts. The user must already exist in
        // the database with that level.
        Faixas_tela f(amb, nullptr, QStringLiteral("beto"));
        f.show();
        f.tabela->selectRow(0);
        f.btn_alterar->click();
        f.nome->setText(QStringLiteral("T2"));
        f.btn_executar->click();
        QCOMPARE(ultima(amb).texto, aviso);
        // The message alone would not prove the refusal, so the name is read back: T2 for level 2,
        // still T1 for the others.
        QCOMPARE(valor(b, QStringLiteral("SELECT nome FROM faixa WHERE id = ?"), { id }).toString(),
            nivel == 2 ? QStringLiteral("T2") : QStringLiteral("T1"));
    }

    void faixa_em_uso_so_com_acesso_total()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        const qlonglong id = nova_faixa(b, QStringLiteral("T1"), tipo, 3);
        novo_instrumento(b, id, tipo);
        // Level 2 is enough to change a range in use, as the previous test shows, but not to
        // delete one, because the instruments would go with it.
        criar_usuario_com_nivel(b, QStringLiteral("beto"), 2);
        const qlonglong antes = contar(b, QStringLiteral("instrumento"));
        Faixas_tela f(amb, nullptr, QStringLiteral("beto"));
        f.show();
        f.tabela->selectRow(0);
        // This answer is meant to stay unused. If the window asked for confirmation before
        // checking the access level, it would be consumed and the size check below would fail.
        amb.mensagens.respostas = { Mensagens::Resposta::sim };
        f.btn_deletar->click();
        QCOMPARE(ultima(amb).texto,
            QStringLiteral(
                "O seu nível de acesso aos instrumentos (Visualizar/Editar) não permite esta operação. "
                "A faixa é usada por instrumentos, que seriam excluídos com ela."));
        QCOMPARE(amb.mensagens.respostas.size(), std::size_t(1)); // never asked
        QCOMPARE(contar(b, QStringLiteral("instrumento")), antes);
        QCOMPARE(
            b.select(QStringLiteral("SELECT count(*) FROM faixa WHERE id = ?"), { id }).first()[0].toInt(),
            1);
    }

    void faixas_exclusao_em_cascata()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        const qlonglong id = nova_faixa(b, QStringLiteral("T1"), tipo, 3);
        // Two instruments on the same range show that the cascade takes every one of them, not
        // just the first.
        novo_instrumento(b, id, tipo);
        novo_instrumento(b, id, tipo);
        // Level 1 is full access, the level that may delete a range together with its instruments.
        criar_usuario_com_nivel(b, QStringLiteral("ana"), 1);
        Faixas_tela f(amb, nullptr, QStringLiteral("ana"));
        f.show();
        f.tabela->selectRow(0);
        // The first attempt is declined and must leave both instruments in place. The second finds
        // no queued answer and goes through.
        amb.mensagens.respostas = { Mensagens::Resposta::nao };
        f.btn_deletar->click();
        // For a range in use the question also warns about the instruments, ahead of the text used
        // for an ordinary deletion.
        QCOMPARE(ultima(amb).texto,
            QStringLiteral("Ao excluir essa faixa, também excluirá os instrumentos associados.\n"
                           "Tem certeza que deseja deletar o registro?"));
        QCOMPARE(contar(b, QStringLiteral("instrumento")), 2);
        f.btn_deletar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Deletado com sucesso"));
        QCOMPARE(contar(b, QStringLiteral("instrumento")), 0);
        // The cascade reaches past the instrument table: no row may be left in the tables that
        // depend on it either.
        for (const QString& t :
            { QStringLiteral("ponto"), QStringLiteral("notificacoes"), QStringLiteral("padrao_x_instrumento"),
                QStringLiteral("multicalibracao_x_sensor"), QStringLiteral("multicalibracoes_sensores") })
            QCOMPARE(contar(b, t), 0);
        QCOMPARE(f.modelo->rowCount(), 0);
    }

    void faixas_pesquisa()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        nova_faixa(b, QStringLiteral("Baixa"), tipo, 3, QStringLiteral("0"), QStringLiteral("5"));
        nova_faixa(b, QStringLiteral("Alta"), tipo, 3, QStringLiteral("5"), QStringLiteral("50"));
        Faixas_tela f(amb);
        f.show();
        f.btn_procurar->click();
        QVERIFY(!f.todas->isEnabled());
        QCOMPARE(f.tipo->count(), 2);
        // The minimum works as a lower bound, not as an exact value: Alta starts at 5, which is at
        // least 4.5, while Baixa starts at 0.
        f.minimo->setText(QStringLiteral("4,5"));
        f.btn_executar->click();
        QCOMPARE(coluna(f.modelo, 1), QStringList { QStringLiteral("Alta") });
        QVERIFY(navegando(f));
        // Enter in a choice list runs the search like Enter in an entry.
        f.btn_procurar->click();
        f.tipo->setCurrentText(QStringLiteral("Torquímetro"));
        // Combined with the type, a maximum of 5 keeps Baixa, which ends at 5, and leaves out
        // Alta, which ends at 50.
        f.maximo->setText(QStringLiteral("5"));
        f.activateWindow();
        // Without an active window the type list would not really receive the focus set below, and
        // the Enter key is meant to be tested from there.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.tipo->setFocus();
        QTest::keyClick(f.tipo, Qt::Key_Return);
        QCOMPARE(coluna(f.modelo, 1), QStringList { QStringLiteral("Baixa") });
        QVERIFY(navegando(f));
        f.btn_procurar->click();
        f.nome->setText(QStringLiteral("nada"));
        f.btn_executar->click();
        QCOMPARE(ultima(amb).texto, QStringLiteral("Não há registro com o parâmetro informado"));
        // As in the units window, a search that finds nothing brings back the unfiltered rows of
        // the current view.
        QCOMPARE(f.modelo->rowCount(), 2);

        f.todas->setChecked(true);
        f.btn_procurar->click();
        // The search does not offer every shipped type. The second check asks for an index above 0
        // because the first position is the entry that is not a type.
        QVERIFY(f.tipo->findText(QStringLiteral("Sensor de temperatura")) < 0);
        QVERIFY(f.tipo->findText(QStringLiteral("Indicador de temperatura")) > 0);
    }

    void tipo_criar_com_icone()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const QString png = amb.pasta() + QStringLiteral("grande.png");
        // Wider and taller than an icon may be, so that the scaling shows: 300 x 150 divided by 6
        // gives the 50 x 25 expected below, with the 2:1 shape kept.
        QImage imagem(300, 150, QImage::Format_ARGB32);
        imagem.fill(Qt::darkGreen);
        QVERIFY(imagem.save(png));
        const QString ruim = amb.pasta() + QStringLiteral("ruim.png");
        QFile f(ruim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is no picture, so the failure has to come from
        // reading the image and not from the extension.
        f.write("not a picture");
        // Closing writes the buffered text to disk before the window tries to load the file.
        f.close();

        int atualizou = 0;
        QWidget assistente;
        auto* t = new Tipo_instrumento_tela(
            amb, Modo::cadastrar, [&] { ++atualizou; }, 0, &assistente);
        QPointer<Tipo_instrumento_tela> guarda(t);
        t->show();
        QCOMPARE(t->windowTitle(), QStringLiteral("Tipo de instrumento"));
        QCOMPARE(t->btn_submeter->text(), QStringLiteral("Criar"));
        QCOMPARE(t->previa->text(), QStringLiteral("Sem ícone"));

        // Each press of the icon button takes the next file: first the unreadable one, then the
        // real picture.
        amb.escolhas.arquivos = { ruim, png };
        t->btn_adicionar_icone->click();
        QCOMPARE(amb.escolhas.titulos.last(), QStringLiteral("Selecione a imagem"));
        // The unreadable file produces one error toast and leaves the window usable, so the button
        // can be pressed again.
        QCOMPARE(amb.toasts.toasts.size(), 1);
        QCOMPARE(amb.toasts.toasts[0].tipo, TipoToast::error);
        QCOMPARE(amb.toasts.toasts[0].titulo, QStringLiteral("Erro"));
        QVERIFY(!amb.toasts.toasts[0].mensagem.isEmpty());
        t->btn_adicionar_icone->click();
        // The icon is already scaled when it is chosen, before anything is saved.
        QCOMPARE(tipos::imagem_de_base64(t->icone()).size(), QSize(50, 25));
        QVERIFY(!t->previa->pixmap().isNull());

        t->nome->setText(QStringLiteral("Indicador de temperatura"));
        t->btn_submeter->click();
        QVERIFY(amb.toasts.contem(
            TipoToast::error, QStringLiteral("Erro"), QStringLiteral("Esse tipo de instrumento já existe")));
        // The callback also runs when the name is refused as a duplicate, so the counter follows
        // submissions rather than created types. The window stays open for another name.
        QCOMPARE(atualizou, 1);
        QVERIFY(guarda);

        t->nome->setText(QStringLiteral("Torquímetro"));
        t->btn_submeter->click();
        QCOMPARE(atualizou, 2);
        QVERIFY(amb.toasts.contem(
            TipoToast::success, QStringLiteral("Tipo de instrumento cadastrado com êxito"), QString()));
        descartar_fechadas();
        QVERIFY(!guarda);
        const qlonglong id
            = valor(b, QStringLiteral("SELECT id FROM tipo WHERE descricao = 'Torquímetro'")).toLongLong();
        QVERIFY(id > 8);
        QCOMPARE(valor(b, QStringLiteral("SELECT automacao FROM tipo WHERE id = ?"), { id }).toInt(), 0);
        // Creating a type also adds its row in textos; the two belong together.
        QCOMPARE(contar(b, QStringLiteral("textos WHERE id_tipo = ?"), { id }), 1);
        const QByteArray guardado
            = valor(b, QStringLiteral("SELECT img_base64 FROM tipo WHERE id = ?"), { id }).toByteArray();
        // What was stored is the reduced 50 x 25 icon, not the original 300 x 150 picture.
        QCOMPARE(tipos::imagem_de_base64(guardado).size(), QSize(50, 25));
    }

    void tipo_editar()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        QImage imagem(40, 40, QImage::Format_ARGB32);
        imagem.fill(Qt::red);
        b.insert(QStringLiteral(
                     "INSERT INTO tipo (descricao, img_base64, automacao) VALUES ('Torquímetro', ?, 0)"),
            { tipos::icone_base64(imagem) });
        const qlonglong id = b.codigo_inserido;
        int atualizou = 0;
        auto* t = new Tipo_instrumento_tela(
            amb, Modo::editar, [&] { ++atualizou; }, id);
        // Tells whether the record was found. It matters for an id that does not exist, tried at
        // the end of this test.
        QVERIFY(t->carregou());
        QCOMPARE(t->btn_submeter->text(), QStringLiteral("Salvar alterações"));
        QCOMPARE(t->nome->text(), QStringLiteral("Torquímetro"));
        QVERIFY(!t->previa->pixmap().isNull());
        // Removing the icon changes only the preview at first; the column is emptied when the form
        // is submitted, as the last query shows.
        t->btn_remover_icone->click();
        QCOMPARE(t->previa->text(), QStringLiteral("Sem ícone"));
        t->nome->setText(QStringLiteral("Torquímetro digital"));
        t->btn_submeter->click();
        QCOMPARE(atualizou, 1);
        QVERIFY(amb.toasts.contem(
            TipoToast::success, QStringLiteral("Tipo de instrumento atualizado com êxito"), QString()));
        QCOMPARE(valor(b, QStringLiteral("SELECT descricao FROM tipo WHERE id = ?"), { id }).toString(),
            QStringLiteral("Torquímetro digital"));
        QCOMPARE(valor(b, QStringLiteral("SELECT img_base64 FROM tipo WHERE id = ?"), { id }).toString(),
            QString());
        descartar_fechadas();

        QWidget assistente;
        // No type has id 999, so the opener must report the error and leave no window behind under
        // its parent.
        abrir_tipo_instrumento(amb, Modo::editar, {}, 999, &assistente);
        QVERIFY(!assistente.findChild<Tipo_instrumento_tela*>());
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"), QString()));
    }

    void dialogo_de_faixa()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        int atualizou = 0;
        QWidget instrumento;
        // The dialog gets its units as names, plus the one to preselect and the id of the type
        // that the new range will belong to.
        auto* d = new Faixa_tela_cadastrar(
            amb, { QStringLiteral("°C"), QStringLiteral("bar") }, QStringLiteral("bar"), tipo,
            [&] { ++atualizou; }, &instrumento);
        QPointer<Faixa_tela_cadastrar> guarda(d);
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Cadastrar faixa"));
        QCOMPARE(d->unidade->currentText(), QStringLiteral("bar"));
        d->minimo->setText(QStringLiteral("x"));
        d->maximo->setText(QStringLiteral("2"));
        d->btn_salvar->click();
        // One message covers both fields: here only the minimum is wrong, yet the text speaks of
        // minimum and maximum.
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("Informe apenas números e um separador decimal nos valores de mínimo "
                           "e máximo")));
        // "2,0" equals the maximum "2" as a number, so the minimum is not smaller and the save is
        // refused. The field is nevertheless rewritten with a point, as "2.0".
        d->minimo->setText(QStringLiteral("2,0"));
        d->btn_salvar->click();
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("O valor mínimo deve ser menor que o valor máximo")));
        QCOMPARE(d->minimo->text(), QStringLiteral("2.0"));
        d->minimo->setText(QStringLiteral("0,5"));
        d->nome->setText(QStringLiteral("Até 2 bar"));
        d->btn_salvar->click();
        // Two refused saves came before this one, so a count of 1 shows that the dialog calls back
        // only on success, unlike the instrument-type window.
        QCOMPARE(atualizou, 1);
        QCOMPARE(amb.toasts.toasts.last().tipo, TipoToast::success);
        QCOMPARE(amb.toasts.toasts.last().titulo, QStringLiteral("Faixa cadastrada com êxito"));
        descartar_fechadas();
        QVERIFY(!guarda);
        const Linhas l = b.select(QStringLiteral("SELECT id_tipo, id_unidade, minimo, maximo FROM faixa "
                                                 "WHERE nome = 'Até 2 bar'"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][0].toLongLong(), tipo);
        // The unit chosen by name is stored by id, and "bar" is unit 3.
        QCOMPARE(l[0][1].toInt(), 3);
        QCOMPARE(l[0][2].toString(), QStringLiteral("0.5"));
        QCOMPARE(l[0][3].toString(), QStringLiteral("2"));

        // A range name must be unique within its instrument type; the bounds differ here, so only
        // the name and type can cause the refusal.
        Faixa_tela_cadastrar repetida(amb, { QStringLiteral("bar") }, QStringLiteral("bar"), tipo, {});
        repetida.minimo->setText(QStringLiteral("0"));
        repetida.maximo->setText(QStringLiteral("1"));
        repetida.nome->setText(QStringLiteral("Até 2 bar"));
        repetida.btn_salvar->click();
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("Esse nome de faixa já existe para esse tipo de instrumento")));

        // This name is in the list given to the dialog but not in the database, so looking up its
        // id fails on saving.
        auto* sem_unidade
            = new Faixa_tela_cadastrar(amb, { QStringLiteral("nenhuma") }, {}, tipo, {}, &instrumento);
        QPointer<Faixa_tela_cadastrar> g2(sem_unidade);
        sem_unidade->show();
        sem_unidade->minimo->setText(QStringLiteral("0"));
        sem_unidade->maximo->setText(QStringLiteral("1"));
        sem_unidade->nome->setText(QStringLiteral("X"));
        sem_unidade->btn_salvar->click();
        QVERIFY(amb.toasts.contem(
            TipoToast::error, QStringLiteral("Erro"), QStringLiteral("Unidade não localizada")));
        descartar_fechadas();
        // An unknown unit closes the dialog after the error, whereas the earlier refusals left it
        // open for correction.
        QVERIFY(!g2);
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// the class, since its Q_OBJECT code is generated from this source file.
QTEST_MAIN(TestRegistroJanelas)
#include "test_registro_janelas.moc"
