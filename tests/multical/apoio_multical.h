#pragma once
// The installation the multicalibration tests work on: upgraded as at start-up, with
// a few standards and instruments to build definitions over.
#include "ambiente_de_teste.h"
#include "multical/definicao.h"
#include "registros_de_teste.h"
#include "store/verifica_integridade.h"

#include <QTest>

namespace termovix::teste {

class InstalacaoMultical : public AmbienteDeTeste {
public:
    InstalacaoMultical()
    {
        verifica_integridade(ambiente().instalacao.nome_banco(),
            [](const QString& m) { qFatal("upgrade: %s", qPrintable(m)); });
        Connector b = banco();
        ana = criar_usuario_com_nivel(b, QStringLiteral("ana"), 1);
    }

    // The operator of the windows under test, "ana", who may do everything.
    qlonglong ana = 0;

    // A standard of the register; returns its id.
    qlonglong padrao(int id_modelo, const QString& identificacao, const QVariantMap& extra = {})
    {
        Connector b = banco();
        QString colunas = QStringLiteral("id_modelo, identificacao, id_situacao, id_status");
        QString marcas = QStringLiteral("?, ?, 1, 1");
        QVariantList valores { id_modelo, identificacao };
        // Column names, placeholders and values grow in the same pass, which keeps them aligned.
        // The keys become part of the SQL text and must be real column names; only the values are
        // bound.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            colunas += QStringLiteral(", ") + it.key();
            marcas += QStringLiteral(", ?");
            valores << it.value();
        }
        b.insert(
            QStringLiteral("INSERT INTO padrao_instrumentos (%1) VALUES (%2)").arg(colunas, marcas), valores);
        // Read from the same Connector that made the insert, before it runs another statement.
        return b.codigo_inserido;
    }
    qlonglong forno(const QString& identificacao, const QString& modelo = QStringLiteral("BMT"),
        const QString& edicao = QStringLiteral("Nimbel"))
    {
        return padrao(4, identificacao,
            { { QStringLiteral("mod_for"), modelo }, { QStringLiteral("ver_for"), edicao },
                { QStringLiteral("n_serie"), QStringLiteral("F-1") } });
    }
    qlonglong termopar_padrao(const QString& identificacao, bool lumic = false)
    {
        return padrao(5, identificacao,
            { { QStringLiteral("tipo"), QStringLiteral("K") },
                { QStringLiteral("n_serie"), QStringLiteral("S-1") },
                { QStringLiteral("desc_compl"), QStringLiteral("Termopar K de referência") },
                { QStringLiteral("probe_auxiliar"), lumic ? QStringLiteral("1") : QStringLiteral("0") } });
    }
    qlonglong calibrador(const QString& identificacao)
    {
        return padrao(1, identificacao,
            { { QStringLiteral("fabricante"), QStringLiteral("Termovix") },
                { QStringLiteral("n_serie"), QStringLiteral("C-1") } });
    }

    // An instrument under test: a resistance thermometer (type 7) on "Pt100 IEC °C",
    // the others on "Termopar tipo K °C".
    qlonglong instrumento(int id_tipo, const QString& identificacao)
    {
        Connector b = banco();
        // Type 7 gets range 17 and the others range 1. The serial number derives from the
        // identification, so "TP-1" is stored with "NS-TP-1".
        b.insert(QStringLiteral(
                     "INSERT INTO instrumento (identificacao, id_tipo, id_faixa, id_situacao, id_status, "
                     "tipo_sensor, modelo, n_serie, fabricante, probe_auxiliar) "
                     "VALUES (?, ?, ?, 1, 1, 'Termopar K isolação mineral', 'TI-100', ?, 'Fab', 0)"),
            { identificacao, id_tipo, id_tipo == 7 ? 17 : 1, QStringLiteral("NS-") + identificacao });
        return b.codigo_inserido;
    }

    QVariant valor(const QString& sql, const QVariantList& valores = {})
    {
        Connector b = banco();
        const Linhas l = b.select(sql, valores);
        // Only the first column of the first row is returned; with no rows the QVariant is invalid
        // and converts to 0 or an empty string.
        return l.isEmpty() ? QVariant() : l.first().value(0);
    }
    qlonglong contar(const QString& tabela_e_condicao, const QVariantList& valores = {})
    {
        // The argument continues the FROM clause, as in "instrumento WHERE id_tipo = ?" with the
        // value 7 bound.
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela_e_condicao, valores).toLongLong();
    }
    // Makes every statement of the kind on the table fail from now on.
    void quebrar(const QString& quando_tabela)
    {
        Connector b = banco();
        // The argument is an event and its table, such as "INSERT ON instrumento". SQLite fires
        // triggers per affected row, so an UPDATE or DELETE that matches nothing still succeeds.
        // The trigger name is fixed, which allows one call per database.
        QVERIFY(b.update(QStringLiteral("CREATE TRIGGER falha_forcada BEFORE %1 BEGIN "
                                        "SELECT RAISE(ABORT, 'falha forçada'); END")
                             .arg(quando_tabela)));
    }
};

} // namespace termovix::teste
