// Every statement the program runs while its windows open, search, view records,
// list notifications and histories, delete and read the audit trail, recorded as
// SQLite prepares it, over a register of a few thousand rows; then the plan of each. A full scan of a table
// that grows with the laboratory fails, unless the statement's job is to read the
// whole table (the list of a register, the due dates of every instrument).
#include "ambiente_de_teste.h"
#include "app/janelas.h"
#include "audit/trilha_consultas.h"
#include "instruments/lista_exclusao.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"
#include "notifications/notificacoes_banco.h"
#include "records/historico_consultas.h"
#include "records/rastreabilidade_reversa.h"
#include "shell/principal_notificacoes.h"
#include "store/revisoes.h"
#include "store/trilha_funcoes.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>
#include <sqlite3.h>

using namespace termovix;

namespace {

// The statements prepared on every connection of the process, by their text, with
// the first values they were bound to.
QMap<QString, QString>& gravados()
{
    // Built on the first call and kept until the process ends. ao_perfil is registered with a null
    // context pointer, so this map is how the callback and the test share what was recorded.
    static QMap<QString, QString> g;
    return g;
}

// SQLite calls this with a PROFILE event when a statement finishes, and p is then the
// sqlite3_stmt. A statement that is prepared but never run leaves no entry.
int ao_perfil(unsigned, void*, void* p, void*)
{
    auto* st = static_cast<sqlite3_stmt*>(p);
    // Whitespace runs collapse to single spaces, so one statement laid out in two ways gives one
    // key. The searches for " WHERE " and for the fragments of leituras_inteiras, and the final
    // lookup by simplified text, depend on this form.
    const QString sql = QString::fromUtf8(sqlite3_sql(st)).simplified();
    if (!gravados().contains(sql)) {
        // The expanded text carries the bound values as literals, so it can be explained later
        // with nothing to bind. SQLite returns null when memory runs out or the text passes the
        // length limit; the text with its placeholders is stored then. The buffer belongs to the
        // caller and goes back through sqlite3_free, which accepts null.
        char* expandido = sqlite3_expanded_sql(st);
        gravados().insert(sql, QString::fromUtf8(expandido ? expandido : sqlite3_sql(st)));
        sqlite3_free(expandido);
    }
    return 0;
}

// Has the signature of an SQLite extension entry point and runs once for each connection as it
// opens. Any result other than SQLITE_OK would make that open fail.
int ao_abrir(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &ao_perfil, nullptr);
    return SQLITE_OK;
}

// Tables of fixed contents (lookups shipped with the program, the single preferences
// row) or of a handful of rows (users): a scan of them costs nothing.
const QSet<QString> tabelas_fixas { "tipo", "faixa", "unidade", "status", "situacao", "modelo", "conector",
    "codigo_a", "tipo_data", "tipo_pessoa", "in_out", "textos", "preferencias_certificado", "tema", "usuario",
    "acesso", "lembrar_me", "faixa_pad_cal_sg", "ponto_pad_cal_sg", "sqlite_master", "sqlite_schema",
    "sqlite_sequence", "pragma_table_info", "emissao_pendente" };

// Statements that read every row of their table by design, with the reason.
struct Inteira {
    // Matched case-sensitively against the simplified statement, so it must be written with single
    // spaces and exactly as the program spells it.
    const char* trecho;
    const char* porque;
};
// A match exempts the whole statement, including scans of the other tables it joins, so each
// fragment should be long enough to fit one statement only. Rewording the query in the program
// breaks the match and brings its scan back as a failure.
const Inteira leituras_inteiras[] = {
    { "FROM instrumento WHERE (substr(proxima_calibracao", "the due dates of every instrument" },
    { "FROM rastreabilidade r JOIN padrao_instrumentos p ON p.id = r.id_pad WHERE r.validade <> ''",
        "the validity of every traceability record" },
    { "FROM padrao_instrumentos p JOIN modelo m ON m.id = p.id_modelo JOIN status st",
        "the standards list: every standard with its earliest validity" },
};

