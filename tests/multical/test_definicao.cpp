// Storing, reloading and deleting multicalibration definitions of both kinds.
#include "apoio_multical.h"
#include "multical/definicao.h"
#include "store/revisoes.h"

using namespace termovix;
using namespace termovix::multical;
using namespace termovix::teste;

// Drives salvar_como, salvar, carregar and excluir against a fresh InstalacaoMultical in each
// case, then counts rows in the tables to see what a call left behind. Most cases start from
// completa(), which creates the instruments and standards first, so that the definition refers to
// ids handed out by that same installation. The cases that force a database failure take their
// connector from ambiente().conector(nullptr) instead of banco(), and call quebrar() only once the
// rows they need exist. Declaring Tipo as a metatype lets it travel through the data columns.
Q_DECLARE_METATYPE(termovix::multical::Tipo)

class TestDefinicao : public QObject {
    Q_OBJECT

    Definicao completa(InstalacaoMultical& inst, Tipo tipo)
    {
        Definicao d;
        d.tipo = tipo;
        d.unidade = QStringLiteral("°C");
        d.tempo = QStringLiteral("120");
        // The indicator kind leaves this field empty, so the round trip also covers an empty text
        // among filled ones.
        d.estabilizacao = tipo == Tipo::sensores ? QStringLiteral("Canal 0") : QString();
        d.temperatura_estabilizacao = QStringLiteral("0.5");
        d.ponto_final = QStringLiteral("25.0");
        d.sensor_padrao = QString::number(inst.termopar_padrao(QStringLiteral("TP-REF")));
        d.junta_fria_sensor_padrao = QStringLiteral("junta fria externa");
        d.forno_padrao = QString::number(inst.forno(QStringLiteral("FORNO-1")));
        d.lado_forno = QStringLiteral("forno2");
        d.modelo_forno = QStringLiteral("MT");
        d.calibrador_padrao = QString::number(inst.calibrador(QStringLiteral("KES-1")));
        // ordem_pontos and pontos are parallel lists: "1°" belongs to 100.00 and "3°" to 12.50.
        // The values descend, so a reload that sorted them upwards would put 12.50 first and fail
        // the comparison.
        d.ordem_pontos = QStringList { QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°") };
        d.pontos = QStringList { QStringLiteral("100.00"), QStringLiteral("50.00"), QStringLiteral("12.50") };
        const int tipo_instrumento = tipo == Tipo::sensores ? 6 : 2;
        for (int i = 1; i <= 3; ++i) {
            // sensores_id, juntas_frias and canais are matched by index and must grow together:
            // pass 2 gives the id of S2, its second text and channel "2".
            d.sensores_id.append(
                QString::number(inst.instrumento(tipo_instrumento, QStringLiteral("S%1").arg(i))));
            // What this list holds depends on the kind: a cold junction choice for sensors, a text
            // of the instrument's own such as "NS-S2" for indicators.
            d.juntas_frias.append(tipo == Tipo::sensores ? QStringLiteral("junta fria interna")
                                                         : QStringLiteral("NS-S%1").arg(i));
            d.canais.append(QString::number(i));
        }
        return d;
    }

private slots:
    void salva_como_e_recarrega_cada_campo_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::newRow("sensores") << Tipo::sensores;
        QTest::newRow("indicadores") << Tipo::indicadores;
    }
    void salva_como_e_recarrega_cada_campo()
    {
        QFETCH(Tipo, tipo);
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const Definicao d = completa(inst, tipo);
        // The name goes in as a separate argument and d is const, so neither the new id nor the
        // name ends up in d; the expected value below has to add both.
        const ResultadoGravacao r = salvar_como(banco, d, QStringLiteral("Forno BMT — termopares K"));
        QVERIFY(r.ok);
        QVERIFY(r.id > 0);

        const auto c = carregar(banco, r.id);
        QVERIFY(c);
        Definicao esperado = d;
        esperado.id = r.id;
        esperado.nome = QStringLiteral("Forno BMT — termopares K");
        QCOMPARE(c->definicao, esperado);
        // Besides the definition, carregar returns one row per instrument in the saved order, so
        // row 0 describes S1.
        QCOMPARE(c->linhas.size(), 3);
        QCOMPARE(c->linhas[0].value(1), QStringLiteral("S1"));
        QCOMPARE(c->linhas[0].value(3), QStringLiteral("Termopar tipo K °C"));
        QCOMPARE(c->linhas[0].value(5), QStringLiteral("°C"));
        // The one column checked here that depends on the kind: a dash for sensors, an empty text
        // for indicators.
        QCOMPARE(c->linhas[0].value(7), tipo == Tipo::sensores ? QStringLiteral("-") : QString());
        // Reads the stored number itself. The comparison above would still pass if saving and
        // loading mapped the kind wrongly in the same way.
        QCOMPARE(inst.valor(QStringLiteral("SELECT tipo_multicalibracao FROM multicalibracoes WHERE id = ?"),
                         { r.id })
                     .toInt(),
            int(tipo));
    }

