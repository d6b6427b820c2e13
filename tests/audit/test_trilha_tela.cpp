// The "Trilha de auditoria" window: who may open it, a record's history with its
// values side by side, hostile text shown as text, pages read as the list scrolls,
// the export and the verification naming the first broken row.
#include "audit/trilha_modelo.h"
#include "audit/trilha_tela.h"
#include "banco_auditado.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <sqlite3.h>

using namespace termovix;
using namespace termovix::teste;

namespace {

// A new audited database for one test, with ana at access level 1 and bruno at level 2. These two
// usuario rows and two acesso rows enter the trail as well, next to its opening row, so a test
// starts with five trail rows and its own first write becomes row 6. The counts of 254 and 6
// further down depend on this.
class Cenario : public BancoAuditado {
public:
    Cenario()
    {
        executar(QStringLiteral(
            "INSERT INTO usuario (id, id_situacao, nome) VALUES (1, 1, 'ana'), (2, 1, 'bruno')"));
        executar(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (1, 1), (2, 2)"));
        // Comes after the setup inserts and again in every scenario, because a test may leave
        // bruno as the current user and the setting does not belong to this object.
        trilha::definir_usuario(QStringLiteral("ana"));
    }
    // The windows are opened without a parent, so nothing else deletes them. This body runs before
    // the base class is destroyed, so they go while amb, which they were opened with, still
    // exists.
    ~Cenario()
    {
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Trilha_tela*>(w))
                telas << w;
        // Deleting one window may take another with it. A QPointer to a window already gone reads
        // as null, and deleting null does nothing.
        qDeleteAll(telas);
    }
    Trilha_tela* abrir(const QString& usuario, const trilha::FiltroTrilha& f = {})
    {
        return abrir_trilha_auditoria(amb, nullptr, usuario, f);
    }
};

// Narrows the trail to the history of one instrument. Rows of its points match too, as the history
// test shows with a ponto row.
trilha::FiltroTrilha do_instrumento(const QString& id)
{
    trilha::FiltroTrilha f;
    f.registro_tabela = QStringLiteral("instrumento");
    f.registro_id = id;
    return f;
}

// A cell without an item reads as empty text, so a comparison with "" passes both for a missing
// item and for an item with no text.
QString celula(QTableWidget* t, int linha, int coluna)
{
    return t->item(linha, coluna) ? t->item(linha, coluna)->text() : QString();
}

// What a cell's tooltip shows: Qt renders a tooltip that looks like markup as markup
// and any other one as it stands.
QString dica_mostrada(QTableWidget* t, int linha, int coluna)
{
    // The cell must have an item here: unlike celula, this has no fallback for a missing one.
    const QString dica = t->item(linha, coluna)->toolTip();
    if (!Qt::mightBeRichText(dica))
        return dica;
    // Going through the HTML parser shows whether the value was escaped: "&lt;b&gt;" comes back as
    // "<b>", while a bare <b> tag would vanish from the plain text and fail the comparison.
    QTextDocument documento;
    documento.setHtml(dica);
    return documento.toPlainText();
}

} // namespace

