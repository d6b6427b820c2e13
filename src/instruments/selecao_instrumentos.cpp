/*
 * Builds the eight-value rows the pickers show, narrows them by search text and words the refusals
 * given before a row is used. sensores and indicadores read the store and strip temperature units
 * from the range names; filtrar then works on such a list in memory. The verificar functions
 * return a message, and an empty string means accepted. Nothing here holds state, but the value
 * order built by the two queries has to keep matching Coluna, because the other functions read
 * rows by that index.
 */
#include "instruments/selecao_instrumentos.h"

namespace termovix::selecao {

namespace {

// With com_espaco the space goes along with the unit, so "K °C" gives "K", while a unit with no
// space before it stays. Without it only the symbol goes, so "0 a 100 °C" keeps its trailing
// space.
QString sem_unidade_temperatura(QString texto, bool com_espaco)
{
    if (com_espaco) {
        texto.remove(QStringLiteral(" °C"));
        texto.remove(QStringLiteral(" °F"));
    } else {
        texto.remove(QStringLiteral("°C"));
        texto.remove(QStringLiteral("°F"));
    }
    return texto;
}

// Only A to Z shift, by 32 to their lowercase codes, so "Á" and "á" stay different in a search.
QChar minuscula_ascii(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
}

} // namespace

QString tipo_do_sensor(const QString& nome_faixa)
{
    QString t = sem_unidade_temperatura(nome_faixa, true);
    t.remove(QStringLiteral("Termopar tipo "));
    return t;
}

QString faixa_do_indicador(const QString& nome_faixa)
{
    return sem_unidade_temperatura(nome_faixa, false);
}

QList<LinhaSelecao> sensores(Connector& banco)
{
    const Linhas linhas = banco.select(QStringLiteral(
        "SELECT instrumento.id, instrumento.identificacao, instrumento.tipo_sensor, faixa.nome, "
        "instrumento.parametro1, unidade.nome, conector.descricao FROM instrumento "
        "INNER JOIN faixa ON faixa.id = instrumento.id_faixa "
        "INNER JOIN unidade ON unidade.id = faixa.id_unidade "
        "INNER JOIN conector ON conector.id = instrumento.probe_auxiliar "
        "WHERE instrumento.id_tipo IN (6, 7) ORDER BY instrumento.id"));
    QList<LinhaSelecao> r;
    // The query gives seven columns and the row needs eight: the empty string fills canal, which
    // moves the connector from query column 6 to index 7.
    for (const Linha& l : linhas)
        r.append({ l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
            tipo_do_sensor(l.value(3).toString()), sem_unidade_temperatura(l.value(4).toString(), true),
            l.value(5).toString(), QString(), l.value(6).toString() });
    return r;
}

QList<LinhaSelecao> indicadores(Connector& banco)
{
    const Linhas linhas
        = banco.select(QStringLiteral("SELECT instrumento.id, instrumento.identificacao, instrumento.modelo, "
                                      "faixa.nome, instrumento.n_serie, "
                                      "unidade.nome FROM instrumento "
                                      "INNER JOIN faixa ON faixa.id = instrumento.id_faixa "
                                      "INNER JOIN unidade ON unidade.id = faixa.id_unidade "
                                      "WHERE instrumento.id_tipo = 2 ORDER BY instrumento.id"));
    QList<LinhaSelecao> r;
    for (const Linha& l : linhas)
        r.append({ l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
            faixa_do_indicador(l.value(3).toString()), l.value(4).toString(), l.value(5).toString(),
            QString(), QString() });
    return r;
}

bool comeca_com(const QString& texto, const QString& prefixo)
{
    // This test also keeps texto[i] inside the string in the loop below. An empty prefix passes
    // and matches.
    if (prefixo.size() > texto.size())
        return false;
    for (qsizetype i = 0; i < prefixo.size(); ++i)
        if (minuscula_ascii(texto[i]) != minuscula_ascii(prefixo[i]))
            return false;
    return true;
}

QList<LinhaSelecao> filtrar(const QList<LinhaSelecao>& linhas, Coluna coluna, const QString& texto)
{
    if (texto.isEmpty())
        return linhas;
    QList<LinhaSelecao> r;
    const int c = int(coluna);
    // Ids are compared as numbers, so " 007" finds 7 and "12" does not find 120. Text that is not
    // a number gives an empty list, not the full one.
    if (coluna == Coluna::id) {
        bool ok = false;
        const qlonglong id = texto.trimmed().toLongLong(&ok);
        if (!ok)
            return r;
        for (const LinhaSelecao& l : linhas)
            if (l.value(c).toLongLong() == id)
                r.append(l);
        return r;
    }
    for (const LinhaSelecao& l : linhas)
        if (comeca_com(l.value(c), texto))
            r.append(l);
    return r;
}

QString verificar_adicao(
    const QStringList& identificacoes_na_tabela, const LinhaSelecao* escolhida, const QString& nome)
{
    if (!escolhida)
        return QStringLiteral("Nenhum %1 foi selecionado").arg(nome);
    // The comparison is exact, case included, so "tag1" and "TAG1" count as two instruments.
    if (identificacoes_na_tabela.contains(escolhida->value(int(Coluna::identificacao))))
        return QStringLiteral("Não foi possível adicionar, pois esse %1 já se encontra na tabela").arg(nome);
    return {};
}

QString limite_atingido(const QString& nome)
{
    return QStringLiteral("Não foi possível adicionar, limite de %1es foi atingido").arg(nome);
}

bool precisa_junta(const LinhaSelecao& linha)
{
    return linha.value(int(Coluna::tipo)).size() == 1;
}

QString verificar_canal(
    const LinhaSelecao* escolhida, const QString& tipo_esperado, const QString& fios_esperados)
{
    if (!escolhida)
        return QStringLiteral("Nenhum sensor foi selecionado");
    if (escolhida->value(int(Coluna::tipo)) != tipo_esperado)
        return QStringLiteral("O tipo de sensor não corresponde ao obtido do forno");
    // The types are equal by now. For a one-letter type such as "K" the fifth value is the
    // junction, not a number of wires, so it is not compared.
    if (tipo_esperado.size() > 1 && escolhida->value(int(Coluna::quinta)) != fios_esperados)
        return QStringLiteral("Quantidade de fios do cadastro não corresponde ao obtido do forno");
    return {};
}

} // namespace termovix::selecao