// Returns the reason a full read is accepted, or an empty string when the statement must use an
// index. The caller tests only for emptiness. "SELECT nome FROM cliente ORDER BY nome" is exempt
// for lack of a condition; with "WHERE id_situacao = 1" added it would have to match a fragment. A
// WHERE inside a subquery counts as a condition too.
QString por_inteiro(const QString& sql)
{
    // A list of a whole register: no condition at all.
    if (!sql.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive))
        return QStringLiteral("the list of a register");
    for (const Inteira& i : leituras_inteiras)
        if (sql.contains(QLatin1String(i.trecho)))
            return QString::fromLatin1(i.porque);
    return {};
}

// Alias or name as the plan names it -> the table.
QMap<QString, QString> tabelas_do_comando(const QString& sql)
{
    QMap<QString, QString> r;
    // The second group takes an alias, with or without AS. The negative lookahead keeps the
    // keyword after an unaliased table from being taken for one: in "FROM instrumento WHERE" the
    // alias stays empty, while "FROM padrao_instrumentos p JOIN modelo m ON" yields p and m.
    static const QRegularExpression de(
        QStringLiteral(
            R"(\b(?:FROM|JOIN)\s+("?\w+"?)(?:\s+(?:AS\s+)?(?!ON\b|WHERE\b|JOIN\b|LEFT\b|INNER\b|ORDER\b|GROUP\b|LIMIT\b|USING\b|CROSS\b)(\w+))?)"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = de.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        QString tabela = m.captured(1);
        // The plan prints names without quotes, so they are removed before the name becomes a key.
        tabela.remove(QLatin1Char('"'));
        // The table is also entered under its own name, for statements that give it no alias. If
        // two subqueries reuse one alias, the later one wins.
        r.insert(tabela, tabela);
        if (!m.captured(2).isEmpty())
            r.insert(m.captured(2), tabela);
    }
    return r;
}

// Fills the register parents first, since later rows refer to earlier ones by id, and returns the
// new user's id through the pointer. Several ids are literals that count on empty tables: clients
// 1 to 50, standards 1 to 3, and instruments numbered from 1.
void povoar(Connector& b, qlonglong* usuario)
{
    // The loops below make over thirty thousand inserts; one transaction spares a commit for each.
    b.transacao([&](Transacao& t) {
        t.executar(
            QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                           "VALUES (1, 'ana', 'x', '1', 'Ana', '')"));
        *usuario = t.ultimo_id();
        t.executar(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"), { *usuario });
        for (int c = 1; c <= 50; ++c)
            t.executar(QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES (?, 1)"),
                { QStringLiteral("Cliente %1").arg(c) });
        // The order of these three rows fixes their ids: KES-1 is 1, FORNO-1 is 2 and TP-REF is 3.
        // The traceability rows, the instrument links and the multicalibrations below use those
        // numbers.
        t.executar(QStringLiteral(
            "INSERT INTO padrao_instrumentos (identificacao, fabricante, n_serie, id_modelo, id_situacao, "
            "id_status, mod_for, ver_for, proxima_notificacao) VALUES "
            "('KES-1', 'Q', 'K1', 1, 1, 3, '', '', '01/01/2025'), ('FORNO-1', 'Q', 'F1', 4, 1, 3, 'BT', "
            "'Oderan', ''), "
            "('TP-REF', 'Q', 'T1', 5, 1, 3, '', '', '')"));
        t.executar(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, "
                                  "ultima_calibracao, validade, num_cert, rastr) "
                                  "VALUES (1, 'KESTRO', 'KES-1', '01/01/2024', '01/01/2025', 'C1', 'RBC'), "
                                  "(2, 'BT', 'FORNO-1', '01/01/2024', '01/06/2026', 'C2', 'RBC'), "
                                  "(3, 'TP', 'TP-REF', '01/01/2024', '01/01/2026', 'C3', 'RBC')"));
        // Read in parallel with faixas through k, so both arrays need the same eight entries. For
        // i = 13, k is 5, which gives type 6 with range 301.
        const int tipos[] = { 1, 2, 3, 4, 5, 6, 7, 8 };
        const int faixas[] = { 401, 1, 101, 201, 501, 301, 321, 601 };
        for (int i = 0; i < 4000; ++i) {
            const int k = i % 8;
            // TAG-i receives id i + 1. Every third instrument has its next calibration in 2025 and
            // the others in 2026, so the due dates are mixed.
            t.executar(
                QStringLiteral(
                    "INSERT INTO instrumento (identificacao, fabricante, n_serie, localizacao, "
                    "ultima_calibracao, "
                    "proxima_calibracao, proxima_notificacao, qtd_periodicidade, tipo_data_periodicidade, "
                    "qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_cliente, id_faixa, "
                    "id_situacao, "
                    "data_cadastro, parametro1, parametro2, quatro_ma, vinte_ma, tipo_sensor, "
                    "resolucao_sensor, "
                    "probe_auxiliar) VALUES (?, 'F', ?, 'Sala', '01/03/2024', ?, '01/02/2025', 1, 4, 1, 3, "
                    "3, ?, "
                    "?, ?, 1, '01/01/2024', '3 fios', 'mA Passivo', '0.0', '100.0', 'Termopar tipo K', "
                    "'0.1', '0')"),
                { QStringLiteral("TAG-%1").arg(i), QStringLiteral("SN%1").arg(i),
                    i % 3 ? QStringLiteral("01/03/2026") : QStringLiteral("01/03/2025"), tipos[k], 1 + i % 50,
                    faixas[k] });
            // Read before the child rows go in, because each later insert replaces the last id.
            const qlonglong id = t.ultimo_id();
            for (int p = 0; p < 3; ++p)
                t.executar(QStringLiteral(
                               "INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa, "
                               "corrente) VALUES (?, '0.5', '0.1', ?, ?, '4')"),
                    { QString::number(p * 50), id, faixas[k] });
            t.executar(
                QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                               "VALUES (1, ?, 'CALIBRADOR')"),
                { id });
            if (i % 10 == 0)
                t.executar(
                    QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, ?)"),
                    { id, *usuario });
            // The certificate takes its instrument's id, so its point and standard rows can name
            // it without another lookup.
            const qlonglong cert = id;
            t.executar(
                QStringLiteral(
                    "INSERT INTO certificado_emitido (id, numero, id_instrumento, emitido_em, usuario, "
                    "unidade, arquivo, sha256, tipo_calibracao, nominais) VALUES (?, ?, ?, "
                    "'2024-03-01T10:00:00', 'ana', '°C', '/x.pdf', 'ab', 1, '0,0')"),
                { cert, QStringLiteral("N-%1").arg(cert), id });
            t.executar(QStringLiteral(
                           "INSERT INTO certificado_ponto (id_certificado, ordem, nominal, referencia, "
                           "leitura, erro, incerteza, corrente, casas) VALUES (?, 0, 0, 0, 0.1, 0.1, 0.2, "
                           "NULL, 1)"),
                { cert });
            t.executar(QStringLiteral(
                           "INSERT INTO certificado_padrao (id_certificado, ordem, id_padrao, emitido_em, "
                           "codigo_parte, identificacao, rastreabilidade, num_cert, validade) VALUES (?, 0, "
                           "1, '2024-03-01T10:00:00', 'KESTRO', 'KES-1', 'RBC', 'C1', '01/01/2025')"),
                { cert });
        }
        for (int m = 1; m <= 20; ++m) {
            t.executar(
                QStringLiteral("INSERT INTO multicalibracoes (nome, unidade, tempo, estabilizacao, "
                               "sensor_padrao, forno_padrao, lado_forno, modelo_forno, calibrador_padrao) "
                               "VALUES (?, '°C', '10', '0.1', 3, 2, '', 'BT', 1)"),
                { QStringLiteral("Multi %1").arg(m) });
            const qlonglong id = t.ultimo_id();
            t.executar(
                QStringLiteral("INSERT INTO multicalibracoes_pontos (id_multicalibracoes, ordem, ponto) "
                               "VALUES (?, 0, '100')"),
                { id });
            // Instrument 6 + 8m was inserted with i = 5 + 8m, so k is 5 and its type is 6. The
            // twenty sensors run from 14 to 166, well inside the 4000 instruments.
            const qlonglong sensor = 6 + 8 * m; // a type-6 instrument
            t.executar(
                QStringLiteral("INSERT INTO multicalibracoes_sensores (multicalibracoes_id, sensor_id, "
                               "junta_fria, canal) VALUES (?, ?, '', 1)"),
                { id, sensor });
            t.executar(
                QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (?, ?)"),
                { id, sensor });
        }
        return true;
    });
}

} // namespace

