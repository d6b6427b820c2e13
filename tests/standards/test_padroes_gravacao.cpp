// Saving a standard: the fixed traceability rows of each model, the update that only
// touches existing rows, the reset of notification acknowledgements of a part whose
// last calibration changed, and saves that never leave half a standard behind.
#include "ambiente_de_teste.h"
#include "apoio_padroes.h"
#include "standards/gravacao_padrao.h"
#include "standards/verificacao_padrao.h"

#include <QTest>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

// Lets QTest carry a Padrao in a data column, since columns travel as QVariant. The macro has to
// stand outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(termovix::padroes::Padrao)

namespace {

// The tests address the columns by position: 0 code, 1 identification, 2 last calibration, 3
// expiry, 4 certificate, 5 rastr. Ordering by rowid gives the order of insertion, which the tests
// compare with the fixed order of the parts.
Linhas rastreios_gravados(Connector& banco, qlonglong id)
{
    return banco.select(
        QStringLiteral("SELECT nome_esp, identificacao, ultima_calibracao, validade, num_cert, rastr "
                       "FROM rastreabilidade WHERE id_pad = ? ORDER BY rowid"),
        { id });
}

// QVERIFY cannot be used here because it returns without a value, so a failed save ends the whole
// run through qFatal. Tests that expect a refusal call incluir_padrao directly.
qlonglong gravar(Connector& banco, const Padrao& p)
{
    const std::optional<qlonglong> id = incluir_padrao(banco, preparar_gravacao(p));
    if (!id)
        qFatal("incluir_padrao falhou");
    return *id;
}

// Stores one acknowledgement per standard, part and user, the combination that an alteration has
// to clear selectively.
void reconhecer(Connector& banco, qlonglong id, const QString& codigo, int usuario = 1)
{
    banco.insert(QStringLiteral("INSERT INTO notificacoes_padroes (id_instrumento, id_usuario, nome_esp) "
                                "VALUES (?, ?, ?)"),
        { id, usuario, codigo });
}

} // namespace

// Every test builds its own AmbienteDeTeste, so row counts and ids do not depend on the order of
// the tests. Standards are saved through preparar_gravacao and then read back mostly with plain
// SQL, so that a mistake in carregar_padrao cannot hide one in the saving code.
class TestePadroesGravacao : public QObject {
    Q_OBJECT

private slots:
    // Feeds the test of the same name without "_data". The three lists run in parallel, with one
    // entry per traceability row in stored order.
    void linhas_de_rastreabilidade_por_modelo_data()
    {
        QTest::addColumn<Padrao>("padrao");
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QStringList>("validades");
        QTest::addColumn<QStringList>("identificacoes");
        // Both inputs are off, yet three rows are expected: a part not in use keeps its row, with
        // the remaining fields empty.
        QTest::newRow("calibrador sem módulo")
            << calibrador(false, false) << QStringList { "KESTRO", "CP1", "CP2" }
            << QStringList { validade_ok, "", "" } << QStringList { "KES-01", "", "" };
        QTest::newRow("calibrador com os dois módulos")
            << calibrador(true, true) << QStringList { "KESTRO", "CP1", "CP2" }
            << QStringList { validade_ok, validade_ok, "20/12/2025" }
            << QStringList { "KES-01", "MOD-A", "MOD-B" };
        // MAT uses MT and AT, and Nimbel has no VX, so BT and VX have no expiry. All four rows
        // still carry the furnace's identification, even those of unused parts, whereas an unused
        // calibrator input has none.
        QTest::newRow("forno MAT Nimbel") << forno("MAT", "Nimbel") << QStringList { "BT", "MT", "AT", "VX" }
                                          << QStringList { "", validade_ok, validade_ok, "" }
                                          << QStringList { "FOR-01", "FOR-01", "FOR-01", "FOR-01" };
        QTest::newRow("forno BAT Plurex") << forno("BAT", "Plurex") << QStringList { "BT", "MT", "AT", "VX" }
                                          << QStringList { validade_ok, "", validade_ok, validade_ok }
                                          << QStringList { "FOR-01", "FOR-01", "FOR-01", "FOR-01" };
        QTest::newRow("termopar") << termopar() << QStringList { "TP" } << QStringList { validade_ok }
                                  << QStringList { "TP-01" };
        QTest::newRow("termorresistência") << termorresistencia() << QStringList { "TR" }
                                           << QStringList { validade_ok } << QStringList { "TR-01" };
    }

