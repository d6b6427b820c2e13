#pragma once
// The registers a furnace download links to, written straight into a test database:
// the sensors under test, the reference sensors and the furnaces with the blocks of
// their traceability.
#include "linhas_de_teste.h"

namespace termovix::teste {

// A sensor under test (type and range of the instrument register) with its tag and
// connection; mais: further columns of the row.
inline qlonglong inserir_sensor(
    Connector& banco, int tipo, int faixa, const QString& tag, const QString& fios, const Colunas& mais = {})
{
    return inserir_instrumento(banco,
        Colunas { { "id_tipo", tipo }, { "id_faixa", faixa }, { "identificacao", tag },
            { "parametro1", fios }, { "probe_auxiliar", 0 } }
            + mais);
}

// A reference sensor of the standards register (lumic: the Lumic auxiliary probe).
inline qlonglong inserir_sensor_padrao(
    Connector& banco, int modelo, const QString& tag, const QString& tipo, const QString& fios, bool lumic)
{
    return inserir_padrao(banco,
        { { "id_modelo", modelo }, { "identificacao", tag }, { "tipo", tipo }, { "qtd_fios", fios },
            { "probe_auxiliar", QString::number(int(lumic)) } });
}

// A furnace standard of the given version and serial number.
inline qlonglong inserir_forno(Connector& banco, const QString& tag, const QString& serie,
    const QString& versao = QStringLiteral("Plurex"))
{
    return inserir_padrao(
        banco, { { "id_modelo", 4 }, { "identificacao", tag }, { "n_serie", serie }, { "ver_for", versao } });
}

// One part (a furnace's block, a sensor's name) of a standard's traceability.
inline void inserir_rastreabilidade(
    Connector& banco, qlonglong padrao, const QString& parte, const QVariant& rastr)
{
    inserir(banco, "rastreabilidade", { { "id_pad", padrao }, { "nome_esp", parte }, { "rastr", rastr } });
}

} // namespace termovix::teste
