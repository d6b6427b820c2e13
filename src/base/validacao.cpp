/*
 * Checks and reshapes text typed into fields, without touching any widget. The bracket check
 * counts open brackets; the mask strips its own literals from the text and lays the rest out
 * again.
 */
#include "base/validacao.h"

namespace termovix {

namespace {

bool e_vaga(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('&');
}

} // namespace

bool xml_balanceado(const QString& texto)
{
    int abertos = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char('<')) {
            ++abertos;
        } else if (c == QLatin1Char('>')) {
            // A closing bracket with none open fails at once, so "><" is refused although its
            // counts match.
            if (abertos == 0)
                return false;
            --abertos;
        }
    }
    return abertos == 0;
}

QString aplicar_mascara(const QString& texto, const QString& mascara)
{
    QString limpo;
    // Stripping the literals first lets already masked text pass through again: "12/03" and "1203"
    // both give "12/03/" under "##/##/####".
    for (const QChar c : texto)
        if (!(mascara.contains(c) && !e_vaga(c)))
            limpo += c;
    limpo.truncate(mascara.count(QLatin1Char('#')) + mascara.count(QLatin1Char('&')));

    QString saida;
    qsizetype pos = 0;
    // Literals written as soon as the slot before them is filled.
    auto literais = [&] {
        while (pos < mascara.size() && !e_vaga(mascara[pos]))
            saida += mascara[pos++];
    };
    for (const QChar c : limpo) {
        if (pos >= mascara.size())
            break;
        if (!e_vaga(mascara[pos]))
            literais();
        const QChar vaga = mascara[pos];
        // The character is dropped and the slot waits for the next one.
        if ((vaga == QLatin1Char('#') && !c.isDigit()) || (vaga == QLatin1Char('&') && !c.isLetter()))
            continue;
        saida += c;
        ++pos;
        literais();
    }
    return saida;
}

} // namespace termovix