    void linhas_de_rastreabilidade_por_modelo()
    {
        QFETCH(Padrao, padrao);
        QFETCH(QStringList, codigos);
        QFETCH(QStringList, validades);
        QFETCH(QStringList, identificacoes);
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong id = gravar(banco, padrao);

        // The id returned must be that of the standard itself. Saving also inserts traceability
        // rows, so an id taken from the last inserted row of any table could belong to one of
        // those instead.
        QCOMPARE(id,
            banco.select("SELECT seq FROM sqlite_sequence WHERE name = 'padrao_instrumentos'")
                .first()
                .first()
                .toLongLong());
        const Linhas linhas = rastreios_gravados(banco, id);
        // A failed QCOMPARE leaves the function, so this size check also protects the indexing
        // into the expected lists below.
        QCOMPARE(linhas.size(), codigos.size());
        for (int i = 0; i < linhas.size(); ++i) {
            QCOMPARE(linhas[i][0].toString(), codigos[i]);
            QCOMPARE(linhas[i][1].toString(), identificacoes[i]);
            QCOMPARE(linhas[i][3].toString(), validades[i]);
            // A part not in use is stored empty, not with a stale certificate.
            QCOMPARE(linhas[i][4].toString().isEmpty(), validades[i].isEmpty());
        }
        const Linha p
            = banco
                  .select("SELECT id_situacao, id_status, id_modelo, identificacao FROM padrao_instrumentos "
                          "WHERE id = ?",
                      { id })
                  .first();
        // The builders set neither of these values: a newly saved standard ends up with situation
        // 1 and status 3.
        QCOMPARE(p[0].toInt(), 1);
        QCOMPARE(p[1].toInt(), 3);
        QCOMPARE(p[2].toInt(), padrao.id_modelo);
    }

    // Checks how the table separates models. A column belonging to another model is NULL, while a
    // column of the same model that is merely switched off holds "0" or empty text: with CP2 off,
    // chk_mod_cp2 is "0", but mod_for is NULL.
    void colunas_de_cada_modelo()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong cal = gravar(banco, calibrador(true, false));
        Linha l
            = banco
                  .select("SELECT chk_mod_pressao, chk_mod_cp1, chk_mod_cp2, incerteza_cp1, incerteza_cp2, "
                          "fabricante, mod_for, tipo, qtd_fios FROM padrao_instrumentos WHERE id = ?",
                      { cal })
                  .first();
        QCOMPARE(l[0].toString(), QStringLiteral("1"));
        QCOMPARE(l[1].toString(), QStringLiteral("1"));
        QCOMPARE(l[2].toString(), QStringLiteral("0"));
        // The builder supplied "0,05"; the comma has become a point by the time the value is
        // stored.
        QCOMPARE(l[3].toString(), QStringLiteral("0.05"));
        // toString turns NULL into empty text as well, so this line accepts either. The isNull
        // checks are the ones that tell them apart.
        QCOMPARE(l[4].toString(), QString());
        // The manufacturer is written out instead of using fabricante_proprio, so a change to that
        // constant shows up here as a change in the stored text.
        QCOMPARE(l[5].toString(), QStringLiteral("Quelmar"));
        QVERIFY(l[6].isNull() && l[7].isNull() && l[8].isNull());

        const qlonglong forno_id = gravar(banco, forno("BAT", "Plurex"));
        l = banco
                .select("SELECT mod_for, ver_for, n_serie, chk_mod_pressao, tipo FROM padrao_instrumentos "
                        "WHERE id = ?",
                    { forno_id })
                .first();
        QCOMPARE(l[0].toString(), QStringLiteral("BAT"));
        QCOMPARE(l[1].toString(), QStringLiteral("Plurex"));
        QCOMPARE(l[2].toString(), QStringLiteral("1234/5678"));
        QVERIFY(l[3].isNull() && l[4].isNull());

        const qlonglong tp = gravar(banco, termopar("TP-02", true));
        l = banco
                .select(
                    "SELECT tipo, qtd_fios, probe_auxiliar, desc_compl, comp, diam FROM padrao_instrumentos "
                    "WHERE id = ?",
                    { tp })
                .first();
        QCOMPARE(l[0].toString(), QStringLiteral("K"));
        // A thermocouple has no wire count, so the column is NULL. This differs from the "-"
        // stored further down for a resistance sensor.
        QVERIFY(l[1].isNull());
        QCOMPARE(l[2].toString(), QStringLiteral("1"));
        QCOMPARE(l[3].toString(), QStringLiteral("Termopar tipo K"));