class TestTrilhaTela : public QObject {
    Q_OBJECT

private slots:
    void only_level_one_users_open_it_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("abre");
        QTest::newRow("Total") << "ana" << true;
        QTest::newRow("Visualizar/Editar") << "bruno" << false;
        // A user may exist without an acesso row, and that has to count as no access.
        QTest::newRow("sem linha de acesso") << "carla" << false;
    }

    void only_level_one_users_open_it()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, abre);
        Cenario c;
        c.executar(QStringLiteral("INSERT INTO usuario (id, id_situacao, nome) VALUES (3, 1, 'carla')"));
        Trilha_tela* tela = c.abrir(usuario);
        QCOMPARE(tela != nullptr, abre);
        // The whole list is compared, so an allowed user must see no message and a refused one
        // exactly one.
        QCOMPARE(c.amb.mensagens.textos(), abre ? QStringList() : QStringList { texto_trilha_restrita });
    }

    void a_record_history_shows_before_and_after_side_by_side()
    {
        Cenario c;
        c.executar(QStringLiteral(
            "INSERT INTO instrumento (id, identificacao, fabricante) VALUES (1, 'TT-1', 'A')"));
        c.executar(QStringLiteral("INSERT INTO ponto (valor, id_instrumento) VALUES ('10.0', 1)"));
        // Another instrument's row, there to be filtered out: without the filter the list would
        // have more than three rows.
        c.executar(QStringLiteral("INSERT INTO instrumento (id, identificacao) VALUES (2, 'OUTRO')"));
        trilha::definir_usuario(QStringLiteral("bruno"));
        c.executar(
            QStringLiteral("UPDATE instrumento SET identificacao = 'TT-1B', fabricante = NULL WHERE id = 1"));
        Trilha_tela* tela = c.abrir(QStringLiteral("ana"), do_instrumento(QStringLiteral("1")));
        QVERIFY(tela);
        // The insertion of the instrument, the insertion of its point and the update. The OUTRO
        // row and the setup rows are left out.
        QCOMPARE(tela->modelo()->rowCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tela->modelo()->linha(i).registro_id, QStringLiteral("1"));
        // Newest first and selected: the change by bruno.
        QCOMPARE(tela->modelo()->data(tela->modelo()->index(0, 2), Qt::DisplayRole).toString(),
            QStringLiteral("bruno"));
        QCOMPARE(
            tela->modelo()->data(tela->modelo()->index(0, 6), Qt::DisplayRole).toString(), trilha::alteracao);
        QTableWidget* d = tela->diferencas();
        // Only the fields that changed are listed for an update: identificacao and fabricante, but
        // not id, which kept its value. A field set to NULL shows an empty cell on the right.
        QCOMPARE(d->rowCount(), 2);
        QCOMPARE(QStringList({ celula(d, 0, 0), celula(d, 0, 1), celula(d, 0, 2) }),
            QStringList({ "identificacao", "TT-1", "TT-1B" }));
        QCOMPARE(QStringList({ celula(d, 1, 0), celula(d, 1, 1), celula(d, 1, 2) }),
            QStringList({ "fabricante", "A", "" }));
        // The point belongs to the instrument.
        tela->tabela()->selectRow(1);
        QCOMPARE(tela->modelo()->linha(1).tabela, QStringLiteral("ponto"));
        // For an insertion, row 1 is the second field written, valor here, and column 2 holds its
        // new value.
        QCOMPARE(celula(d, 1, 2), QStringLiteral("10.0"));
    }

    void the_history_button_opens_the_record_filtered()
    {
        Cenario c;
        c.executar(QStringLiteral("INSERT INTO instrumento (id, identificacao) VALUES (1, 'TT-1')"));
        c.executar(QStringLiteral("INSERT INTO instrumento (id, identificacao) VALUES (2, 'TT-2')"));
        QWidget detalhes;
        QPushButton* botao = botao_historico_alteracoes(c.amb, &detalhes, QStringLiteral("instrumento"), 2);
        QCOMPARE(botao->text(), QStringLiteral("Histórico de alterações"));
        QVERIFY(botao->isEnabled());
        botao->click();
        Trilha_tela* tela = nullptr;
        // The click hands back no pointer, so the window is looked up among the application's
        // top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Trilha_tela*>(w))
                tela = t;
        QVERIFY(tela);
        QCOMPARE(tela->modelo()->rowCount(), 1);
        QCOMPARE(tela->modelo()->linha(0).chave, QStringLiteral("2"));
        delete tela;

        trilha::definir_usuario(QStringLiteral("bruno"));
        // No user is passed to the button, so it follows the current trail user: bruno, at level
        // 2, gets it disabled.
        QVERIFY(!botao_historico_alteracoes(c.amb, &detalhes, QStringLiteral("instrumento"), 2)->isEnabled());
    }

    void hostile_text_is_shown_as_text()
    {
        Cenario c;
        const QString hostil
            = QStringLiteral("<img src=x onerror=alert(1)><b>") + QChar(0) + QStringLiteral("fim");
        c.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (4, ?)"), { hostil });
        Trilha_tela* tela = c.abrir(QStringLiteral("ana"));
        QVERIFY(tela);
        QString mostrado = hostil;
        // The NUL is expected as U+2400, the visible symbol for it, so that the text after it
        // ("fim") is still shown and the reader can see that something stood there.
        mostrado.replace(QChar(0), QChar(0x2400));
        QCOMPARE(celula(tela->diferencas(), 1, 2), mostrado);
        QCOMPARE(dica_mostrada(tela->diferencas(), 1, 2), mostrado);
    }

    // An ampersand or a quote alone does not look like markup to Qt: an escaped
    // tooltip would show its entities ("A&amp;B").
    void a_tooltip_shows_the_value_as_typed()
    {
        Cenario c;
        const QString nome = QStringLiteral("A&B \"q\"");
        c.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (4, ?)"), { nome });
        Trilha_tela* tela = c.abrir(QStringLiteral("ana"));
        QVERIFY(tela);
        QCOMPARE(celula(tela->diferencas(), 1, 2), nome);
        QCOMPARE(dica_mostrada(tela->diferencas(), 1, 2), nome);
    }

    void pages_are_read_as_the_list_scrolls()
    {
        Cenario c;
        {
            // A connection of its own, closed at the end of the block, before the window reads the
            // trail. One transaction around the 249 inserts avoids a commit for each.
            sqlite::Conexao conexao(c.amb.ambiente().instalacao.nome_banco());
            conexao.executar(QStringLiteral("BEGIN"));
            for (int i = 0; i < 249; ++i)
                conexao.executar(
                    QStringLiteral("INSERT INTO cliente (nome) VALUES (?)"), { QString::number(i) });
            conexao.executar(QStringLiteral("COMMIT"));
        }
        Trilha_tela* tela = c.abrir(QStringLiteral("ana"));
        trilha::TrilhaModelo* m = tela->modelo();
        // Opening the window loads a single page. The loop below then asks for the rest as a view
        // does when it is scrolled to the end.
        QCOMPARE(m->rowCount(), trilha::TrilhaModelo::tamanho_pagina);
        QList<qint64> ids;
        while (m->canFetchMore({}))
            m->fetchMore({});
        for (int i = 0; i < m->rowCount(); ++i)
            ids << m->linha(i).id;
        // 249 customers, the users and access rows of the scenario, the opening row.
        QCOMPARE(ids.size(), 254);
        QCOMPARE(ids.first(), qint64(254));
        QCOMPARE(ids.last(), qint64(1));
        // Together with the size, first and last id, this shows that no row is read twice where
        // one page ends and the next begins.
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
    }

    void export_writes_the_filtered_rows()
    {
        Cenario c;
        // The semicolon is also the separator of the exported file, so this value only survives if
        // its field is quoted.
        c.executar(QStringLiteral("INSERT INTO instrumento (id, identificacao) VALUES (1, 'TT;1')"));
        c.executar(QStringLiteral("INSERT INTO instrumento (id, identificacao) VALUES (2, 'TT-2')"));
        Trilha_tela* tela = c.abrir(QStringLiteral("ana"), do_instrumento(QStringLiteral("1")));
        const QString arquivo = c.amb.pasta() + QStringLiteral("trilha.csv");
        // The answer for the file dialog has to be queued before the click that asks for it.
        c.amb.escolhas.arquivos.push_back(arquivo);
        tela->findChild<QPushButton*>(QStringLiteral("exportar_csv"))->click();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Skips three bytes, the length of a UTF-8 byte order mark, before splitting into lines.
        const QStringList linhas
            = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The heading and the one row of instrument 1; TT-2 is outside the filter and must not be
        // exported.
        QCOMPARE(linhas.size(), 2);
        QVERIFY(linhas[1].contains(QStringLiteral(";ana;")));
        // The field is the JSON {"id":1,"identificacao":"TT;1"} under CSV quoting: the whole is
        // enclosed in quotes and each quote inside is doubled.
        QVERIFY(linhas[1].contains(QStringLiteral("\"{\"\"id\"\":1,\"\"identificacao\"\":\"\"TT;1\"\"}\"")));
        QVERIFY(c.amb.toasts.contem(TipoToast::success, QStringLiteral("Arquivo exportado"), arquivo));
    }

    void verification_names_the_first_broken_row_data()
    {
        QTest::addColumn<QString>("adulteracao");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        // Six rows: the opening one, two users, two access rows and the customer inserted by the
        // test.
        QTest::newRow("íntegra") << QString() << "info"
                                 << "está íntegra: 6 registro(s)";
        // The trigger has to be dropped before the UPDATE can go through. Row 6 is the customer's
        // insertion, so the rows before it still verify and it is the first one named.
        QTest::newRow("editada com o sqlite3") << "DROP TRIGGER trilha_auditoria_sem_alteracao; UPDATE "
                                                  "trilha_auditoria SET usuario = 'x' WHERE id = 6"
                                               << "erro"
                                               << "Primeiro registro violado: 6.";
    }

    void verification_names_the_first_broken_row()
    {
        QFETCH(QString, adulteracao);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        Cenario c;
        c.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (4, 'A')"));
        if (!adulteracao.isEmpty()) {
            // Uses the SQLite library directly, without the program's own connection class, as an
            // outside tool would, and closes the file before the window opens.
            sqlite3* db = nullptr;
            sqlite3_open(c.amb.ambiente().instalacao.nome_banco().toUtf8().constData(), &db);
            QCOMPARE(
                sqlite3_exec(db, adulteracao.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        Trilha_tela* tela = abrir_trilha_auditoria(c.amb, nullptr, QStringLiteral("ana"), {}, true);
        QVERIFY(tela);
        // The verification starts with the window, through the last argument, and its result
        // arrives later. QTRY_VERIFY keeps events running until the box appears or the wait times
        // out.
        QTRY_VERIFY(!c.amb.mensagens.caixas.isEmpty());
        QCOMPARE(c.amb.mensagens.caixas.last().tipo, caixa);
        QCOMPARE(c.amb.mensagens.caixas.last().titulo, QStringLiteral("Verificar trilha de auditoria"));
        QVERIFY2(c.amb.mensagens.caixas.last().texto.contains(texto),
            qPrintable(c.amb.mensagens.caixas.last().texto));
    }
};

QTEST_MAIN(TestTrilhaTela)
#include "test_trilha_tela.moc"
