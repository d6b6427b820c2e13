/*
 * Reconciles a freshly restored database with the ledger of certificate numbers.
 * concluir_restauracao takes the folder and the numbering from the restored database, collects the
 * ledger numbers its records lack, raises the counter if a higher number was used, and notes the
 * restore in the ledger. The result is returned and also kept in a single process-wide slot, which
 * the next restore replaces; texto_restauracao words it for the operator.
 */
#include "backup/conclusao_restauracao.h"

#include "certificates/emissao_pendente.h"
#include "store/connector.h"
#include "store/preferencias_certificado.h"

#include <QSet>

namespace termovix {

namespace {

std::optional<RestauracaoConcluida>& guardada()
{
    static std::optional<RestauracaoConcluida> r;
    return r;
}

} // namespace

RestauracaoConcluida concluir_restauracao(
    const Instalacao& instalacao, const QString& backup, const QString& sha256, const QDateTime& agora)
{
    RestauracaoConcluida r;
    r.backup = backup;
    r.sha256 = sha256;
    r.quando = agora;
    QString erro;
    // Failures arrive through this callback, so erro holds the latest message reported.
    Connector banco(instalacao.nome_banco(), [&erro](const QString& m) { erro = m; });
    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    const std::optional<preferencias::Numeracao> numeracao = preferencias::ler_numeracao(banco);
    // Without the folder or the numbering there is nothing to compare: the result carries only the
    // error, and the ledger is not written.
    if (!pasta || !numeracao) {
        r.erro = erro;
        guardada() = r;
        return r;
    }
    const QString base = certificado::pasta_base_certificados(instalacao, *pasta);
    const QList<certificado::NumeroUsado> livro = certificado::ler_livro_numeros(base);
    // A backup taken before the records existed knows none.
    const QList<certificado::NumeroUsado> registrados
        = certificado::numeros_registrados(banco, base).value_or(QList<certificado::NumeroUsado>());
    QSet<QString> conhecidos;
    for (const certificado::NumeroUsado& n : registrados)
        conhecidos.insert(n.numero);
    for (const certificado::NumeroUsado& n : livro)
        if (!conhecidos.contains(n.numero)) {
            // A number that appears twice in the ledger is listed once, at its first entry.
            conhecidos.insert(n.numero);
            r.emitidos_depois << n;
        }

    // toLongLong gives 0 for text that is not a number.
    r.contador_antes = numeracao->contador.trimmed().toLongLong();
    r.contador_depois = r.contador_antes;
    const std::optional<qlonglong> maior = certificado::maior_contador_usado(
        certificado::unir(registrados, livro), numeracao->prefixo, numeracao->sufixo);
    // The counter is never lowered: 120 with a highest used number of 135 becomes 135, while with
    // 118 it stays 120.
    if (maior && *maior > r.contador_antes) {
        // Drops messages left by the earlier reads, so that only a failed write is reported.
        erro.clear();
        if (preferencias::gravar_numeracao(banco, *maior, numeracao->prefixo, numeracao->sufixo))
            r.contador_depois = *maior;
        else
            r.erro = erro;
    }
    certificado::anotar_restauracao(
        base, { r.quando, r.backup, r.sha256, r.contador_antes, r.contador_depois });
    guardada() = r;
    return r;
}

const std::optional<RestauracaoConcluida>& ultima_restauracao()
{
    return guardada();
}

QString texto_restauracao(const RestauracaoConcluida& r)
{
    QString texto;
    if (!r.emitidos_depois.isEmpty()) {
        texto = QStringLiteral(
            "Certificados emitidos depois deste back-up (seus números não serão reutilizados):");
        // A single arg call fills the three places in one pass, so a "%2" inside a file name stays
        // as it is.
        for (const certificado::NumeroUsado& n : r.emitidos_depois)
            texto += QStringLiteral("\n%1 — emitido em %2 — %3")
                         .arg(n.numero, n.emitido_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), n.arquivo);
    }
    if (r.contador_depois != r.contador_antes)
        texto += (texto.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("O contador de certificados passou de %1 para %2.")
                  .arg(r.contador_antes)
                  .arg(r.contador_depois);
    if (!r.erro.isEmpty())
        texto += (texto.isEmpty() ? QString() : QStringLiteral("\n\n"))
            + QStringLiteral("Não foi possível ajustar o contador de certificados: %1\n"
                             "Confira \"# Número de certificado\" antes de emitir.")
                  .arg(r.erro);
    return texto;
}

} // namespace termovix