        const qlonglong tr = gravar(banco, termorresistencia("TR-02", "-"));
        l = banco
                .select("SELECT tipo, qtd_fios, probe_auxiliar FROM padrao_instrumentos WHERE id = ?", { tr })
                .first();
        QCOMPARE(l[0].toString(), QStringLiteral("Pt100 IEC"));
        // The dash is stored as given, because it is a value in its own right for a resistance
        // sensor and not a missing one.
        QCOMPARE(l[1].toString(), QStringLiteral("-"));
        QCOMPARE(l[2].toString(), QStringLiteral("0"));
    }

    void carregar_devolve_o_que_foi_gravado()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        // The comparison uses the prepared standard and not the raw one, because preparation turns
        // "0,05" into "0.05", which is what comes back on loading.
        const Padrao original = preparar_gravacao(calibrador(true, true));
        const qlonglong id = *incluir_padrao(banco, original);
        const std::optional<PadraoCarregado> c = carregar_padrao(banco, id);
        QVERIFY(c);
        QCOMPARE(c->descricao_modelo, QStringLiteral("Kestro 200"));
        QCOMPARE(c->descricao_status, QStringLiteral("Cadastrado"));
        QCOMPARE(c->padrao.id, id);
        QCOMPARE(c->padrao.incerteza_cp1, QStringLiteral("0.05"));
        QVERIFY(c->padrao.mod_pressao && c->padrao.mod_cp1 && c->padrao.mod_cp2);
        QCOMPARE(c->padrao.rastreios, original.rastreios);
        // The loaded standard comes with its last calibrations keyed by part code. alterar_padrao
        // later receives this map as the state before the edit.
        QCOMPARE(c->ultimas_calibracoes.value("CP2"), ultima_ok);
        // An id that does not exist gives an empty optional, so callers must test the result
        // before using it.
        QVERIFY(!carregar_padrao(banco, id + 100));
    }

    void alteracao_zera_avisos_so_da_parte_recalibrada()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong id = gravar(banco, forno("BAT", "Plurex"));
        const qlonglong outro = gravar(banco, forno("BAT", "Plurex", "FOR-02"));
        // Nine acknowledgements in all: three parts for two users on the first standard, and three
        // parts for one user on the second. Recalibrating AT on the first must remove exactly two
        // of them and leave seven.
        for (const char* codigo : { "BT", "AT", "VX" }) {
            reconhecer(banco, id, codigo, 1);
            reconhecer(banco, id, codigo, 2);
            reconhecer(banco, outro, codigo, 1);
        }
        PadraoCarregado c = *carregar_padrao(banco, id);
        // The edits go into a copy, while c keeps the calibration dates as loaded. alterar_padrao
        // needs those old dates to find out which parts were recalibrated.
        Padrao p = c.padrao;
        p.rastreio_editavel("BT").num_cert = QStringLiteral("NOVO-CERT"); // not a recalibration
        p.rastreio_editavel("AT").ultima_calibracao = QStringLiteral("01/03/2025");
        p.rastreio_editavel("AT").validade = QStringLiteral("01/03/2026");
        // AT alone is reported, although the BT certificate changed too: a part counts as
        // recalibrated when its last calibration differs from the loaded one.
        QCOMPARE(partes_recalibradas(p, c.ultimas_calibracoes), QStringList { "AT" });
        QVERIFY(alterar_padrao(banco, preparar_gravacao(p), c.ultimas_calibracoes));

        const Linhas restantes
            = banco.select("SELECT id_instrumento, nome_esp, id_usuario FROM notificacoes_padroes "
                           "ORDER BY id_instrumento, nome_esp, id_usuario");
        QStringList vistos;
        // The ids are replaced by "este" and "outro", so the expected list does not depend on
        // actual numbers. The first standard has the lower id, which is why its entries come first
        // in the sorted result.
        for (const Linha& l : restantes)
            vistos << QStringLiteral("%1 %2 %3")
                          .arg(l[0].toLongLong() == id ? "este" : "outro", l[1].toString(), l[2].toString());
        QCOMPARE(vistos,
            (QStringList { "este BT 1", "este BT 2", "este VX 1", "este VX 2", "outro AT 1", "outro BT 1",
                "outro VX 1" }));
        const Linhas linhas = rastreios_gravados(banco, id);
        // Four rows before and four after: the alteration updates them in place. Index 2 is AT in
        // the fixed order BT, MT, AT, VX.
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas[0][4].toString(), QStringLiteral("NOVO-CERT"));
        QCOMPARE(linhas[2][2].toString(), QStringLiteral("01/03/2025"));
    }

    void alteracao_das_colunas_do_modelo()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong id = gravar(banco, termorresistencia());
        PadraoCarregado c = *carregar_padrao(banco, id);
        Padrao p = c.padrao;
        p.id_situacao = 2;
        p.identificacao = QStringLiteral("TR-01B");
        p.qtd_fios = QStringLiteral("3 fios");
        // Quotes and the LIKE wildcards must come back unchanged, which would fail if the text
        // were pasted into the SQL instead of being bound.
        p.observacoes = QStringLiteral("texto com 'aspas', % e _");
        QVERIFY(alterar_padrao(banco, preparar_gravacao(p), c.ultimas_calibracoes));
        const Linha l = banco
                            .select("SELECT id_situacao, id_status, qtd_fios, observacoes, data_cadastro "
                                    "FROM padrao_instrumentos WHERE id = ?",
                                { id })
                            .first();
        QCOMPARE(l[0].toInt(), 2);
        // Status and registration date were not edited, so both must survive the alteration.
        QCOMPARE(l[1].toInt(), 3);
        QCOMPARE(l[2].toString(), QStringLiteral("3 fios"));
        QCOMPARE(l[3].toString(), p.observacoes);
        QCOMPARE(l[4].toString(), QStringLiteral("14/03/2025"));
        // The traceability row carries the new identification; still one row.
        const Linhas linhas = rastreios_gravados(banco, id);
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas[0][1].toString(), QStringLiteral("TR-01B"));
    }

    void linha_perdida_e_gravada_de_novo()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const qlonglong id = gravar(banco, calibrador(false, false));
        PadraoCarregado c = *carregar_padrao(banco, id);
        // Removes a row behind the back of the saving code, to reproduce a standard whose fixed
        // set of rows is incomplete.
        banco.delete_("DELETE FROM rastreabilidade WHERE id_pad = ? AND nome_esp = 'CP2'", { id });
        // Built afresh instead of loaded, so that it holds all three parts including the lost CP2.
        // The builder does not set the id, so it is copied by hand; without it the alteration
        // would not point at the stored standard.
        Padrao p = calibrador(false, true);
        p.id = id;
        QVERIFY(alterar_padrao(banco, preparar_gravacao(p), c.ultimas_calibracoes));
        // Three rows and not two: an update that matches no row has to be followed by an insert,
        // or the part would stay lost.
        QCOMPARE(contar(banco, "SELECT count(*) FROM rastreabilidade WHERE id_pad = ?", { id }), 3);
        QCOMPARE(
            banco
                .select(
                    "SELECT identificacao FROM rastreabilidade WHERE id_pad = ? AND nome_esp = 'CP2'", { id })
                .first()
                .first()
                .toString(),
            QStringLiteral("MOD-B"));
    }

    void falha_na_rastreabilidade_nao_deixa_padrao_pela_metade()
    {
        AmbienteDeTeste amb;
        // Two connectors work on the same database: preparo sets up triggers and reads results,
        // while banco runs the saves that must fail and collects their messages.
        Connector preparo = amb.banco();
        // CP2 is the last of the three calibrator rows, so the failure comes after the standard
        // and the first two parts have been written. Both counts being 0 afterwards proves that
        // those writes were undone.
        preparo.update("CREATE TRIGGER recusa_cp2 BEFORE INSERT ON rastreabilidade WHEN NEW.nome_esp = 'CP2' "
                       "BEGIN SELECT RAISE(ABORT, 'CP2 recusado'); END");
        QStringList erros;
        // The lambda holds a reference to erros, which is therefore declared first and outlives
        // the connector.
        Connector banco(amb.ambiente().instalacao.nome_banco(), [&](const QString& m) { erros << m; });
        QVERIFY(!incluir_padrao(banco, preparar_gravacao(calibrador(true, true))));
        QCOMPARE(erros, QStringList { "CP2 recusado" });
        QCOMPARE(contar(preparo, "SELECT count(*) FROM padrao_instrumentos"), 0);
        QCOMPARE(contar(preparo, "SELECT count(*) FROM rastreabilidade"), 0);

        // The trigger has to go before the next save, since gravar ends the run when a save fails.
        preparo.update("DROP TRIGGER recusa_cp2");
        const qlonglong id = gravar(preparo, calibrador(true, true));
        reconhecer(preparo, id, "KESTRO");
        PadraoCarregado c = *carregar_padrao(preparo, id);
        // The trigger fires on any update of the CP2 row, even one that writes the same values.
        // That is why changing only the identification and KESTRO below is enough to make the
        // alteration fail.
        preparo.update(
            "CREATE TRIGGER recusa_update BEFORE UPDATE ON rastreabilidade WHEN NEW.nome_esp = 'CP2' "
            "BEGIN SELECT RAISE(ABORT, 'sem update'); END");
        Padrao p = c.padrao;
        p.identificacao = QStringLiteral("NOVO");
        // The new date makes KESTRO count as recalibrated, so its acknowledgement would be due for
        // deletion. It must still be there after the failure, together with the old
        // identification.
        p.rastreio_editavel("KESTRO").ultima_calibracao = QStringLiteral("01/02/2025");
        QVERIFY(!alterar_padrao(banco, preparar_gravacao(p), c.ultimas_calibracoes));
        QCOMPARE(preparo.select("SELECT identificacao FROM padrao_instrumentos WHERE id = ?", { id })
                     .first()
                     .first()
                     .toString(),
            QStringLiteral("KES-01"));
        QCOMPARE(contar(preparo, "SELECT count(*) FROM notificacoes_padroes"), 1);
    }
};

// Starts a plain core application, as no test here needs a window or a display. The .moc include
// below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestePadroesGravacao)
#include "test_padroes_gravacao.moc"
