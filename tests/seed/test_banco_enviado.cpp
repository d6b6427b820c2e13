// The shipped main database, opened read-only exactly as the build produced it:
// its tables and declared column types, the rows the program looks up by id or by
// name, and the consistency of the built-in ranges with the calibrator tables that
// budget them. A copy then goes through the start-up upgrade, which must find its
// work to do on a fresh installation.
#include "store/sqlite_conexao.h"
#include "store/verifica_integridade.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace termovix;

namespace {

// One entry describes one table, and three tests read the list: the set of table names, the
// columns, and the use of AUTOINCREMENT. A table added to the build needs just one new entry here
// for the three to cover it.
struct TabelaEsperada {
    const char* nome;
    // colunas_data() splits this text at a comma followed by one space, so both characters must
    // stay between columns, also where a long literal is broken over several lines. A declared
    // type that itself held a comma and a space would be cut in two.
    const char* colunas; // "name TYPE, name TYPE, ..." in declaration order
};

// The order of the tables is free, since their names are compared as a set, but the order of the
// columns within an entry is checked. The entry for multicalibracoes leaves out
// tipo_multicalibracao on purpose: that column belongs to the upgrade, and
// deixa_trabalho_para_a_atualizacao() requires it to be absent.
const TabelaEsperada tabelas_esperadas[] = {
    { "situacao", "id INTEGER, descricao TEXT" },
    { "usuario",
        "id INTEGER, id_situacao INTEGER, nome TEXT, senha TEXT, notificar TEXT, "
        "nome_completo TEXT, cargo TEXT, assinatura_base64 TEXT" },
    { "acesso", "id_usuario INTEGER, nv_instrumento INTEGER" },
    { "lembrar_me", "id_usuario INTEGER" },
    { "tipo_pessoa", "id INTEGER, descricao TEXT" },
    { "cliente",
        "id INTEGER, id_situacao INTEGER, nome TEXT, data_cadastro TEXT, id_tipo_pessoa INTEGER, "
        "cpf_cnpj TEXT, rg_inscricao_estadual TEXT, email TEXT, cep TEXT, endereco TEXT, "
        "telefone1 TEXT, telefone2 TEXT" },
    { "tipo", "id INTEGER, descricao TEXT, img_base64 TEXT, automacao INTEGER, endereco TEXT" },
    { "textos",
        "id_tipo INTEGER, proc_scrl TEXT, res_scrl TEXT, res2_scrl TEXT, res3_scrl TEXT, not_ent TEXT" },
    { "unidade", "id INTEGER, nome TEXT" },
    { "faixa", "id INTEGER, nome TEXT, id_tipo INTEGER, id_unidade INTEGER, minimo TEXT, maximo TEXT" },
    { "codigo_a", "id_faixa INTEGER, parametro TEXT" },
    { "conector", "id INTEGER, descricao TEXT" },
    { "status", "id INTEGER, descricao TEXT" },
    { "tipo_data", "id INTEGER, descricao TEXT" },
    { "instrumento",
        "id INTEGER, identificacao TEXT, data_cadastro TEXT, fabricante TEXT, n_serie TEXT, localizacao "
        "TEXT, "
        "observacoes TEXT, ultima_calibracao TEXT, proxima_calibracao TEXT, proxima_notificacao TEXT, "
        "qtd_periodicidade INTEGER, tipo_data_periodicidade INTEGER, qtd_notificar INTEGER, "
        "tipo_data_notificar INTEGER, id_status INTEGER, id_tipo INTEGER, id_cliente INTEGER, id_faixa "
        "INTEGER, "
        "id_situacao INTEGER, quatro_ma TEXT, vinte_ma TEXT, parametro1 TEXT, parametro2 TEXT, comprimento "
        "TEXT, "
        "diametro TEXT, modelo TEXT, tipo_sensor TEXT, resolucao_sensor TEXT, probe_auxiliar INTEGER" },
    { "ponto",
        "id INTEGER, valor TEXT, tolerancia TEXT, resolucao TEXT, id_instrumento INTEGER, "
        "id_faixa INTEGER, corrente TEXT" },
    { "padrao_x_instrumento", "id_padrao INTEGER, id_instrumento INTEGER, desc TEXT" },
    { "modelo", "id INTEGER, descricao TEXT" },
    { "padrao_instrumentos",
        "id INTEGER, identificacao TEXT, data_cadastro TEXT, fabricante TEXT, n_serie TEXT, localizacao "
        "TEXT, "
        "observacoes TEXT, proxima_notificacao TEXT, id_modelo INTEGER, id_situacao INTEGER, id_status "
        "INTEGER, "
        "chk_mod_pressao TEXT, chk_mod_cp1 TEXT, chk_mod_cp2 TEXT, incerteza_cp1 TEXT, incerteza_cp2 TEXT, "
        "tipo TEXT, qtd_fios TEXT, comp TEXT, diam TEXT, desc_compl TEXT, probe_auxiliar TEXT, mod_for TEXT, "
        "ver_for TEXT" },
    { "rastreabilidade",
        "id_pad INTEGER, nome_esp TEXT, identificacao TEXT, ultima_calibracao TEXT, "
        "validade TEXT, num_cert TEXT, rastr TEXT" },
    { "in_out", "id INTEGER, descricao TEXT" },
    { "faixa_pad_cal_sg",
        "id INTEGER, id_modelo INTEGER, desc_faixa TEXT, id_unidade INTEGER, resolucao TEXT, "
        "minimo TEXT, maximo TEXT, id_in_out INTEGER" },
    { "ponto_pad_cal_sg",
        "id INTEGER, vr TEXT, vi TEXT, erro TEXT, incerteza TEXT, veff TEXT, fator_k TEXT, "
        "id_faixa_pad_cal_sg INTEGER" },
    { "multicalibracoes",
        "id INTEGER, nome TEXT, unidade TEXT, tempo TEXT, estabilizacao TEXT, temperatura_estabilizacao "
        "TEXT, "
        "ponto_final TEXT, sensor_padrao INTEGER, junta_fria_sensor_padrao TEXT, forno_padrao INTEGER, "
        "lado_forno TEXT, modelo_forno TEXT, calibrador_padrao INTEGER" },
    { "multicalibracoes_pontos", "id_multicalibracoes INTEGER, ordem INTEGER, ponto TEXT" },
    { "multicalibracoes_sensores",
        "multicalibracoes_id INTEGER, sensor_id INTEGER, junta_fria TEXT, canal INTEGER" },
    { "multicalibracao_x_sensor", "id_padrao INTEGER, id_sensor INTEGER" },
    { "notificacoes", "id_instrumento INTEGER, id_usuario INTEGER" },
    { "notificacoes_padroes", "id_instrumento INTEGER, id_usuario INTEGER, nome_esp TEXT" },
    { "preferencias_certificado",
        "contador INTEGER, prefixo TEXT, sufixo TEXT, nome_emissor TEXT, endereco_emissor TEXT, "
        "informacao1_emissor TEXT, informacao2_emissor TEXT, logo_base64 TEXT, pasta TEXT, pasta_backup "
        "TEXT, "
        "first_time TEXT" },
    { "tema", "nome TEXT" },
};

// Spelled exactly as in unidade.nome, since the names are compared with case and symbols intact:
// "KPa" and "kPa" would be two different units. The list is the complete set of units for the
// ranges of types 1, 5 and 8, so a new pressure unit must be added both here and to the ranges of
// those three types.
const QStringList unidades_de_pressao = {
    QStringLiteral("mbar"),
    QStringLiteral("bar"),
    QStringLiteral("KPa"),
    QStringLiteral("Kgf/cm²"),
    QStringLiteral("mmHg"),
    QStringLiteral("cmHg"),
    QStringLiteral("mmH2O"),
    QStringLiteral("cmH2O"),
    QStringLiteral("mH2O"),
    QStringLiteral("Torr"),
    QStringLiteral("atm"),
    QStringLiteral("psi"),
    QStringLiteral("inHg"),
    QStringLiteral("inH2O"),
};

// Type names the calibrator protocol accepts for its channels.
const QSet<QString> tipos_do_calibrador = {
    "J",
    "K",
    "N",
    "E",
    "T",
    "R",
    "S",
    "B",
    "TC J",
    "TC K",
    "TC N",
    "TC E",
    "TC T",
    "TC R",
    "TC S",
    "TC B",
    "Pt100 IEC",
    "Pt100 JIS",
    "Pt100 Sama",
    "Pt1000 IEC",
    "Cu10",
    "Ni120",
    "Res 500ohms",
    "Res 4K",
    "mA",
    "mA Passivo",
    "200mV",
    "2V",
    "20V",
    "Escala X",
    "CP1",
    "CP2",
    "Probe 1",
    "Probe 2",
    "Probe 3",
    "Probe aux",
    "Frequencia",
    "Pulso",
    "Autorampa",
    "Switch Test",
    "Leak Test",
};

// Converts only from °F; a value in any other unit comes back unchanged, so callers must pass
// nothing but °C or °F. For example 212 °F gives (212 - 32) * 5 / 9 = 100, while 212 °C stays 212.
double em_celsius(double valor, const QString& unidade)
{
    return unidade == QStringLiteral("°F") ? (valor - 32.0) * 5.0 / 9.0 : valor;
}

} // namespace