class TestPlanosConsultas : public QObject {
    Q_OBJECT
private slots:
    void nenhuma_varredura_de_tabela_que_cresce();
};

// Seeds the register, turns on recording, drives the windows and the query functions, then turns
// recording off and explains what was gathered. The order matters: seeding must stay out of the
// record, and explaining must not add to it.
void TestPlanosConsultas::nenhuma_varredura_de_tabela_que_cresce()
{
    teste::AmbienteDeTeste t;
    revisoes::atualizar(t.ambiente().instalacao.nome_banco(), [](const QString& m) { QFAIL(qPrintable(m)); });
    Connector b = t.banco();
    qlonglong usuario = 0;
    povoar(b, &usuario);
    // Uses the name and id just inserted, so queries by user find the access row and the
    // notifications seeded for ana.
    const Sessao sessao { QStringLiteral("ana"), usuario };

    // SQLite applies an auto extension only to connections opened after this call. The cast is
    // what the API asks for: it takes a function without arguments but calls it with the real
    // entry point signature.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&ao_abrir));
    CatalogoJanelas catalogo;
    registrar_janelas(catalogo);
    QMainWindow principal;
    // Shown before the first snapshot of top-level widgets, so it counts as already open and
    // fechar_novas leaves it alone.
    principal.show();
    // Closes the visible windows that the snapshot does not contain. A window that deletes itself
    // on close only posts a deferred delete, and no event loop runs here to deliver it, so those
    // events are sent by hand.
    const auto fechar_novas = [](const QWidgetList& antes) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const QString& chave : { entrada::notificacoes, entrada::multical_ver_todas, entrada::clientes_ver,
             entrada::padroes_ver, entrada::usuarios_ver, entrada::unidades, entrada::faixas,
             entrada::certificado_numero, entrada::instrumentos_ver }) {
        if (!catalogo.tem(chave))
            continue;
        const QWidgetList antes = QApplication::topLevelWidgets();
        catalogo.abrir(chave, t, sessao, &principal);
        t.tempo.avancar(2000);
        // Each list's rows: selecting one and viewing it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (antes.contains(w) || !w->isVisible())
                continue;
            for (QTableView* tabela : w->findChildren<QTableView*>()) {
                // The cap keeps the walk from opening thousands of records one by one.
                const int linhas = std::min(tabela->model()->rowCount(), 9);
                for (int linha = 0; linha < linhas; ++linha) {
                    tabela->selectRow(linha);
                    // Taken after the list is open and before the double click, so only the
                    // windows that the click opens are closed and the list survives for its next
                    // row.
                    const QWidgetList abertas = QApplication::topLevelWidgets();
                    // Emitting the signal directly runs the connected slots without depending on
                    // cell positions or mouse events.
                    emit tabela->doubleClicked(tabela->model()->index(linha, 1));
                    t.tempo.avancar(2000);
                    fechar_novas(abertas);
                }
            }
        }
        fechar_novas(antes);
    }
    // What the windows do on a click that the walk does not make.
    lista::Filtro filtro;
    filtro.identificacao = QStringLiteral("TAG-12");
    filtro.n_serie = QStringLiteral("SN1");
    lista::pesquisar(b, filtro, t.relogio.hoje());
    // Cleared so that the search by code runs without the identification and serial number of the
    // first search.
    filtro = {};
    filtro.codigo = QStringLiteral("17");
    lista::pesquisar(b, filtro, t.relogio.hoje());
    lista_notificacoes(b, sessao, t.relogio.hoje());
    historico::certificados_do_instrumento(b, 9);
    historico::deriva_do_instrumento(b, 9);
    // The seeded certificates are all dated 2024-03-01 and linked to standard 1, so this period
    // covers them.
    historico::certificados_com_padrao(b, 1, QDate(2024, 1, 1), QDate(2024, 12, 31));
    historico::inicio_padrao(b, 1, t.relogio.hoje());
    notificacoes::dispensar(b, usuario, { ItemNotificacao { QStringLiteral("3"), {}, {}, false } });
    // Instrument 14 is the sensor of "Multi 1" and also has points, a certificate and a link to a
    // standard, so it is deleted with related rows in place.
    lista::excluir_instrumento(b, 14);
    // The trail window's filters, each alone, on its first page and on the next.
    const auto com = [](auto preparar) {
        trilha::FiltroTrilha f;
        preparar(f);
        return f;
    };
    for (const trilha::FiltroTrilha& f : { com([](auto& f) { f.usuario = QStringLiteral("ana"); }),
             com([](auto& f) { f.usuario = QString(); }),
             com([](auto& f) { f.tabela = QStringLiteral("ponto"); }),
             com([](auto& f) { f.acao = trilha::exclusao; }), com([](auto& f) {
                 f.registro_tabela = QStringLiteral("instrumento");
                 f.registro_id = QStringLiteral("9");
             }),
             com([&t](auto& f) {
                 f.de = t.relogio.hoje().addDays(-30);
                 f.ate = t.relogio.hoje();
             }) }) {
        const QList<trilha::LinhaTrilha> primeira = trilha::pagina(b, f, std::nullopt, 2);
        // The marker for the next page is the moment and id of the last row of this one. An empty
        // page has no such row, so the second call is skipped.
        if (!primeira.isEmpty())
            trilha::pagina(b, f, trilha::Marcador { primeira.last().momento, primeira.last().id }, 2);
    }
    // Must come before conexao opens. Otherwise its EXPLAIN statements would be traced too and
    // inserted into gravados() while the loop below walks it.
    sqlite3_reset_auto_extension();

    QStringList varreduras;
    sqlite::Conexao conexao(t.ambiente().instalacao.nome_banco());
    // Holds the real table names, so that plan lines about subqueries or constant rows, such as
    // "SCAN CONSTANT ROW", are dropped when they are looked up here.
    QSet<QString> existentes;
    for (const sqlite::Linha& l :
        conexao.executar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        existentes.insert(l.value(0).toString());
    for (auto it = gravados().cbegin(); it != gravados().cend(); ++it) {
        const QString& sql = it.key();
        if (!QRegularExpression(QStringLiteral("^(SELECT|WITH|UPDATE|DELETE|INSERT .* SELECT)\\b"),
                QRegularExpression::CaseInsensitiveOption)
                 .match(sql)
                 .hasMatch())
            continue;
        if (qEnvironmentVariableIsSet("TERMOVIX_PLANOS"))
            qInfo("%s", qPrintable(sql));
        const QMap<QString, QString> tabelas = tabelas_do_comando(sql);
        // EXPLAIN QUERY PLAN only describes the statement, so a recorded DELETE or UPDATE changes
        // nothing here. Column 3 of each row is the detail text.
        for (const sqlite::Linha& l : conexao.executar(QStringLiteral("EXPLAIN QUERY PLAN ") + it.value())) {
            // "SEARCH i USING INDEX ..." does not match, while "SCAN i" does. "SCAN i USING INDEX
            // ..." matches as well, since walking an entire index also grows with the table.
            static const QRegularExpression varre(QStringLiteral("^SCAN (\\w+)"));
            const auto m = varre.match(l.value(3).toString());
            if (!m.hasMatch())
                continue;
            // Turns an alias back into its table, so "SCAN i" is judged as instrumento when the
            // statement says "FROM instrumento i". A name the map lacks, such as the target of an
            // UPDATE, stands for itself.
            const QString tabela = tabelas.value(m.captured(1), m.captured(1));
            if (!existentes.contains(tabela) || tabelas_fixas.contains(tabela)
                || tabela.startsWith(QLatin1String("instrumento_busca")) || !por_inteiro(sql).isEmpty())
                continue;
            varreduras << tabela + QStringLiteral(": ") + l.value(3).toString() + QStringLiteral("\n    ")
                    + sql;
        }
    }
    // The walk reached the paths that read the most.
    for (const QString& sql : { consultas_notificacoes().instrumentos, consultas_notificacoes().partes,
             historico::sql_historico(), historico::sql_deriva(), historico::sql_certificados_com_padrao() })
        QVERIFY2(gravados().contains(sql.simplified()), qPrintable(sql));
    QVERIFY2(varreduras.isEmpty(), qPrintable(varreduras.join(QStringLiteral("\n"))));
}

// Creates the QApplication that the widgets need before the test runs. The moc output is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPlanosConsultas)
#include "test_planos_consultas.moc"
