#pragma once
// Small fixtures shared by the register tests: counting rows and planting instruments
// with their dependent rows.
#include "ambiente_de_teste.h"
#include "store/connector.h"
#include "store/verifica_integridade.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStandardItemModel>
#include <QTest>

namespace termovix::teste {

// A test installation as the program sees it after start-up: the upgrade has added
// its rows (ranges 799-802), so ranges created by a test get ids above 802.
class InstalacaoDeTeste : public AmbienteDeTeste {
public:
    InstalacaoDeTeste()
    {
        verifica_integridade(ambiente().instalacao.nome_banco(),
            [](const QString& m) { qFatal("upgrade: %s", qPrintable(m)); });
    }
};

inline qlonglong contar(Connector& banco, const QString& tabela_e_condicao, const QVariantList& valores = {})
{
    const Linhas l = banco.select(QStringLiteral("SELECT COUNT(*) FROM ") + tabela_e_condicao, valores);
    return l.isEmpty() ? -1 : l.first().value(0).toLongLong();
}

inline QVariant valor(Connector& banco, const QString& sql, const QVariantList& valores = {})
{
    const Linhas l = banco.select(sql, valores);
    return l.isEmpty() ? QVariant() : l.first().value(0);
}

inline qlonglong nova_faixa(Connector& banco, const QString& nome, qlonglong id_tipo, qlonglong id_unidade,
    const QString& minimo = QStringLiteral("0"), const QString& maximo = QStringLiteral("100"))
{
    banco.insert(QStringLiteral(
                     "INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) VALUES (?, ?, ?, ?, ?)"),
        { nome, id_tipo, id_unidade, minimo, maximo });
    return banco.codigo_inserido;
}

inline qlonglong novo_tipo(Connector& banco, const QString& descricao)
{
    banco.insert(
        QStringLiteral("INSERT INTO tipo (descricao, automacao, endereco) VALUES (?, 0, '')"), { descricao });
    return banco.codigo_inserido;
}

// Windows closed by the code under test are deleted later; the test wants them gone now.
inline void descartar_fechadas()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of one column of a list, top to bottom.
inline QStringList coluna(const QStandardItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

// An instrument on the range with one row in every table that hangs on instruments.
inline qlonglong novo_instrumento(
    Connector& banco, qlonglong id_faixa, qlonglong id_tipo, const QVariant& id_cliente = QVariant())
{
    banco.insert(
        QStringLiteral("INSERT INTO instrumento (identificacao, id_faixa, id_tipo, id_cliente, id_situacao) "
                       "VALUES ('TAG', ?, ?, ?, 1)"),
        { id_faixa, id_tipo, id_cliente });
    const qlonglong id = banco.codigo_inserido;
    banco.insert(
        QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
    banco.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa) "
                                "VALUES ('10', '1', '0.1', ?, ?)"),
        { id, id_faixa });
    banco.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa) "
                                "VALUES ('20', '1', '0.1', ?, ?)"),
        { id, id_faixa });
    banco.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                                "VALUES (1, ?, 'CALIBRADOR')"),
        { id });
    banco.insert(
        QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (1, ?)"), { id });
    banco.insert(
        QStringLiteral("INSERT INTO multicalibracoes_sensores (multicalibracoes_id, sensor_id, junta_fria, "
                       "canal) VALUES (1, ?, 'junta fria interna', 1)"),
        { id });
    return id;
}

} // namespace termovix::teste
