/*
 * Turns the measured lines of a request into the text cells of the results table, then prepares
 * them for the result view. montar_linhas formats the rows, and resultados_para_visao adds each
 * tolerance and the class given by classificar. Cells are found by position, so the column order
 * here, in the headings and in the view must stay the same.
 */
#include "certificates/linhas_resultado.h"

#include "base/numeros.h"
#include "metrology/valor_incerteza.h"

#include <cmath>

namespace termovix::certificado {

// An exact comparison, accents and capitals included; a name that differs in any letter falls
// under the general decimals rule of montar_linhas.
bool objeto_pressao(const QString& objeto)
{
    return objeto == QStringLiteral("Indicador de pressão")
        || objeto == QStringLiteral("Transmissor de pressão");
}

bool objeto_sensor(const QString& objeto)
{
    return objeto == QStringLiteral("Termorresistência") || objeto == QStringLiteral("Termopar");
}

QStringList cabecalhos_resultado(const QString& unidade, bool com_corrente)
{
    const QString u = QStringLiteral("\n(") + unidade + QLatin1Char(')');
    QStringList c { QStringLiteral("Ponto") + u, QStringLiteral("Padrão") + u,
        QStringLiteral("Mensurando") + u, QStringLiteral("Erro") + u };
    // The current goes before the uncertainty, as in the rows; the first four columns keep their
    // places either way.
    if (com_corrente)
        c << QStringLiteral("Corrente\n(mA)");
    c << QStringLiteral("Incerteza") + u;
    return c;
}

LinhasResultado montar_linhas(const RequisicaoCertificado& req, const QString& objeto, int casas_sensor)
{
    LinhasResultado r;
    r.com_corrente = req.com_corrente;
    r.cabecalhos = cabecalhos_resultado(req.unidade, r.com_corrente);
    for (const LinhaResultado& l : req.linhas) {
        int d = l.nominal.casas;
        QString ponto = precisao(l.nominal.valor, d);
        QString referencia;
        if (objeto_pressao(objeto)) {
            referencia = precisao(l.referencia.valor, d);
        } else if (objeto_sensor(objeto)) {
            // Replacing d changes the whole row: with casas_sensor 2, a nominal value of 100
            // stored with no decimals prints as 100,00, and the reading, error and uncertainty get
            // two decimals too.
            d = casas_sensor;
            ponto = precisao(l.nominal.valor, d);
            referencia = precisao(l.referencia.valor, d);
        } else {
            // The reference keeps its own decimals while the rest follow the nominal value. With 1
            // decimal for the point and 3 for the reference, a reading of 50.4 against 50.123
            // prints 50,4 and 50,123, with an error of 0,3.
            referencia = precisao(l.referencia.valor, l.referencia.casas);
        }
        // precisao rounds the exact difference to nearest, ties to even, as the
        // certificates always printed it.
        QStringList linha { ponto, referencia, precisao(l.leitura, d),
            precisao(l.leitura - l.referencia.valor, d) };
        // A missing current still adds an empty cell, so the uncertainty stays under its heading.
        if (r.com_corrente)
            linha << (l.corrente ? precisao(*l.corrente, 4) : QString());
        if (l.incerteza.calculada())
            linha << precisao(metrologia::incerteza_impressa(l.incerteza.valor(), d), d);
        else if (l.incerteza.falhou())
            linha << Incerteza::marcador;
        else
            linha << QString();
        // The comma comes last, once all the arithmetic on numbers is done.
        for (QString& valor : linha)
            valor = com_virgula(valor);
        r.linhas.append(linha);
    }
    return r;
}

bool pontos_conferem(const QList<LinhaResultado>& linhas, const QStringList& valores_armazenados)
{
    // No stored points counts as a mismatch, and equal sizes keep linhas[i] in range below.
    if (valores_armazenados.isEmpty() || valores_armazenados.size() != linhas.size())
        return false;
    for (qsizetype i = 0; i < valores_armazenados.size(); ++i) {
        const std::optional<double> armazenado = ler_numero(valores_armazenados[i]);
        // Points are compared by position and without a margin, so the same values in another
        // order do not match.
        if (!armazenado || *armazenado != linhas[i].nominal.valor)
            return false;
    }
    return true;
}

QString classificar(const QString& erro, const QString& tolerancia)
{
    const std::optional<double> e = ler_numero(erro);
    const std::optional<double> t = ler_numero(tolerancia);
    // An error equal to the tolerance is still "dentro". The error arrives as printed, already
    // rounded: 0.14 shown with one decimal is judged as 0,1.
    if (e && t && std::abs(*e) > *t)
        return QStringLiteral("fora");
    return QStringLiteral("dentro");
}

ResultadosParaVisao resultados_para_visao(const LinhasResultado& linhas, const QStringList& tolerancias)
{
    ResultadosParaVisao v;
    // Five printed columns plus the tolerance make 6; the current makes 7.
    v.qtd_colunas = linhas.com_corrente ? 7 : 6;
    for (qsizetype i = 0; i < linhas.linhas.size(); ++i) {
        const QString tolerancia = i < tolerancias.size() ? tolerancias[i] : QString();
        QStringList linha = linhas.linhas[i];
        // Index 3 is the error with or without the current, which comes after it.
        v.classificacao << classificar(linha[3], tolerancia);
        linha << tolerancia;
        v.valores << linha;
    }
    return v;
}

} // namespace termovix::certificado
