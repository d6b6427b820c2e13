/*
 * Keeps a record of the certificate numbers already used and tells whether a counter would run
 * into one of them. Numbers come from two sources, a text ledger in the certificates folder, which
 * is only ever appended to here, and the certificado_emitido table; numeros_usados merges them
 * through unir. contador_do_numero takes the counter out of a printed number, and the searches for
 * a clash or for the highest counter rest on it.
 */
#include "certificates/livro_numeros.h"

#include "certificates/emissao_pendente.h"
#include "store/preferencias_certificado.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace termovix::certificado {

namespace {

// Serves for writing and for parsing, in the ledger and for the table's dates. With another
// format, lines already written would read back with invalid dates.
const QString formato_data = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Free text (a prefix may hold anything) never breaks a line or a field.
QString escapar(QString t)
{
    // The percent sign must be replaced first. Done last, it would turn the %09 just written for a
    // tab into %2509, which reads back as the text %09 and not as a tab.
    return t.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char('\t'), QStringLiteral("%09"))
        .replace(QLatin1Char('\n'), QStringLiteral("%0A"))
        .replace(QLatin1Char('\r'), QStringLiteral("%0D"));
}

QString desescapar(const QString& t)
{
    return QUrl::fromPercentEncoding(t.toUtf8());
}

