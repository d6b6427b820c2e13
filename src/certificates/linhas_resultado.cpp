#include "certificates/linhas_resultado.h"

#include "base/numeros.h"

#include <QLocale>
#include <cmath>

namespace termovix::certificado {

namespace {

std::optional<double> numero(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double v = valor.toDouble();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }
    default:
        return ler_numero(valor.toString());
    }
}

// A value "as it was handed": texts unchanged, a decimal number in its shortest
// form with at least one decimal, as the calibration windows write them.
QString como_entregue(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        QString t = QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')) && !t.contains(QLatin1Char('n')))
            t += QStringLiteral(".0");
        return t;
    }
    return valor.toString();
}

bool eh_texto(const QVariant& valor)
{
    return valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray;
}

} // namespace

int casas_decimais(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype p = std::max(t.indexOf(QLatin1Char('.')), t.indexOf(QLatin1Char(',')));
    return p < 0 ? 0 : int(t.size() - p - 1);
}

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
    if (com_corrente)
        c << QStringLiteral("Corrente\n(mA)");
    c << QStringLiteral("Incerteza") + u;
    return c;
}

std::optional<LinhasResultado> montar_linhas(
    const RequisicaoCertificado& req, const QString& objeto, int casas_sensor, QString* erro)
{
    LinhasResultado r;
    r.com_corrente = req.pontos_teste_corrente.has_value();
    r.cabecalhos = cabecalhos_resultado(req.unidade, r.com_corrente);
    const auto falha = [erro](const QString& valor) {
        if (erro)
            *erro = valor;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < req.ponto.size(); ++i) {
        const QString& p = req.ponto[i];
        int d = casas_decimais(p);
        if (i >= req.teste.size() || i >= req.padrao.size())
            return falha(p);
        const std::optional<double> leitura = numero(req.teste[i]);
        const std::optional<double> referencia = numero(req.padrao[i]);
        if (!leitura)
            return falha(req.teste[i].toString());
        if (!referencia)
            return falha(req.padrao[i].toString());

        QString ponto = p;
        QString texto_referencia;
        if (objeto_pressao(objeto)) {
            texto_referencia = precisao(*referencia, d);
        } else if (objeto_sensor(objeto)) {
            d = casas_sensor;
            const std::optional<double> valor_ponto = ler_numero(p);
            if (!valor_ponto)
                return falha(p);
            ponto = precisao(*valor_ponto, d);
            texto_referencia = precisao(*referencia, d);
        } else {
            texto_referencia = como_entregue(req.padrao[i]);
        }
        // precisao rounds the exact difference to nearest, ties to even, as the
        // certificates always printed it.
        QStringList linha { ponto, texto_referencia, precisao(*leitura, d),
            precisao(*leitura - *referencia, d) };
        if (r.com_corrente) {
            const QList<double>& correntes = *req.pontos_teste_corrente;
            linha << (i < correntes.size() ? precisao(correntes[i], 4) : QString());
        }
        QString incerteza;
        if (req.incertezas && i < req.incertezas->size()) {
            const QVariant& u = req.incertezas->at(i);
            if (eh_texto(u))
                incerteza = u.toString();
            else if (const std::optional<double> v = numero(u))
                incerteza = precisao(*v, d);
        }
        linha << incerteza;
        for (QString& valor : linha)
            valor = com_virgula(valor);
        r.linhas.append(linha);
    }
    return r;
}

bool pontos_conferem(const QStringList& pontos_pedido, const QStringList& valores_armazenados)
{
    if (valores_armazenados.isEmpty() || valores_armazenados.size() != pontos_pedido.size())
        return false;
    for (qsizetype i = 0; i < valores_armazenados.size(); ++i) {
        const std::optional<double> armazenado = ler_numero(valores_armazenados[i]);
        const std::optional<double> pedido = ler_numero(pontos_pedido[i]);
        if (!armazenado || !pedido || *armazenado != *pedido)
            return false;
    }
    return true;
}

QString classificar(const QString& erro, const QString& tolerancia)
{
    const std::optional<double> e = ler_numero(erro);
    const std::optional<double> t = ler_numero(tolerancia);
    if (e && t && std::abs(*e) > *t)
        return QStringLiteral("fora");
    return QStringLiteral("dentro");
}

ResultadosParaVisao resultados_para_visao(const LinhasResultado& linhas, const QStringList& tolerancias)
{
    ResultadosParaVisao v;
    v.qtd_colunas = linhas.com_corrente ? 7 : 6;
    for (qsizetype i = 0; i < linhas.linhas.size(); ++i) {
        const QString tolerancia = i < tolerancias.size() ? tolerancias[i] : QString();
        QStringList linha = linhas.linhas[i];
        v.classificacao << classificar(linha[3], tolerancia);
        linha << tolerancia;
        v.valores << linha;
    }
    return v;
}

} // namespace termovix::certificado
