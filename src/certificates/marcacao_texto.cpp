/*
 * Turns a text with inline tags into a flat list of styled runs and line breaks. ler_marcacao
 * first evens out the white space, then walks the tags once from left to right, keeping the open
 * styles in an Estado. The text before each honoured tag goes through acrescentar with the state
 * in force before that tag. A tag that is not honoured changes no state and stays inside the
 * pending text.
 */
#include "certificates/marcacao_texto.h"

#include <QRegularExpression>
#include <optional>

namespace termovix::certificado {

namespace {

QString espacos_simples(const QString& texto)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    QString t = texto;
    t.replace(brancos, QStringLiteral(" "));
    return t.trimmed();
}

// What an open <font> sets; each one inherits what it leaves unset from the one
// around it.
struct Fonte {
    double tamanho = 0;
    QColor cor;
};

// The styles are counted, not flagged, so nested tags of one kind need as many closings: two bold
// openings and one closing leave the text bold. Each kind is tracked on its own, so tags need not
// close in reverse order.
struct Estado {
    int negrito = 0;
    int italico = 0;
    int sublinhado = 0;
    QList<Fonte> fontes;
};

// Adds text in the innermost style, joining it to the last run when nothing visible differs, so a
// redundant tag such as a bold inside a bold does not split a run. A break is never joined to, so
// the text after it starts a new run.
void acrescentar(QList<Trecho>& trechos, const QString& texto, const Estado& e)
{
    if (texto.isEmpty())
        return;
    const Fonte fonte = e.fontes.isEmpty() ? Fonte {} : e.fontes.last();
    if (!trechos.isEmpty()) {
        Trecho& ultimo = trechos.last();
        if (!ultimo.quebra && ultimo.negrito == (e.negrito > 0) && ultimo.italico == (e.italico > 0)
            && ultimo.sublinhado == (e.sublinhado > 0) && ultimo.tamanho == fonte.tamanho
            && ultimo.cor == fonte.cor) {
            ultimo.texto += texto;
            return;
        }
    }
    trechos.append(
        { texto, e.negrito > 0, e.italico > 0, e.sublinhado > 0, fonte.tamanho, fonte.cor, false });
}

// The attributes of an opening <font>: size="N" (points) and color="name or #rrggbb",
// each at most once. Nothing when any other attribute or value is there: the tag is
// then text.
std::optional<Fonte> ler_fonte(const QString& atributos, Fonte fonte)
{
    // \G makes each match start where the one before ended, so stray text between attributes ends
    // the iteration instead of being skipped. In size="12" x color="red" only the first ten
    // characters match, and the length test after the loop refuses the tag.
    static const QRegularExpression atributo(
        QStringLiteral("\\G\\s*([a-zA-Z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"']+))\\s*"));
    static const QRegularExpression pontos(QStringLiteral("^\\d{1,2}(?:\\.\\d+)?$"));
    bool tem_tamanho = false;
    bool tem_cor = false;
    qsizetype fim = 0;
    for (auto it = atributo.globalMatch(atributos); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nome = m.captured(1).toLower();
        // At most one of the three value forms takes part in a match and the others capture
        // nothing, so joining them gives the value however it was quoted.
        const QString valor = (m.captured(2) + m.captured(3) + m.captured(4)).trimmed();
        // The pattern allows two digits before the point and the second test sets the lower limit:
        // 1 and 10.5 pass, 0.5 and 100 do not.
        if (nome == QStringLiteral("size") && !tem_tamanho && pontos.match(valor).hasMatch()
            && valor.toDouble() >= 1) {
            fonte.tamanho = valor.toDouble();
            tem_tamanho = true;
        } else if (nome == QStringLiteral("color") && !tem_cor && QColor::isValidColor(valor)) {
            fonte.cor = QColor::fromString(valor);
            tem_cor = true;
        } else {
            return std::nullopt;
        }
        fim = m.capturedEnd();
    }
    // A font tag without attributes is refused too, since it would set nothing.
    if (fim != atributos.size() || !(tem_tamanho || tem_cor))
        return std::nullopt;
    return fonte;
}

} // namespace

QList<Trecho> ler_marcacao(const QString& texto)
{
    // One tag: optional closing slash, a name, attributes, optional self-closing slash.
    static const QRegularExpression marca(QStringLiteral("<\\s*(/?)\\s*([a-zA-Z]+)([^<>]*)>"));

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
        // Only a br tag may close itself; with the slash taken off, its rest is empty like that of
        // the plain form.
        const bool auto_fecha = resto.endsWith(QLatin1Char('/'));
        if (auto_fecha)
            resto.chop(1);
        resto = resto.trimmed();

        bool honrada = true;
        // The tag works on a copy: the text before it must still be added in the old style, and a
        // refused tag must leave the state untouched.
        Estado depois = e;
        if (nome == QStringLiteral("br") && !fecha && resto.isEmpty()) {
            // handled below
        } else if ((nome == QStringLiteral("b") || nome == QStringLiteral("i") || nome == QStringLiteral("u"))
            && resto.isEmpty() && !auto_fecha) {
            int& contador = nome == QStringLiteral("b") ? depois.negrito
                : nome == QStringLiteral("i")           ? depois.italico
                                                        : depois.sublinhado;
            if (!fecha)
                ++contador;
            else if (contador > 0)
                --contador;
            else
                honrada = false;
        } else if (nome == QStringLiteral("font") && !auto_fecha) {
            if (fecha && resto.isEmpty() && !depois.fontes.isEmpty()) {
                depois.fontes.removeLast();
            } else if (!fecha) {
                const std::optional<Fonte> f
                    = ler_fonte(resto, depois.fontes.isEmpty() ? Fonte {} : depois.fontes.last());
                if (f)
                    depois.fontes.append(*f);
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

        acrescentar(trechos, t.mid(inicio, m.capturedStart() - inicio), e);
        if (nome == QStringLiteral("br")) {
            Trecho quebra;
            quebra.quebra = true;
            trechos.append(quebra);
        }
        e = depois;
        inicio = m.capturedEnd();
    }
    // The text after the last honoured tag, or the whole text when there was none. Styles still
    // open here simply end with the text.
    acrescentar(trechos, t.mid(inicio), e);
    // A line begins with its first word, not with the space after a break.
    for (qsizetype i = 1; i < trechos.size(); ++i)
        if (trechos[i - 1].quebra && !trechos[i].quebra && trechos[i].texto.startsWith(QLatin1Char(' ')))
            trechos[i].texto.remove(0, 1);
    // Removing the space after a break can empty a run that held nothing else, as when a bold tag
    // follows that space.
    trechos.removeIf([](const Trecho& tr) { return !tr.quebra && tr.texto.isEmpty(); });
    return trechos;
}

} // namespace termovix::certificado
