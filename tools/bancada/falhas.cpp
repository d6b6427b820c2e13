/*
 * Turns a typed fault description into a ProgramaFalha and decides, exchange by exchange, whether
 * that fault acts. For each command nova_troca has to run first, as it sets the flag that aplicar
 * tests while the reply is built. The program itself holds the counters: apos and vezes are
 * counted down in place, and clearing a fault means defining an empty program.
 */
#include "falhas.h"

namespace {
// The position in this list is the value of the Falha enumerator, in both directions of
// conversion, so the two must keep the same order.
const QStringList nomes { "nenhuma", "sem_resposta", "checksum", "curta", "fora_limites", "sonda", "ocupado",
    "sem_dados" };

std::optional<double> numero(const QString& s)
{
    bool ok = false;
    const double v = QString(s).replace(',', '.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<int> inteiro_positivo(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok && v > 0 ? std::optional<int>(v) : std::nullopt;
}
} // namespace

QStringList nomes_falhas()
{
    return nomes;
}

std::optional<Falha> falha_de_texto(const QString& texto)
{
    const auto i = nomes.indexOf(texto);
    if (i < 0)
        return std::nullopt;
    return static_cast<Falha>(i);
}

QString texto_de_falha(Falha f)
{
    return nomes.at(static_cast<int>(f));
}

QString sintaxe_falha()
{
    return "<" + nomes.join("|") + "> [n] [apos <k> [<comando>]] [durante <s>]";
}

// Reads the words left to right with i at the next unread one. From "checksum 2 apos 3
// ler_valor_pv durante 10" come vezes 2, apos 3, that command and 10 seconds.
std::optional<ProgramaFalha> programa_de_texto(
    const QString& texto, const QStringList& comandos, QString* erro)
{
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return std::optional<ProgramaFalha>();
    };
    const QStringList p = texto.simplified().split(' ', Qt::SkipEmptyParts);
    ProgramaFalha programa;
    const auto tipo = falha_de_texto(p.value(0));
    if (!tipo)
        return falhar("tipo de falha desconhecido: " + p.value(0));
    programa.tipo = *tipo;
    qsizetype i = 1;
    // Any second word that is not a keyword has to be the count, so a misspelt keyword is reported
    // as a bad number.
    if (i < p.size() && p[i] != "apos" && p[i] != "durante") {
        const auto n = inteiro_positivo(p[i]);
        if (!n)
            return falhar("o número de respostas deve ser inteiro e positivo: " + p[i]);
        programa.vezes = *n;
        ++i;
    }
    if (i < p.size() && p[i] == "apos") {
        bool ok = false;
        programa.apos = p.value(i + 1).toInt(&ok);
        if (!ok || programa.apos < 0)
            return falhar("apos precisa de um número de trocas (0 ou mais)");
        i += 2;
        if (i < p.size() && p[i] != "durante") {
            if (!comandos.contains(p[i]))
                return falhar("comando desconhecido: " + p[i] + " (conhecidos: " + comandos.join(", ") + ")");
            programa.comando = p[i];
            ++i;
        }
    }
    if (i < p.size() && p[i] == "durante") {
        const auto s = numero(p.value(i + 1));
        if (!s || *s <= 0)
            return falhar("durante precisa de um tempo positivo, em segundos");
        programa.duracao_s = *s;
        i += 2;
    }
    // Clauses in the wrong order end up here: in "checksum durante 5 apos 2" the words "apos 2"
    // are left over.
    if (i < p.size())
        return falhar("texto a mais: " + p.mid(i).join(' '));
    return programa;
}

void EstadoFalha::definir(ProgramaFalha programa)
{
    programa_ = programa;
    nesta_troca_ = false;
    iniciada_ = programa_.apos == 0;
    inicio_ = Relogio::now();
}

bool EstadoFalha::expirou() const
{
    if (!iniciada_ || !programa_.duracao_s)
        return false;
    // Real seconds times the scale: at scale 10, a fault of 60 s expires after 6 real seconds.
    return std::chrono::duration<double>(Relogio::now() - inicio_).count() * escala_ >= *programa_.duracao_s;
}

// With apos 2 the first matching exchange brings the counter to 1, the second brings it to 0 and
// starts the clock, and the third is the first one that can be spoilt. Exchanges of other commands
// change no counter.
void EstadoFalha::nova_troca(const QString& comando)
{
    nesta_troca_ = false;
    if (programa_.tipo == Falha::nenhuma || (!programa_.comando.isEmpty() && comando != programa_.comando))
        return;
    if (!iniciada_) {
        if (--programa_.apos > 0)
            return;
        // The k-th exchange went through untouched; the fault starts with the next one.
        iniciada_ = true;
        inicio_ = Relogio::now();
        return;
    }
    // Expiry is acted on only when a matching command arrives, which is why descricao checks it
    // separately.
    if (expirou()) {
        definir({});
        return;
    }
    nesta_troca_ = true;
}

bool EstadoFalha::aplicar(Falha f)
{
    if (!nesta_troca_ || programa_.tipo != f || f == Falha::nenhuma)
        return false;
    // The last use clears the program yet still returns true, so that reply is spoilt too. A vezes
    // of -1 is never counted down.
    if (programa_.vezes > 0 && --programa_.vezes == 0)
        definir({});
    return true;
}

QString EstadoFalha::descricao() const
{
    if (programa_.tipo == Falha::nenhuma || expirou())
        return "nenhuma";
    QString d = texto_de_falha(programa_.tipo);
    if (programa_.vezes > 0)
        d += QString(" (mais %1)").arg(programa_.vezes);
    if (!iniciada_)
        d += QString(" após mais %1 trocas").arg(programa_.apos);
    if (!programa_.comando.isEmpty())
        d += " de " + programa_.comando;
    if (programa_.duracao_s)
        d += QString(" durante %1 s").arg(*programa_.duracao_s);
    return d;
}