// QtTest runs the private slots in declaration order, with initTestCase() before them, and calls a
// slot once for each row that the slot of the same name ending in _data supplies. The tests share
// one read-only connection and leave nothing behind for each other, so they can be reordered or
// run singly. The one test that writes works on its own copy of the file.
class TesteBancoEnviado : public QObject {
    Q_OBJECT

private:
    // Kept after the connection is open because the upgrade test copies the file from this path.
    QString caminho_;
    // Null until initTestCase() has found the file. The helpers below dereference it without a
    // check, so they must not be called before that.
    std::unique_ptr<sqlite::Conexao> banco_;

    // Values are bound to the placeholders of the statement. Table and column names cannot be
    // bound in SQL, so the tests that vary them insert them into the text with arg(), taking them
    // from lists fixed in this class.
    sqlite::Linhas consulta(const QString& sql, const QVariantList& valores = {})
    {
        return banco_->executar(sql, valores);
    }
    // Returns the first column of the first row. When no row matches, the result is an invalid
    // QVariant, which toInt() turns into 0 and toString() into empty text; a count(*) query does
    // not have this ambiguity, because it yields a row even when nothing matches.
    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        const sqlite::Linhas linhas = consulta(sql, valores);
        return linhas.isEmpty() ? QVariant() : linhas.first().value(0);
    }

