/*
 * Builds and runs parameterised INSERT statements for test rows. The two record helpers merge
 * their defaults into the test's columns and pass the result to inserir, which reports a refused
 * statement as a test failure.
 */
#include "linhas_de_teste.h"

#include <QStringList>
#include <QTest>

namespace termovix::teste {

namespace {

// The test's own columns win over the defaults.
Colunas com_padroes(const Colunas& padroes, const Colunas& colunas)
{
    // The test's columns come first and a default is added only if its name is absent: giving
    // id_status 1 for a standard keeps that 1 and adds just id_situacao.
    Colunas r = colunas;
    for (const auto& p : padroes) {
        const bool dada
            = std::any_of(colunas.begin(), colunas.end(), [&p](const auto& c) { return c.first == p.first; });
        if (!dada)
            r.append(p);
    }
    return r;
}

} // namespace

qlonglong inserir(Connector& banco, const QString& tabela, const Colunas& colunas)
{
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    for (const auto& c : colunas) {
        nomes << c.first;
        marcas << QStringLiteral("?");
        valores << c.second;
    }
    // Table and column names go into the text and values are bound, so columns a and b give "(a,
    // b) VALUES (?, ?)".
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    if (!banco.insert(sql, valores)) {
        // qFail is called directly because the QFAIL macro returns without a value.
        QTest::qFail(qPrintable(QStringLiteral("fixture refused: ") + sql), __FILE__, __LINE__);
        return 0;
    }
    return banco.codigo_inserido;
}

qlonglong inserir_padrao(Connector& banco, const Colunas& colunas)
{
    return inserir(banco, QStringLiteral("padrao_instrumentos"),
        com_padroes({ { QStringLiteral("id_situacao"), 1 }, { QStringLiteral("id_status"), 3 } }, colunas));
}

qlonglong inserir_instrumento(Connector& banco, const Colunas& colunas)
{
    return inserir(banco, QStringLiteral("instrumento"),
        com_padroes(
            { { QStringLiteral("id_situacao"), 1 }, { QStringLiteral("id_status"), 3 },
                { QStringLiteral("qtd_periodicidade"), 1 }, { QStringLiteral("tipo_data_periodicidade"), 4 },
                { QStringLiteral("qtd_notificar"), 1 }, { QStringLiteral("tipo_data_notificar"), 3 } },
            colunas));
}

} // namespace termovix::teste