// True only when the line was written in full and the system reported it synchronised to disk.
bool anotar(const QString& pasta_base, const QStringList& campos)
{
    QFile livro(QDir(pasta_base).filePath(nome_livro_numeros));
    if (!livro.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QStringList escapados;
    for (const QString& c : campos)
        escapados << escapar(c);
    const QByteArray linha = (escapados.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8();
    // flush hands Qt's buffer to the system, and the call below asks the system to put it on disk.
    // It must come first, since data still in Qt's buffer would not be covered.
    if (livro.write(linha) != linha.size() || !livro.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(livro.handle()) == 0;
#else
    return ::fsync(livro.handle()) == 0;
#endif
}

// Number and file together identify an entry, so one number used for two files remains two
// entries.
QString chave(const NumeroUsado& n)
{
    return n.numero + QLatin1Char('\t') + n.arquivo;
}

} // namespace

bool anotar_numero(const QString& pasta_base, const NumeroUsado& n)
{
    // The leading letter gives the kind of line; ler_livro_numeros reads the other four fields by
    // position, so their order is fixed.
    return anotar(pasta_base,
        { QStringLiteral("E"), n.numero, n.emitido_em.toString(formato_data), n.arquivo, n.sha256 });
}

bool anotar_restauracao(const QString& pasta_base, const RestauracaoAnotada& r)
{
    // ler_livro_numeros skips these "R" lines, so a restoration never counts as a used number.
    return anotar(pasta_base,
        { QStringLiteral("R"), r.quando.toString(formato_data), r.backup, r.sha256,
            QString::number(r.contador_antes), QString::number(r.contador_depois) });
}

QList<NumeroUsado> ler_livro_numeros(const QString& pasta_base)
{
    QList<NumeroUsado> numeros;
    QFile livro(QDir(pasta_base).filePath(nome_livro_numeros));
    // A ledger that cannot be opened, as when none has been written yet, gives an empty list.
    if (!livro.open(QIODevice::ReadOnly))
        return numeros;
    while (!livro.atEnd()) {
        const QStringList campos = QString::fromUtf8(livro.readLine()).trimmed().split(QLatin1Char('\t'));
        // Lines of other kinds and lines with fewer than five fields are passed over, and reading
        // goes on with the next.
        if (campos.size() < 5 || campos.at(0) != QLatin1String("E"))
            continue;
        NumeroUsado n;
        n.numero = desescapar(campos.at(1));
        n.emitido_em = QDateTime::fromString(campos.at(2), formato_data);
        n.arquivo = desescapar(campos.at(3));
        n.sha256 = campos.at(4);
        numeros << n;
    }
    return numeros;
}

std::optional<QList<NumeroUsado>> numeros_registrados(Connector& banco, const QString& pasta_base)
{
    QList<NumeroUsado> numeros;
    // A database that has never issued since the records were added has no table yet.
    const Linhas tabela = banco.select(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'certificado_emitido'"));
    // Failure and absence are kept apart: a failed query returns nothing, a missing table returns
    // an empty list.
    if (banco.falhou())
        return std::nullopt;
    if (tabela.isEmpty())
        return numeros;
    const Linhas linhas = banco.select(
        QStringLiteral("SELECT numero, emitido_em, arquivo, sha256 FROM certificado_emitido ORDER BY id"));
    if (banco.falhou())
        return std::nullopt;
    // The path is made relative to the base folder because unir compares file texts exactly; an
    // absolute path here and a relative one in the ledger would count as two entries.
    for (const Linha& l : linhas)
        numeros << NumeroUsado { l.value(0).toString(),
            QDateTime::fromString(l.value(1).toString(), formato_data),
            relativo(pasta_base, l.value(2).toString()), l.value(3).toString() };
    return numeros;
}

std::optional<QList<NumeroUsado>> numeros_usados(Connector& banco, const Instalacao& instalacao)
{
    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    if (!pasta)
        return std::nullopt;
    const QString base = pasta_base_certificados(instalacao, *pasta);
    const std::optional<QList<NumeroUsado>> registrados = numeros_registrados(banco, base);
    if (!registrados)
        return std::nullopt;
    // The table's entries go first, so unir keeps them when the ledger repeats the same number and
    // file.
    return unir(*registrados, ler_livro_numeros(base));
}

std::optional<QString> contador_recusado(Connector& banco, const Instalacao& instalacao, qlonglong contador,
    const QString& prefixo, const QString& sufixo)
{
    const std::optional<QList<NumeroUsado>> usados = numeros_usados(banco, instalacao);
    // Nothing is returned in two cases: the used numbers could not be read, or none of them lies
    // above the counter.
    if (!usados)
        return std::nullopt;
    if (const std::optional<NumeroUsado> n = numero_reutilizado(*usados, prefixo, contador, sufixo))
        return texto_numero_usado(*n);
    return std::nullopt;
}

QList<NumeroUsado> unir(const QList<NumeroUsado>& a, const QList<NumeroUsado>& b)
{
    QList<NumeroUsado> todos;
    QSet<QString> vistos;
    // The first entry with a given key wins and the order is kept; repeats within one list are
    // dropped too.
    for (const QList<NumeroUsado>* lista : { &a, &b })
        for (const NumeroUsado& n : *lista)
            if (!vistos.contains(chave(n))) {
                vistos.insert(chave(n));
                todos << n;
            }
    return todos;
}

std::optional<qlonglong> contador_do_numero(
    const QString& numero, const QString& prefixo, const QString& sufixo)
{
    // At least one character must remain between prefix and suffix. The size test also stops them
    // from overlapping: with "1-" and "-1", the number "1-1" starts and ends correctly but is too
    // short.
    if (numero.size() <= prefixo.size() + sufixo.size() || !numero.startsWith(prefixo)
        || !numero.endsWith(sufixo))
        return std::nullopt;
    // With prefix "TX-" and suffix "/25", "TX-12/25" has 8 - 3 - 3 = 2 characters left, "12",
    // which gives 12.
    const QString meio = numero.mid(prefixo.size(), numero.size() - prefixo.size() - sufixo.size());
    // Rejects signs, spaces and digits of other scripts. Without it "-5" would pass the round-trip
    // check below and give a negative counter.
    for (const QChar c : meio)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong n = meio.toLongLong(&ok);
    // The issue prints the counter without leading zeros: "007" was never printed by it.
    if (!ok || QString::number(n) != meio)
        return std::nullopt;
    return n;
}

std::optional<NumeroUsado> numero_reutilizado(
    const QList<NumeroUsado>& usados, const QString& prefixo, qlonglong contador, const QString& sufixo)
{
    std::optional<NumeroUsado> primeiro;
    std::optional<qlonglong> menor;
    for (const NumeroUsado& u : usados) {
        const std::optional<qlonglong> n = contador_do_numero(u.numero, prefixo, sufixo);
        // Finds the lowest used counter strictly above contador, the first one met when counting
        // up. With 8, 12 and 15 used and contador at 10, the entry for 12 is returned; a used 10
        // would not count.
        if (n && *n > contador && (!menor || *n < *menor)) {
            menor = n;
            primeiro = u;
        }
    }
    return primeiro;
}

std::optional<qlonglong> maior_contador_usado(
    const QList<NumeroUsado>& usados, const QString& prefixo, const QString& sufixo)
{
    // Stays without a value when no number fits the prefix and suffix, which differs from a
    // highest counter of 0.
    std::optional<qlonglong> maior;
    for (const NumeroUsado& u : usados)
        if (const std::optional<qlonglong> n = contador_do_numero(u.numero, prefixo, sufixo);
            n && (!maior || *n > *maior))
            maior = n;
    return maior;
}

QString texto_numero_usado(const NumeroUsado& n)
{
    // The three texts are put in by one arg call, so a "%2" inside a number's free prefix is not
    // taken for a placeholder.
    return QStringLiteral("O número %1 já foi usado no certificado %2 emitido em %3")
        .arg(n.numero, n.arquivo, n.emitido_em.toString(QStringLiteral("dd/MM/yyyy")));
}

QString relativo(const QString& pasta_base, const QString& arquivo)
{
    // The closing slash keeps a sibling folder out: with base "/d/cert", "/d/cert/2024/a.pdf"
    // becomes "2024/a.pdf", while "/d/cert2/a.pdf" lies outside and is returned as given.
    const QString base = QDir::cleanPath(pasta_base) + QLatin1Char('/');
    const QString limpo = QDir::cleanPath(arquivo);
    return limpo.startsWith(base) ? limpo.mid(base.size()) : arquivo;
}

} // namespace termovix::certificado
