/*
 * Splits a text into pieces of uniform style. After blanks are collapsed, a regular expression
 * finds tag candidates from left to right; each accepted tag first closes the text before it under
 * the old style, then changes the style. A rejected tag changes nothing and stays in the text. A
 * last pass tidies the spaces after line breaks.
 */
#include "certificates/marcacao_texto.h"

#include <QRegularExpression>

namespace termovix::certificado {

namespace {

QString espacos_simples(const QString& texto)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    QString t = texto;
    t.replace(brancos, QStringLiteral(" "));
    return t.trimmed();
}

// Counters instead of flags let tags nest: in <b><b>x</b>y</b> the y is still bold. tamanhos is a
// stack, so closing a font returns to the size around it.
struct Estado {
    int negrito = 0;
    int italico = 0;
    int sublinhado = 0;
    QList<double> tamanhos;
};

void acrescentar(QList<Trecho>& trechos, const QString& texto, const Estado& e)
{
    if (texto.isEmpty())
        return;
    const double tamanho = e.tamanhos.isEmpty() ? 0 : e.tamanhos.last();
    // Text in the same style as the last piece is joined to it, so "a<b></b>c" gives the single
    // piece "ac". A line break is never extended.
    if (!trechos.isEmpty()) {
        Trecho& ultimo = trechos.last();
        if (!ultimo.quebra && ultimo.negrito == (e.negrito > 0) && ultimo.italico == (e.italico > 0)
            && ultimo.sublinhado == (e.sublinhado > 0) && ultimo.tamanho == tamanho) {
            ultimo.texto += texto;
            return;
        }
    }
    trechos.append({ texto, e.negrito > 0, e.italico > 0, e.sublinhado > 0, tamanho, false });
}

} // namespace

QList<Trecho> ler_marcacao(const QString& texto)
{
    // One tag: optional closing slash, a name, attributes, optional self-closing slash.
    static const QRegularExpression marca(QStringLiteral("<\\s*(/?)\\s*([a-zA-Z]+)([^<>]*)>"));
    // Size must be the only attribute: one or two digits with optional decimals, bare or in
    // matching quotes. size="12.5" passes; size=100 or an added color does not.
    static const QRegularExpression atributo_tamanho(
        QStringLiteral("^\\s*size\\s*=\\s*(\"|'?)(\\d{1,2}(?:\\.\\d+)?)\\1\\s*$"),
        QRegularExpression::CaseInsensitiveOption);

    const QString t = espacos_simples(texto);
    QList<Trecho> trechos;
    Estado e;
    qsizetype inicio = 0;
    auto it = marca.globalMatch(t);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool fecha = !m.captured(1).isEmpty();
        const QString nome = m.captured(2).toLower();
        QString resto = m.captured(3).trimmed();
        // The slash of <br/> lands in the attribute part and is removed before that part is tested
        // for being empty.
        const bool auto_fecha = resto.endsWith(QLatin1Char('/'));
        if (auto_fecha)
            resto.chop(1);
        resto = resto.trimmed();

        bool honrada = true;
        // Changes go to a copy, because the text before the tag must still be added in the old
        // style and a rejected tag must leave e as it was.
        Estado depois = e;
        if (nome == QStringLiteral("br") && !fecha && resto.isEmpty()) {
            // handled below
        } else if ((nome == QStringLiteral("b") || nome == QStringLiteral("i") || nome == QStringLiteral("u"))
            && resto.isEmpty() && !auto_fecha) {
            int& contador = nome == QStringLiteral("b") ? depois.negrito
                : nome == QStringLiteral("i")           ? depois.italico
                                                        : depois.sublinhado;
            // A closing tag with nothing open is rejected and printed, which also keeps the
            // counter from going below zero.
            if (!fecha)
                ++contador;
            else if (contador > 0)
                --contador;
            else
                honrada = false;
        } else if (nome == QStringLiteral("font") && !auto_fecha) {
            if (fecha && resto.isEmpty() && !depois.tamanhos.isEmpty()) {
                depois.tamanhos.removeLast();
            } else if (!fecha) {
                const QRegularExpressionMatch tam = atributo_tamanho.match(resto);
                const double pontos = tam.hasMatch() ? tam.captured(2).toDouble() : 0;
                // A missing or malformed size counts as 0 and is rejected along with sizes below
                // 1, as 0 already means the paragraph's own size.
                if (pontos >= 1)
                    depois.tamanhos.append(pontos);
                else
                    honrada = false;
            } else {
                honrada = false;
            }
        } else {
            honrada = false;
        }
        if (!honrada)
            continue; // stays in the text, printed as typed

        // inicio is still the end of the last accepted tag, so rejected ones are carried along: in
        // "x <div> y <b>z" the first piece is "x <div> y ".
        acrescentar(trechos, t.mid(inicio, m.capturedStart() - inicio), e);
        if (nome == QStringLiteral("br")) {
            Trecho quebra;
            quebra.quebra = true;
            trechos.append(quebra);
        }
        e = depois;
        inicio = m.capturedEnd();
    }
    acrescentar(trechos, t.mid(inicio), e);
    // A line begins with its first word, not with the space after a break.
    for (qsizetype i = 1; i < trechos.size(); ++i)
        if (trechos[i - 1].quebra && !trechos[i].quebra && trechos[i].texto.startsWith(QLatin1Char(' ')))
            trechos[i].texto.remove(0, 1);
    // Removing the leading space can empty a piece, as in "a<br> <b>c</b>", where the lone space
    // after the break disappears.
    trechos.removeIf([](const Trecho& tr) { return !tr.quebra && tr.texto.isEmpty(); });
    return trechos;
}

} // namespace termovix::certificado