private slots:
    void initTestCase()
    {
        // With the variable unset the path becomes "/CalibracaoDB.db", and the next check then
        // fails with that path as its message.
        caminho_ = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR") + QStringLiteral("/CalibracaoDB.db");
        // Checked before the connection is made, so that a wrong directory is reported by its
        // path. A failure here makes QtTest skip the remaining tests, which keeps them from using
        // a null banco_.
        QVERIFY2(QFileInfo(caminho_).isFile(), qPrintable(caminho_));
        banco_ = std::make_unique<sqlite::Conexao>(caminho_, sqlite::Modo::SomenteLeitura);
    }

    // Sets are compared for equality, so a table left over from the build fails the test just as a
    // missing one does.
    void somente_as_tabelas_esperadas()
    {
        QSet<QString> existentes;
        // SQLite creates sqlite_sequence by itself as soon as a table uses AUTOINCREMENT, as
        // instrumento and padrao_instrumentos do, so it is not part of the declared schema.
        for (const sqlite::Linha& l : consulta(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'")))
            existentes.insert(l.value(0).toString());
        QSet<QString> esperadas;
        for (const TabelaEsperada& t : tabelas_esperadas)
            esperadas.insert(QString::fromUtf8(t.nome));
        QCOMPARE(existentes, esperadas);
    }

    // Makes one row per table, so a failure names the table. For situacao the expected list
    // becomes the two elements "id INTEGER" and "descricao TEXT".
    void colunas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("colunas");
        for (const TabelaEsperada& t : tabelas_esperadas)
            QTest::newRow(t.nome) << QString::fromUtf8(t.nome)
                                  << QString::fromUtf8(t.colunas).split(QStringLiteral(", "));
    }

    // Rebuilds the "name TYPE" texts from the database in declaration order and compares them as
    // lists, so a column that was moved, renamed or retyped fails as well as one added or dropped.
    void colunas()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, colunas);
        QStringList declaradas;
        bool id_e_chave = false;
        for (const sqlite::Linha& c :
            consulta(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), { tabela })) {
            declaradas << c.value(0).toString() + QLatin1Char(' ') + c.value(1).toString();
            // The pk column holds the position of the column within the primary key, counted from
            // 1, and 0 for a column outside it. Hence the comparison with 1 instead of a test for
            // true.
            if (c.value(0).toString() == QStringLiteral("id"))
                id_e_chave = c.value(2).toInt() == 1;
        }
        QCOMPARE(declaradas, colunas);
        // Tables that do not begin with an id, such as acesso or textos, are exempt. For the
        // others an INTEGER primary key is an alias of the row id, so an insert that omits id
        // receives the next number; the inserts at the end of the upgrade test rely on that.
        if (colunas.first() == QStringLiteral("id INTEGER"))
            QVERIFY2(id_e_chave, "id must be the integer primary key (the row id)");
    }

    // Two tables must have AUTOINCREMENT and the rest must not. With it SQLite never hands out the
    // id of a deleted row again; without it the highest id is free for reuse once its row is
    // deleted.
    void chave_autoincremento_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("autoincremento");
        for (const TabelaEsperada& t : tabelas_esperadas) {
            const QString nome = QString::fromUtf8(t.nome);
            QTest::newRow(t.nome) << nome
                                  << (nome == QStringLiteral("instrumento")
                                         || nome == QStringLiteral("padrao_instrumentos"));
        }
    }

    void chave_autoincremento()
    {
        QFETCH(QString, tabela);
        QFETCH(bool, autoincremento);
        const QString sql = valor(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), { tabela })
                                .toString();
        QCOMPARE(sql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive), autoincremento);
    }

    // The upgrade adds these to every installation; a new one must need them too.
    void deixa_trabalho_para_a_atualizacao()
    {
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM pragma_table_info('multicalibracoes') "
                                      "WHERE name = 'tipo_multicalibracao'"))
                     .toInt(),
            0);
        // These four ids must be free, because the upgrade test expects exactly four rows under
        // them once the upgrade has run.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM faixa WHERE id BETWEEN 799 AND 802")).toInt(), 0);
        // Built-in ranges stay below the upgrade's rows, so that ranges created by users
        // (numbered after the highest id) come after 802 and are never taken as locked.
        QVERIFY(valor(QStringLiteral("SELECT max(id) FROM faixa")).toInt() < 799);
    }

    // Id and text are pinned together, so renumbering a lookup table fails even if its texts are
    // all still there. The conector row with id 0 must be inserted with an explicit id, since
    // SQLite starts at 1 when it numbers the rows of an empty table itself.
    void linhas_de_consulta_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("descricao");
        const struct {
            const char* tabela;
            int id;
            const char* descricao;
        } linhas[] = {
            { "situacao", 1, "Ativo" },
            { "situacao", 2, "Inativo" },
            { "tipo_pessoa", 1, "Pessoa Física" },
            { "tipo_pessoa", 2, "Pessoa Jurídica" },
            { "in_out", 1, "Entrada" },
            { "in_out", 2, "Saída" },
            { "tipo_data", 1, "dia(s)" },
            { "tipo_data", 2, "semana(s)" },
            { "tipo_data", 3, "mês(es)" },
            { "tipo_data", 4, "ano(s)" },
            { "modelo", 1, "Kestro 100" },
            { "modelo", 2, "Kestro 200" },
            { "modelo", 3, "Kestro Vortal" },
            { "modelo", 4, "Forno Termovix Lumic" },
            { "modelo", 5, "Termopar" },
            { "modelo", 6, "Termorresistência" },
            { "conector", 0, "-" },
            { "conector", 1, "Lumic" },
        };
        // The tag joins table and id, as in "situacao 1", which keeps the tags distinct although
        // the same ids recur in several tables.
        for (const auto& l : linhas)
            QTest::addRow("%s %d", l.tabela, l.id)
                << QString::fromUtf8(l.tabela) << l.id << QString::fromUtf8(l.descricao);
    }

    void linhas_de_consulta()
    {
        QFETCH(QString, tabela);
        QFETCH(int, id);
        QFETCH(QString, descricao);
        // The table name comes from the fixed list above.
        const sqlite::Linhas linhas
            = consulta(QStringLiteral("SELECT descricao FROM %1 WHERE id = ?").arg(tabela), { id });
        // QCOMPARE leaves the test function on failure, so first() on the next line is not reached
        // with an empty list.
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().value(0).toString(), descricao);
    }

    // The wording of these two rows is left open; they only have to exist with a description. A
    // missing row reads as empty text through valor() and fails in the same way as a blank one.
    void status_usados_pelos_cadastros()
    {
        for (int id : { 2, 3 })
            QVERIFY(!valor(QStringLiteral("SELECT descricao FROM status WHERE id = ?"), { id })
                         .toString()
                         .isEmpty());
    }

    // An empty expected value means that the exact text is not pinned, not that the column must be
    // empty. Type 4, for instance, may have any description as long as there is one.
    void tipos_embutidos_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("1") << 1 << QStringLiteral("Manômetro de pressão analógico")
                           << QStringLiteral("PRESS_01");
        QTest::newRow("2") << 2 << QStringLiteral("Indicador de temperatura") << QString();
        QTest::newRow("3") << 3 << QStringLiteral("Transmissor de temperatura") << QString();
        QTest::newRow("4") << 4 << QString() << QString();
        QTest::newRow("5") << 5 << QStringLiteral("Transmissor de pressão") << QStringLiteral("PRESS_03");
        QTest::newRow("6") << 6 << QStringLiteral("Termopar") << QStringLiteral("TP_01");
        QTest::newRow("7") << 7 << QStringLiteral("Termorresistência") << QStringLiteral("TR_01");
        QTest::newRow("8") << 8 << QStringLiteral("Manômetro de pressão digital")
                           << QStringLiteral("PRESS_02");
    }

    void tipos_embutidos()
    {
        QFETCH(int, id);
        QFETCH(QString, descricao);
        QFETCH(QString, endereco);
        const sqlite::Linhas linhas = consulta(
            QStringLiteral("SELECT descricao, automacao, endereco FROM tipo WHERE id = ?"), { id });
        QCOMPARE(linhas.size(), 1);
        if (!descricao.isEmpty())
            QCOMPARE(linhas.first().value(0).toString(), descricao);
        // Also covers the row whose description is not pinned, which the comparison above skips.
        QVERIFY(!linhas.first().value(0).toString().isEmpty());
        // Every built-in type is marked 1 here, whereas the type inserted as a user's in the
        // upgrade test carries 0.
        QCOMPARE(linhas.first().value(1).toInt(), 1);
        const QString codigo = linhas.first().value(2).toString();
        // Types 2, 3 and 4 have no expected code. Their column may hold something else or nothing,
        // but not one of the codes pinned for the other types.
        if (!endereco.isEmpty())
            QCOMPARE(codigo, endereco);
        else
            QVERIFY2(!codigo.startsWith(QStringLiteral("PRESS_")) && codigo != QStringLiteral("TP_01")
                    && codigo != QStringLiteral("TR_01"),
                "only the sensor and pressure types carry those procedure codes");
    }

    void tipos_e_unidades_embutidos()
    {
        // The inner query sorts the ids before they are joined, so a single comparison detects a
        // gap, an extra type or a renumbered one.
        QCOMPARE(valor(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM tipo ORDER BY id)"))
                     .toString(),
            QStringLiteral("1,2,3,4,5,6,7,8"));
        // Ids are unique, so 23 rows between 1 and 23 mean that no number is missing, and the
        // maximum on the next line rules out higher ones. The first unit a user adds therefore
        // gets id 24, which the upgrade test checks.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM unidade WHERE id BETWEEN 1 AND 23")).toInt(), 23);
        QCOMPARE(valor(QStringLiteral("SELECT max(id) FROM unidade")).toInt(), 23);
        QCOMPARE(
            valor(QStringLiteral("SELECT nome FROM unidade WHERE id = 1")).toString(), QStringLiteral("°C"));
        QCOMPARE(
            valor(QStringLiteral("SELECT nome FROM unidade WHERE id = 20")).toString(), QStringLiteral("°F"));
        // Pressure units offered by the instrument windows and the units of the calibrator tables.
        QStringList procuradas = unidades_de_pressao;
        procuradas << QStringLiteral("mV") << QStringLiteral("Ω") << QStringLiteral("mA")
                   << QStringLiteral("kΩ") << QStringLiteral("V");
        for (const QString& nome : procuradas)
            QVERIFY2(valor(QStringLiteral("SELECT id FROM unidade WHERE nome = ?"), { nome }).toInt() <= 23,
                qPrintable(nome));
    }

    // The sensor windows look the range up by the sensor type's name alone.
    void faixas_dos_tipos_de_sensor_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo");
        for (const char* letra : { "K", "J", "N", "E", "T", "R", "S", "B" })
            QTest::newRow(letra) << QString::fromUtf8(letra) << 6;
        // The range is named "Pt100 SAMA", while the calibrator's own type list spells it "Pt100
        // Sama". The two do not meet, because ranges of type 7 carry no calibrator parameter.
        for (const char* rtd : { "Pt100 IEC", "Pt100 JIS", "Pt100 SAMA", "Pt1000 IEC", "Cu10", "Ni120" })
            QTest::newRow(rtd) << QString::fromUtf8(rtd) << 7;
    }

    // The query filters by name and not by type, so a second range with the same name under any
    // type makes the row count 2 and fails. This is what keeps a lookup by bare name unambiguous.
    void faixas_dos_tipos_de_sensor()
    {
        QFETCH(QString, nome);
        QFETCH(int, tipo);
        // The limits are stored as text and must be cast before they are compared: as text
        // "1000.0" sorts before "200.0".
        const sqlite::Linhas linhas = consulta(
            QStringLiteral("SELECT f.id_tipo, u.nome, CAST(f.minimo AS REAL) < CAST(f.maximo AS REAL) "
                           "FROM faixa f JOIN unidade u ON u.id = f.id_unidade WHERE f.nome = ?"),
            { nome });
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().value(0).toInt(), tipo);
        QCOMPARE(linhas.first().value(1).toString(), QStringLiteral("°C"));
        QVERIFY(linhas.first().value(2).toBool());
    }

    void faixas_por_tipo_e_unidade_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("unidades");
        const QStringList temperatura = { QStringLiteral("°C"), QStringLiteral("°F") };
        QTest::newRow("1") << 1 << unidades_de_pressao;
        QTest::newRow("2") << 2 << temperatura;
        QTest::newRow("3") << 3 << temperatura;
        QTest::newRow("4") << 4 << temperatura;
        QTest::newRow("5") << 5 << unidades_de_pressao;
        // The sensor types have ranges in °C alone, in contrast to types 2, 3 and 4, which must
        // offer °F as well.
        QTest::newRow("6") << 6 << QStringList { QStringLiteral("°C") };
        QTest::newRow("7") << 7 << QStringList { QStringLiteral("°C") };
        QTest::newRow("8") << 8 << unidades_de_pressao;
    }

    // Every unit the instrument window offers for a type lists at least one range, and
    // a type has ranges in no other unit.
    void faixas_por_tipo_e_unidade()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, unidades);
        QSet<QString> com_faixas;
        for (const sqlite::Linha& l : consulta(
                 QStringLiteral("SELECT DISTINCT u.nome FROM faixa f JOIN unidade u ON u.id = f.id_unidade "
                                "WHERE f.id_tipo = ?"),
                 { tipo }))
            com_faixas.insert(l.value(0).toString());
        QCOMPARE(com_faixas, QSet<QString>(unidades.begin(), unidades.end()));
    }

    void nomes_das_faixas_de_temperatura()
    {
        const sqlite::Linhas linhas
            = consulta(QStringLiteral("SELECT f.nome, u.nome FROM faixa f JOIN unidade u ON u.id = "
                                      "f.id_unidade WHERE f.id_tipo IN (2, 3, 4)"));
        // Without this an empty result would skip the loop and its checks would pass unseen.
        QVERIFY(!linhas.isEmpty());
        for (const sqlite::Linha& l : linhas) {
            const QString nome = l.value(0).toString();
            QVERIFY2(nome.endsWith(QLatin1Char(' ') + l.value(1).toString()), qPrintable(nome));
            // The prefix has to match to the letter because parametros_do_calibrador() takes the
            // element from position 14, directly after these 14 characters.
            if (nome.contains(QStringLiteral("Termopar")))
                QVERIFY2(nome.startsWith(QStringLiteral("Termopar tipo ")), qPrintable(nome));
        }
        // One thermocouple range per element and unit, for each of the three types.
        QCOMPARE(
            valor(QStringLiteral("SELECT count(*) FROM faixa WHERE nome LIKE 'Termopar tipo %'")).toInt(),
            8 * 2 * 3);
    }

    // Each row is a query that counts the records breaking one rule, so the expected answer is 0
    // throughout. In the LEFT JOIN queries a null reference matches nothing and is counted as an
    // orphan too. A new rule needs only another row here.
    void integridade_referencial_data()
    {
        QTest::addColumn<QString>("orfaos");
        QTest::newRow("faixa sem tipo") << QStringLiteral(
            "SELECT count(*) FROM faixa f LEFT JOIN tipo t ON t.id = f.id_tipo WHERE t.id IS NULL");
        QTest::newRow("faixa sem unidade") << QStringLiteral(
            "SELECT count(*) FROM faixa f LEFT JOIN unidade u ON u.id = f.id_unidade WHERE u.id IS NULL");
        QTest::newRow("codigo_a sem faixa") << QStringLiteral(
            "SELECT count(*) FROM codigo_a c LEFT JOIN faixa f ON f.id = c.id_faixa WHERE f.id IS NULL");
        // A range with two parameters would appear twice in the joins with codigo_a, which would
        // upset the count of 84 ranges that the calibrator coverage test expects.
        QTest::newRow("faixa com dois parâmetros")
            << QStringLiteral("SELECT count(*) FROM (SELECT id_faixa FROM codigo_a GROUP BY id_faixa "
                              "HAVING count(*) > 1)");
        QTest::newRow("textos sem tipo") << QStringLiteral(
            "SELECT count(*) FROM textos x LEFT JOIN tipo t ON t.id = x.id_tipo WHERE t.id IS NULL");
        QTest::newRow("faixa do calibrador sem modelo")
            << QStringLiteral("SELECT count(*) FROM faixa_pad_cal_sg f LEFT JOIN modelo m ON m.id = "
                              "f.id_modelo WHERE m.id IS NULL");
        QTest::newRow("faixa do calibrador sem unidade")
            << QStringLiteral("SELECT count(*) FROM faixa_pad_cal_sg f LEFT JOIN unidade u ON u.id = "
                              "f.id_unidade WHERE u.id IS NULL");
        QTest::newRow("faixa do calibrador sem sentido")
            << QStringLiteral("SELECT count(*) FROM faixa_pad_cal_sg f LEFT JOIN in_out s ON s.id = "
                              "f.id_in_out WHERE s.id IS NULL");
        QTest::newRow("ponto do calibrador sem faixa")
            << QStringLiteral("SELECT count(*) FROM ponto_pad_cal_sg p LEFT JOIN faixa_pad_cal_sg f "
                              "ON f.id = p.id_faixa_pad_cal_sg WHERE f.id IS NULL");
        // The subquery counts per range, so a range without any points gives 0 and is reported; a
        // plain join with the points would drop it silently.
        QTest::newRow("faixa do calibrador com menos de dois pontos")
            << QStringLiteral("SELECT count(*) FROM faixa_pad_cal_sg f WHERE (SELECT count(*) FROM "
                              "ponto_pad_cal_sg p WHERE p.id_faixa_pad_cal_sg = f.id) < 2");
        // Points lying exactly on a limit are accepted. Points without a range are left out by the
        // join and are caught by the orphan check above.
        QTest::newRow("ponto do calibrador fora da sua faixa") << QStringLiteral(
            "SELECT count(*) FROM ponto_pad_cal_sg p JOIN faixa_pad_cal_sg f "
            "ON f.id = p.id_faixa_pad_cal_sg WHERE CAST(p.vr AS REAL) < CAST(f.minimo AS REAL) "
            "OR CAST(p.vr AS REAL) > CAST(f.maximo AS REAL)");
        // The tolerance is needed because decimal fractions are not exact in binary: with vr
        // 100.0, vi 100.1 and erro 0.1 the difference comes to about -6e-15 instead of 0.
        QTest::newRow("erro diferente de vi - vr") << QStringLiteral(
            "SELECT count(*) FROM ponto_pad_cal_sg WHERE abs(CAST(vi AS REAL) - CAST(vr AS REAL) "
            "- CAST(erro AS REAL)) > 1e-9");
        QTest::newRow("incerteza do calibrador não positiva")
            << QStringLiteral("SELECT count(*) FROM ponto_pad_cal_sg WHERE CAST(incerteza AS REAL) <= 0");
        // Equal limits are counted as well, so a range of zero width is refused.
        QTest::newRow("faixa com mínimo >= máximo") << QStringLiteral(
            "SELECT count(*) FROM faixa WHERE CAST(minimo AS REAL) >= CAST(maximo AS REAL)");
    }

    // A query that returned no row would also read as 0 here, so the queries supplied must be of
    // the count(*) kind.
    void integridade_referencial()
    {
        QFETCH(QString, orfaos);
        QCOMPARE(valor(orfaos).toInt(), 0);
    }

    // Ranges with a calibrator parameter are the automated ones; the sensors of types
    // 6 and 7 are read by the furnace and NTC/PTC cannot be simulated, so those have none.
    void parametros_do_calibrador()
    {
        // The LEFT JOIN keeps ranges that have no parameter, with a null in the last column, so
        // both sides of the rule can be checked in one pass.
        const sqlite::Linhas linhas
            = consulta(QStringLiteral("SELECT f.id, f.nome, f.id_tipo, c.parametro FROM faixa f LEFT JOIN "
                                      "codigo_a c ON c.id_faixa = f.id"));
        for (const sqlite::Linha& l : linhas) {
            const QString nome = l.value(1).toString();
            const int tipo = l.value(2).toInt();
            const QString parametro = l.value(3).toString();
            const bool sem_simulacao = tipo == 6 || tipo == 7 || nome.startsWith(QStringLiteral("NTC"))
                || nome.startsWith(QStringLiteral("PTC"));
            if (sem_simulacao) {
                QVERIFY2(l.value(3).isNull(), qPrintable(nome));
                continue;
            }
            // A range that lacks its parameter yields empty text, which is not in the set, so a
            // missing entry in codigo_a fails here too.
            QVERIFY2(
                tipos_do_calibrador.contains(parametro), qPrintable(nome + QStringLiteral(": ") + parametro));
            // Pressure ranges must use CP1 or CP2. For thermocouples the letter at position 14
            // decides: "Termopar tipo K" followed by its unit requires "TC K", so swapping the
            // parameters of two elements is detected. Any other range must not carry a
            // thermocouple parameter.
            if (tipo == 1 || tipo == 5 || tipo == 8)
                QVERIFY2(parametro == QStringLiteral("CP1") || parametro == QStringLiteral("CP2"),
                    qPrintable(nome));
            else if (nome.startsWith(QStringLiteral("Termopar tipo ")))
                QCOMPARE(parametro, QStringLiteral("TC ") + nome.mid(14, 1));
            else
                QVERIFY2(!parametro.startsWith(QStringLiteral("TC ")), qPrintable(nome));
        }
    }

    // The indicator budget looks the calibrator's uncertainty up in range group 3, unit
    // °C, direction 2, by the range's parameter as prefix: every automated temperature
    // range must find points there that span its limits.
    void faixas_do_calibrador_cobrem_as_faixas_automatizadas()
    {
        // The inner join with codigo_a leaves out ranges without a parameter, which removes the
        // NTC and PTC ones from this check.
        const sqlite::Linhas faixas = consulta(QStringLiteral(
            "SELECT f.nome, u.nome, CAST(f.minimo AS REAL), CAST(f.maximo AS REAL), c.parametro FROM faixa f "
            "JOIN unidade u ON u.id = f.id_unidade JOIN codigo_a c ON c.id_faixa = f.id WHERE f.id_tipo IN "
            "(2, 3, 4)"));
        // Each of the three types has 28 automated ranges, 84 in all; 16 of the 28 are the eight
        // thermocouple elements in two units. The fixed number also prevents the loop from passing
        // on an empty or shortened list.
        QCOMPARE(faixas.size(), 28 * 3);
        for (const sqlite::Linha& f : faixas) {
            const QString nome = f.value(0).toString();
            const QString parametro = f.value(4).toString();
            // Collects the points of all calibrator ranges whose description begins with the
            // parameter, sorted by value, so the first and last rows give the combined span. The
            // single bound value serves both uses of ?1. Comparing with substr respects letter
            // case and has no wildcards, unlike LIKE. The vr cast matters for the sorting, since
            // as text "1000.0" would come before "200.0".
            const sqlite::Linhas pontos = consulta(
                QStringLiteral("SELECT CAST(p.vr AS REAL), f.desc_faixa FROM ponto_pad_cal_sg p "
                               "JOIN faixa_pad_cal_sg f ON f.id = p.id_faixa_pad_cal_sg "
                               "JOIN unidade u ON u.id = f.id_unidade "
                               "WHERE f.id_modelo = 3 AND u.nome = '°C' AND f.id_in_out = 2 "
                               "AND substr(f.desc_faixa, 1, length(?1)) = ?1 ORDER BY CAST(p.vr AS REAL)"),
                { parametro });
            // Also guarantees that first() and last() below have a row to return.
            QVERIFY2(pontos.size() >= 2, qPrintable(nome));
            // A prefix alone could match a longer type name. The character after the parameter
            // must be a space: for "TC K" that is position 4, so "TC KX" would be refused, and so
            // would a description that ends right after the parameter.
            for (const sqlite::Linha& p : pontos)
                QVERIFY2(p.value(1).toString().mid(parametro.size(), 1) == QStringLiteral(" "),
                    qPrintable(p.value(1).toString() + QStringLiteral(" is not a range of ") + parametro));
            const QString unidade = f.value(1).toString();
            // The points are in °C, so a limit in °F is converted first. For -328 °F the limit is
            // (-328 - 32) * 5 / 9 = -200, and the lowest point may be at most -199.99; the margin
            // of 0.01 absorbs rounding from the conversion.
            QVERIFY2(pontos.first().value(0).toDouble() <= em_celsius(f.value(2).toDouble(), unidade) + 0.01,
                qPrintable(nome));
            // The mirror image for the upper limit: 212 °F becomes 100, and the highest point must
            // reach at least 99.99.
            QVERIFY2(pontos.last().value(0).toDouble() >= em_celsius(f.value(3).toDouble(), unidade) - 0.01,
                qPrintable(nome));
        }
    }

    void numeros_com_ponto_decimal_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("forma");
        // Digits are required on both sides of a point, with an optional minus sign: "-200.0"
        // fits, while "10", ".5" and "0,5" do not. The casts to REAL in the other tests depend on
        // this form, since SQLite's cast stops at a comma and would read "0,5" as 0.
        const QString decimal = QStringLiteral("^-?[0-9]+\\.[0-9]+$");
        for (const char* c : { "minimo", "maximo" })
            QTest::addRow("faixa.%s", c) << QStringLiteral("faixa") << QString::fromUtf8(c) << decimal;
        for (const char* c : { "resolucao", "minimo", "maximo" })
            QTest::addRow("faixa_pad_cal_sg.%s", c)
                << QStringLiteral("faixa_pad_cal_sg") << QString::fromUtf8(c) << decimal;
        for (const char* c : { "vr", "vi", "erro", "incerteza", "fator_k" })
            QTest::addRow("ponto_pad_cal_sg.%s", c)
                << QStringLiteral("ponto_pad_cal_sg") << QString::fromUtf8(c) << decimal;
        // Here a whole number or the infinity sign is expected, so "50" passes and "50.0" does
        // not.
        QTest::newRow("ponto_pad_cal_sg.veff")
            << QStringLiteral("ponto_pad_cal_sg") << QStringLiteral("veff") << QStringLiteral("^(∞|[0-9]+)$");
    }

    void numeros_com_ponto_decimal()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, forma);
        const QRegularExpression re(forma);
        // Table and column come from the fixed list above.
        const sqlite::Linhas linhas
            = consulta(QStringLiteral("SELECT %2, typeof(%2) FROM %1").arg(tabela, coluna));
        // An empty table would otherwise pass without one value having been examined.
        QVERIFY(!linhas.isEmpty());
        for (const sqlite::Linha& l : linhas) {
            // typeof reports how the individual value is stored, so a null is named as such here
            // before the pattern is tried.
            QCOMPARE(l.value(1).toString(), QStringLiteral("text"));
            QVERIFY2(re.match(l.value(0).toString()).hasMatch(), qPrintable(l.value(0).toString()));
        }
    }

    void um_texto_padrao_por_tipo()
    {
        // The LEFT JOIN keeps a type that has no texts, and count(x.id_tipo) ignores nulls, so
        // such a type shows 0 where count(*) would show 1. With exactly one row per type, max()
        // merely returns that row's text.
        const sqlite::Linhas linhas = consulta(QStringLiteral(
            "SELECT t.id, count(x.id_tipo), max(x.proc_scrl), max(x.res_scrl), max(x.res2_scrl), "
            "max(x.res3_scrl), "
            "max(x.not_ent) FROM tipo t LEFT JOIN textos x ON x.id_tipo = t.id GROUP BY t.id"));
        QCOMPARE(linhas.size(), 8);
        for (const sqlite::Linha& l : linhas) {
            QCOMPARE(l.value(1).toInt(), 1);
            // Columns 2 to 6 are the five text fields selected after the id and the count.
            for (int i = 2; i <= 6; ++i) {
                const QString texto = l.value(i).toString();
                QVERIFY2(!texto.isEmpty(), qPrintable(QStringLiteral("tipo %1").arg(l.value(0).toInt())));
                // The text fields refuse unbalanced angle brackets when edited.
                QCOMPARE(texto.count(QLatin1Char('<')), texto.count(QLatin1Char('>')));
            }
        }
    }

    void preferencias_de_uma_instalacao_nova()
    {
        // The storage class is read next to each value because the conversion to QString or int
        // would hide it: a number 1 and the text "1" both become "1".
        const sqlite::Linhas linhas = consulta(QStringLiteral(
            "SELECT first_time, typeof(first_time), contador, typeof(contador), pasta, pasta_backup "
            "FROM preferencias_certificado"));
        QCOMPARE(linhas.size(), 1);
        const sqlite::Linha& p = linhas.first();
        QCOMPARE(p.value(0).toString(), QStringLiteral("1"));
        QCOMPARE(p.value(1).toString(), QStringLiteral("text"));
        QCOMPARE(p.value(2).toInt(), 0);
        QCOMPARE(p.value(3).toString(), QStringLiteral("integer"));
        // An empty QString compares equal to a null one, so both a blank and a null folder pass.
        QCOMPARE(p.value(4).toString(), QString());
        QCOMPARE(p.value(5).toString(), QString());
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM tema")).toInt(), 1);
    }

    // These tables hold what users enter, so they must be shipped empty. An empty instrumento is
    // also what lets the upgrade test expect the number 1 for its first instrument.
    void sem_dados_do_laboratorio_data()
    {
        QTest::addColumn<QString>("tabela");
        for (const char* t : { "usuario", "acesso", "lembrar_me", "cliente", "instrumento", "ponto",
                 "padrao_x_instrumento", "padrao_instrumentos", "rastreabilidade", "multicalibracoes",
                 "multicalibracoes_pontos", "multicalibracoes_sensores", "multicalibracao_x_sensor",
                 "notificacoes", "notificacoes_padroes" })
            QTest::newRow(t) << QString::fromUtf8(t);
    }

    void sem_dados_do_laboratorio()
    {
        QFETCH(QString, tabela);
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).toInt(), 0);
    }

    void figuras_dos_tipos()
    {
        const sqlite::Linhas linhas = consulta(QStringLiteral("SELECT id, img_base64 FROM tipo"));
        for (const sqlite::Linha& l : linhas) {
            QImage figura;
            // A null or blank img_base64 decodes to no bytes and fails to load, so this also
            // proves that every type has a figure.
            QVERIFY2(figura.loadFromData(QByteArray::fromBase64(l.value(1).toString().toLatin1()), "PNG"),
                qPrintable(QStringLiteral("tipo %1").arg(l.value(0).toInt())));
            QVERIFY(figura.width() <= 50 && figura.height() <= 50);
            // This asks about the pixel format only; an opaque picture stored with an alpha
            // channel passes too.
            QVERIFY(figura.hasAlphaChannel());
        }
    }

    // On a copy: the upgrade finds its column and rows missing and adds them, and the
    // records users create afterwards are numbered after the built-in ones.
    void atualizacao_numa_instalacao_nova()
    {
        // The directory and the copy in it are deleted when this object goes out of scope. The
        // connection opened below is declared later and so destroyed earlier, which closes the
        // file before its removal.
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString copia = pasta.filePath(QStringLiteral("CalibracaoDB.db"));
        QVERIFY(QFile::copy(caminho_, copia));
        // QFile::copy carries the permissions of the source over, so a database shipped read-only
        // would give a copy that the upgrade could not write to.
        QVERIFY(QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner));

        QStringList erros;
        // Errors arrive through the callback and are collected, so the check that follows can show
        // all their texts at once.
        verifica_integridade(copia, [&](const QString& m) { erros << m; });
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));

        // Opened after the upgrade has returned, so the checks see the upgraded schema and the two
        // do not compete for the file. The mode argument is left out because the inserts below
        // need to write.
        sqlite::Conexao banco(copia);
        QCOMPARE(banco
                     .executar(QStringLiteral("SELECT count(*) FROM pragma_table_info('multicalibracoes') "
                                              "WHERE name = 'tipo_multicalibracao'"))
                     .first()
                     .value(0)
                     .toInt(),
            1);
        // The condition on id_tipo makes the count cover the type as well: a row under one of
        // these ids with another type would bring it below 4.
        QCOMPARE(banco
                     .executar(QStringLiteral("SELECT count(*) FROM faixa WHERE id BETWEEN 799 AND 802 "
                                              "AND id_tipo = 2"))
                     .first()
                     .value(0)
                     .toInt(),
            4);

        // No id is given, so SQLite takes the highest one plus one: 802 + 1 = 803. Without the
        // upgrade's rows the number would fall below 799 and could later collide with theirs. Type
        // 9 is the id that the type inserted further down receives.
        banco.executar(QStringLiteral("INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) "
                                      "VALUES ('Faixa do usuário', 9, 1, '0', '10')"));
        QCOMPARE(banco.ultimo_id(), 803);
        banco.executar(QStringLiteral("INSERT INTO unidade (nome) VALUES ('unidade do usuário')"));
        QCOMPARE(banco.ultimo_id(), 24);
        banco.executar(
            QStringLiteral("INSERT INTO tipo (descricao, automacao) VALUES ('Tipo do usuário', 0)"));
        QCOMPARE(banco.ultimo_id(), 9);
        banco.executar(QStringLiteral("INSERT INTO instrumento (identificacao) VALUES ('TT-01')"));
        // The sequence keeps the highest id ever used, even after its row is deleted. A value of 1
        // therefore shows that no instrument had been numbered in the shipped file before this
        // one, which an empty table alone would not prove.
        QCOMPARE(banco.executar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'instrumento'"))
                     .first()
                     .value(0)
                     .toInt(),
            1);
    }
};

// Runs with a QCoreApplication, so no display is needed; QImage decodes without a GUI application.
// The moc include that follows is required because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TesteBancoEnviado)
#include "test_banco_enviado.moc"