    // A name alone is enough to save. In SQL an empty text is not NULL, so a single one of these
    // columns stored as '' would bring the count from 1 to 0.
    void campos_vazios_sao_gravados_como_nulos()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const ResultadoGravacao r = salvar_como(banco, Definicao {}, QStringLiteral("Só a linha"));
        QVERIFY(r.ok);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes WHERE id = ? AND estabilizacao IS NULL AND "
                                            "ponto_final IS NULL AND sensor_padrao IS NULL AND "
                                            "calibrador_padrao IS NULL AND unidade IS NULL"),
                     { r.id }),
            1);
        // Empty lists write no rows at all. Counting the whole table is enough, since this is the
        // only definition in the installation.
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_pontos")), 0);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_sensores")), 0);
    }

    void salvar_sobrescreve_a_definicao()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        Definicao d = completa(inst, Tipo::sensores);
        // salvar finds the row to overwrite through d.id, so the id given by the first save has to
        // be put back into d.
        d.id = salvar_como(banco, d, QStringLiteral("A")).id;
        // Fewer points than before: three shrink to one, so old rows that were not removed would
        // come back on reload.
        d.pontos = QStringList { QStringLiteral("300.00") };
        d.ordem_pontos = QStringList { QStringLiteral("1°") };
        // The first entry leaves both lists to keep them aligned. S2 and S3 remain, and the new
        // channel list moves them from channels 2 and 3 to 1 and 2.
        d.sensores_id.removeFirst();
        d.juntas_frias.removeFirst();
        d.canais = QStringList { QStringLiteral("1"), QStringLiteral("2") };
        // A field that had a value must become empty again, not keep what the first save stored.
        d.calibrador_padrao.clear();
        QVERIFY(salvar(banco, d).ok);
        QCOMPARE(carregar(banco, d.id)->definicao, d);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 1);
    }

    void nomes_data()
    {
        QTest::addColumn<QString>("nome");
        // An empty refusal means the name is accepted; this one column decides the expected ok
        // flag and row count as well.
        QTest::addColumn<QString>("recusa");
        QTest::newRow("vazio") << QString() << msg_nome_vazio;
        QTest::newRow("só espaços") << QStringLiteral("   ") << msg_nome_vazio;
        // Names are unique across both kinds: the new definition is of the default kind, sensors,
        // yet an indicator definition already holding the name blocks it.
        QTest::newRow("igual a um de indicadores") << QStringLiteral("Indicadores X") << msg_nome_existe;
        QTest::newRow("igual a um de sensores") << QStringLiteral("Forno A") << msg_nome_existe;
        // The comparison is case-sensitive, so this one may stand beside "Forno A".
        QTest::newRow("só difere na caixa") << QStringLiteral("forno a") << QString();
        // Quotes, and the LIKE wildcards in the next row, must be stored and read back literally.
        QTest::newRow("aspas") << QStringLiteral("O'Brien \"K\"") << QString();
        QTest::newRow("curingas") << QStringLiteral("100% _teste") << QString();
        // A long name must come back whole; the reload below compares all 300 characters.
        QTest::newRow("300 caracteres") << QString(300, QLatin1Char('x')) << QString();
    }
    void nomes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, recusa);
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        QVERIFY(salvar_como(banco, Definicao {}, QStringLiteral("Forno A")).ok);
        Definicao ind;
        ind.tipo = Tipo::indicadores;
        QVERIFY(salvar_como(banco, ind, QStringLiteral("Indicadores X")).ok);

        const ResultadoGravacao r = salvar_como(banco, Definicao {}, nome);
        QCOMPARE(r.recusa, recusa);
        QCOMPARE(r.ok, recusa.isEmpty());
        // Two definitions were saved above, so an accepted name makes three and a refused one
        // leaves two.
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), recusa.isEmpty() ? 3 : 2);
        if (r.ok)
            QCOMPARE(carregar(banco, r.id)->definicao.nome, nome);
        // A refused name is reported through recusa alone; toasts are for database failures.
        QVERIFY(inst.toasts.toasts.isEmpty());
    }

    // A failure after the points were rewritten must not leave the definition without
    // them: the whole save is rolled back and the toast gives the database's reason.
    void falha_no_meio_de_salvar_deixa_a_definicao_como_estava()
    {
        InstalacaoMultical inst;
        Connector banco = inst.ambiente().conector(nullptr);
        Definicao d = completa(inst, Tipo::sensores);
        d.id = salvar_como(banco, d, QStringLiteral("A")).id;
        // Read back from the database rather than copied from d, so it carries the stored name "A"
        // and is exactly what must still be there after the failure.
        const Definicao gravada = carregar(banco, d.id)->definicao;

        // Has to come after the first save, which itself inserts into this table.
        inst.quebrar(QStringLiteral("INSERT ON multicalibracoes_sensores"));
        // Name and points both differ from the stored ones, so a half-finished save would show in
        // either.
        Definicao alterada = d;
        alterada.nome = QStringLiteral("B");
        alterada.pontos = QStringList { QStringLiteral("1.00") };
        alterada.ordem_pontos = QStringList { QStringLiteral("1°") };
        QVERIFY(!salvar(banco, alterada).ok);

        QCOMPARE(carregar(banco, d.id)->definicao, gravada);
        QCOMPARE(inst.toasts.toasts.size(), 1);
        QCOMPARE(inst.toasts.toasts[0].titulo, QStringLiteral("Erro"));
        // The text of the forced failure must reach the operator inside the toast message.
        QVERIFY(inst.toasts.toasts[0].mensagem.contains(QStringLiteral("falha forçada")));
    }

    void falha_no_meio_de_salvar_como_nao_grava_nada()
    {
        InstalacaoMultical inst;
        Connector banco = inst.ambiente().conector(nullptr);
        const Definicao d = completa(inst, Tipo::indicadores);
        inst.quebrar(QStringLiteral("INSERT ON multicalibracoes_sensores"));
        const ResultadoGravacao r = salvar_como(banco, d, QStringLiteral("Nova"));
        QVERIFY(!r.ok);
        // An empty recusa together with ok false is how a caller tells a database failure from a
        // refused name.
        QVERIFY(r.recusa.isEmpty());
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 0);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_pontos")), 0);
    }

    void canais_em_ordem_numerica()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const qlonglong id = salvar_como(banco, Definicao {}, QStringLiteral("A")).id;
        // Rows written in this order, the channels as texts: a text order would give 10, 2, 9.
        for (const char* canal : { "10", "2", "9" })
            banco.insert(
                QStringLiteral("INSERT INTO multicalibracoes_sensores VALUES (?, ?, '', CAST(? AS TEXT))"),
                { id, inst.instrumento(6, QStringLiteral("C%1").arg(canal)), QString::fromLatin1(canal) });
        const auto c = carregar(banco, id);
        QCOMPARE(c->definicao.canais, (QStringList { "2", "9", "10" }));
        // The rows follow the same order as the channels: the instrument made for channel 2 comes
        // first although it was inserted second.
        QCOMPARE(c->linhas.first().value(1), QStringLiteral("C2"));
    }

    void padroes_e_instrumentos_excluidos_depois()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const Definicao d = completa(inst, Tipo::sensores);
        const qlonglong id = salvar_como(banco, d, QStringLiteral("A")).id;
        // Removes the standards' rows while the definition still holds their ids.
        banco.delete_(QStringLiteral("DELETE FROM padrao_instrumentos"));
        banco.delete_(QStringLiteral("DELETE FROM instrumento WHERE id = ?"), { d.sensores_id[1] });
        const auto c = carregar(banco, id);
        QVERIFY(c);
        // A reference to a deleted standard is kept as it was saved.
        QCOMPARE(c->definicao.forno_padrao, d.forno_padrao);
        // A deleted instrument drops out of the list instead: without S2, S1 and S3 remain in
        // their order.
        QCOMPARE(c->definicao.sensores_id, (QStringList { d.sensores_id[0], d.sensores_id[2] }));
    }

    // Deleted from the list while its window stayed open: saving must neither report
    // success nor leave points and sensors of no definition.
    void salvar_definicao_excluida_e_recusado()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        Definicao d = completa(inst, Tipo::sensores);
        d.id = salvar_como(banco, d, QStringLiteral("A")).id;
        QVERIFY(excluir(banco, d.id));
        const ResultadoGravacao r = salvar(banco, d);
        QVERIFY(!r.ok);
        // The missing row comes back as a refusal with its own message, not as a database error,
        // which is why no toast is expected.
        QCOMPARE(r.recusa, msg_definicao_excluida);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_pontos")), 0);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_sensores")), 0);
        QVERIFY(inst.toasts.toasts.isEmpty());
    }

    void carregar_id_inexistente()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        // An unknown id gives an empty result, not a blank definition, so callers must test it
        // before reading.
        QVERIFY(!carregar(banco, 42));
    }

    void excluir_remove_a_definicao_e_as_associacoes()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const Definicao d = completa(inst, Tipo::sensores);
        const qlonglong outra = salvar_como(banco, d, QStringLiteral("A")).id;
        // Saved second so that it holds the highest id. Once it is deleted, SQLite's next id is
        // again one above the other definition's, which the reuse check at the end depends on.
        const qlonglong id = salvar_como(banco, d, QStringLiteral("B")).id;
        // S1 and S2 are assigned to the definition that will be deleted and S3 to the one that
        // stays, so a delete reaching too far shows in the last counts.
        for (const QString& sensor : d.sensores_id.mid(0, 2))
            banco.insert(
                QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"), { id, sensor });
        banco.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"),
            { outra, d.sensores_id[2] });
        QVERIFY(excluir(banco, id));
        QVERIFY(!carregar(banco, id));
        QCOMPARE(
            inst.contar(QStringLiteral("multicalibracoes_pontos WHERE id_multicalibracoes = ?"), { id }), 0);
        QCOMPARE(
            inst.contar(QStringLiteral("multicalibracoes_sensores WHERE multicalibracoes_id = ?"), { id }),
            0);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracao_x_sensor WHERE id_padrao = ?"), { id }), 0);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracao_x_sensor WHERE id_padrao = ?"), { outra }), 1);
        // Both definitions were saved with the same points and sensors; the survivor must still
        // have its own three points.
        QCOMPARE(carregar(banco, outra)->definicao.pontos.size(), 3);
        // The id SQLite gives the next definition is the deleted one: no instrument opens it.
        QCOMPARE(salvar_como(banco, d, QStringLiteral("C")).id, id);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracao_x_sensor WHERE id_padrao = ?"), { id }), 0);
    }

    void falha_ao_excluir_nao_remove_nada_data()
    {
        // The failure is placed in turn on each of two tables, so the rollback is tested wherever
        // either one comes in the order of deletion.
        QTest::addColumn<QString>("tabela");
        QTest::newRow("definição") << QStringLiteral("multicalibracoes");
        QTest::newRow("associação") << QStringLiteral("multicalibracao_x_sensor");
    }
    void falha_ao_excluir_nao_remove_nada()
    {
        QFETCH(QString, tabela);
        InstalacaoMultical inst;
        Connector banco = inst.ambiente().conector(nullptr);
        const Definicao d = completa(inst, Tipo::sensores);
        const qlonglong id = salvar_como(banco, d, QStringLiteral("A")).id;
        banco.insert(
            QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"), { id, d.sensores_id[0] });
        inst.quebrar(QStringLiteral("DELETE ON ") + tabela);
        QVERIFY(!excluir(banco, id));
        // Three points and three sensors mean that any delete done before the failing one was
        // undone.
        QCOMPARE(carregar(banco, id)->definicao.pontos.size(), 3);
        QCOMPARE(carregar(banco, id)->definicao.sensores_id.size(), 3);
        QCOMPARE(inst.contar(QStringLiteral("multicalibracao_x_sensor WHERE id_padrao = ?"), { id }), 1);
    }

    void atualizacao_remove_associacoes_a_definicoes_excluidas()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const Definicao d = completa(inst, Tipo::indicadores);
        const qlonglong id = salvar_como(banco, d, QStringLiteral("A")).id;
        // Left by a version that deleted definitions without their assignments.
        for (const QVariant& definicao : { QVariant(id), QVariant(id + 1), QVariant() })
            banco.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor VALUES (?, ?)"),
                { definicao, d.sensores_id[0] });
        // Sets the stored schema revision back, so that atualizar has the later steps to run again
        // on this database.
        banco.update(QStringLiteral("PRAGMA user_version = 5"));
        revisoes::atualizar(inst.ambiente().instalacao.nome_banco(), {});
        // group_concat joins the remaining ids into one text: with id 1, a surviving row for id +
        // 1 would read "1,2" instead of "1".
        QCOMPARE(inst.valor(QStringLiteral("SELECT group_concat(id_padrao) FROM multicalibracao_x_sensor")),
            QVariant(QString::number(id)));
    }

    void pontos_do_instrumento_em_ordem_gravada()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        const qlonglong ind = inst.instrumento(2, QStringLiteral("I1"));
        for (const char* v : { "200.0", "0.0", "100.0" })
            banco.insert(QStringLiteral("INSERT INTO ponto (valor, id_instrumento) VALUES (?, ?)"),
                { QString::fromLatin1(v), ind });
        // The values are neither ascending nor descending, so any sorting by value would change
        // the list.
        QCOMPARE(pontos_do_instrumento(banco, ind), (QStringList { "200.0", "0.0", "100.0" }));
        // An instrument without points gives an empty list.
        QVERIFY(pontos_do_instrumento(banco, inst.instrumento(2, QStringLiteral("I2"))).isEmpty());
    }
};

// Runs under a QCoreApplication and needs no display, so cases added here must not create widgets.
QTEST_GUILESS_MAIN(TestDefinicao)
#include "test_definicao.moc"
