/*
 * Builds a plain text out of sections, each a list of lines whose first line is its title. The
 * instrument type picks the sections about ranges; the instrument goes in front of them, the
 * client and the standard after, and a final loop joins everything with separators. The small
 * helpers return lists so that they can be added together into one section.
 */
#include "calibration/informacoes_calibracao.h"

#include <QStringList>

namespace termovix::informacoes_calibracao {

namespace {

const QString separador = QStringLiteral("------------------------");

// As the operator has always read them: ['50', '100'].
QString lista(const QStringList& valores)
{
    // Quotes inside a value are not escaped, and an empty list gives [].
    QStringList citados;
    for (const QString& v : valores)
        citados << QLatin1Char('\'') + v + QLatin1Char('\'');
    return QLatin1Char('[') + citados.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QStringList pontos_da_faixa(const entrada::Dados_instrumento& d)
{
    return { QStringLiteral("Unidade: ") + d.unidade,
        QStringLiteral("Pontos: ") + lista(entrada::coluna_pontos(d, &entrada::Ponto_instrumento::valor)),
        QStringLiteral("Tolerâncias: ")
            + lista(entrada::coluna_pontos(d, &entrada::Ponto_instrumento::tolerancia)),
        QStringLiteral("Resolução: ")
            + lista(entrada::coluna_pontos(d, &entrada::Ponto_instrumento::resolucao)) };
}

QStringList modulo_padrao(const entrada::Dados_instrumento& d)
{
    return { QStringLiteral("Módulo padrão utilizado: ") + d.faixa_nome,
        QStringLiteral("Entrada do módulo padrão: ") + d.parametro1 };
}

QStringList entrada_de_corrente(const QString& titulo, const entrada::Dados_instrumento& d)
{
    // The unit is fixed at mA because these points come from the corrente column, not from the
    // valor column in the instrument's unit.
    return { titulo, QStringLiteral("Descrição: ") + d.parametro2, QStringLiteral("Unidade: mA"),
        QStringLiteral("Pontos: ")
            + lista(entrada::coluna_pontos(d, &entrada::Ponto_instrumento::corrente)) };
}

QStringList manometro(const QString& tipo, const entrada::Dados_instrumento& d)
{
    // The four values go in with a single arg call, so a percent sign in the data is not taken for
    // a placeholder. With "analógico", 0, 10 and bar the line reads "Manômetro de pressão
    // analógico de 0 a 10 bar".
    return QStringList {
        QStringLiteral("Faixa"),
        QStringLiteral("Manômetro de pressão %1 de %2 a %3 %4").arg(tipo, d.quatro_ma, d.vinte_ma, d.unidade)
    }
    + modulo_padrao(d) + pontos_da_faixa(d);
}

} // namespace

QString texto(const entrada::Dados_instrumento& d, const QString& modelo, const QString& porta)
{
    QList<QStringList> secoes;
    switch (d.id_tipo) {
    case 1:
        secoes << manometro(QStringLiteral("analógico"), d);
        break;
    case 8:
        secoes << manometro(QStringLiteral("digital"), d);
        break;
    case 2:
        secoes << QStringList { QStringLiteral("Faixa"), QStringLiteral("Descrição: ") + d.faixa_nome }
                + pontos_da_faixa(d);
        break;
    case 3:
        // + binds tighter than <<, so the title, description and points form one section and the
        // current input becomes a second one.
        secoes << QStringList { QStringLiteral("Faixa de saída"),
            QStringLiteral("Descrição: ") + d.faixa_nome }
                + pontos_da_faixa(d)
               << entrada_de_corrente(QStringLiteral("Faixa de entrada"), d);
        break;
    case 5:
        secoes << QStringList { QStringLiteral("Faixa de entrada de pressão") } + modulo_padrao(d)
                + pontos_da_faixa(d)
               << entrada_de_corrente(QStringLiteral("Faixa de entrada de corrente"), d);
        break;
    default:
        // Leaves before the common sections are added, so an unlisted type gives an empty text and
        // not a partial one.
        return {};
    }
    // The id alone decides: without it both lines show "(Sem cliente)", even if a client name is
    // present.
    const bool sem_cliente = d.id_cliente.isEmpty();
    const QString sem = QStringLiteral("(Sem cliente)");
    // Prepended because the range sections are already in the list and the instrument has to come
    // first.
    secoes.prepend({ QStringLiteral("Instrumento"), QStringLiteral("Código: ") + d.id,
        QStringLiteral("Identificação: ") + d.identificacao });
    secoes << QStringList { QStringLiteral("Cliente"),
        QStringLiteral("Código: ") + (sem_cliente ? sem : d.id_cliente),
        QStringLiteral("Nome: ") + (sem_cliente ? sem : d.nome_cliente) };
    secoes << QStringList { QStringLiteral("Padrão"), QStringLiteral("Modelo: ") + modelo,
        QStringLiteral("Porta: ") + porta };

    QStringList linhas;
    for (const QStringList& s : secoes) {
        // The separator goes before each section but the first, with an empty line on either side.
        // Type 2 has four sections, Instrumento, Faixa, Cliente and Padrão, and so three
        // separators.
        if (!linhas.isEmpty())
            linhas << QString() << separador << QString();
        linhas << s;
    }
    return linhas.join(QLatin1Char('\n'));
}

} // namespace termovix::informacoes_calibracao
