/*
 * Reads the calibration ranges of one type and unit, matched by their texts rather than by id.
 */
#include "instruments/faixas_consultas.h"

namespace termovix::faixas_inst {

QList<LinhaFaixa> listar_faixas(Connector& banco, const QString& tipo_descricao, const QString& unidade)
{
    // The inner joins leave out a range without a matching unit or type. The arguments follow the
    // order of the placeholders: type, then unit.
    const Linhas linhas
        = banco.select(QStringLiteral("SELECT faixa.id, faixa.nome, unidade.nome, faixa.minimo, "
                                      "faixa.maximo FROM faixa "
                                      "INNER JOIN unidade ON unidade.id = faixa.id_unidade "
                                      "INNER JOIN tipo ON tipo.id = faixa.id_tipo "
                                      "WHERE tipo.descricao = ? AND unidade.nome = ? "
                                      "ORDER BY faixa.id"),
            { tipo_descricao, unidade });
    QList<LinhaFaixa> r;
    // Columns are read by position, so the SELECT list and this row must change together.
    for (const Linha& l : linhas)
        r.append({ l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toString(),
            l.value(3).toString(), l.value(4).toString() });
    return r;
}

} // namespace termovix::faixas_inst
