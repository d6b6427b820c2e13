/*
 * Checks the typed data of a new range and inserts it, reporting the first obstacle as a
 * FalhaNova. Limits and name are tested before the database is touched; the duplicate check, unit
 * lookup and insert share one transaction.
 */
#include "registries/faixa_nova.h"

#include "base/numeros.h"

namespace termovix::faixas {

QString limite_com_ponto(const QString& digitado)
{
    QString t = digitado.trimmed();
    // A typed " 12,5 " is stored as "12.5".
    return t.replace(u',', u'.');
}

FalhaNova cadastrar_faixa(Connector& banco, const NovaFaixa& f)
{
    const std::optional<double> minimo = ler_numero_digitado(f.minimo);
    const std::optional<double> maximo = ler_numero_digitado(f.maximo);
    if (!minimo || !maximo)
        return FalhaNova::numeros;
    // Equal limits are refused too: 10 to 10 spans nothing.
    if (*minimo >= *maximo)
        return FalhaNova::minimo_maior;
    // A nameless range could not be told apart in the instrument windows.
    if (f.nome.trimmed().isEmpty())
        return FalhaNova::nome_vazio;

    FalhaNova falha = FalhaNova::nenhuma;
    const bool ok = banco.transacao([&](Transacao& t) {
        const bool existe
            = !t.select(QStringLiteral("SELECT 1 FROM faixa fx JOIN unidade u ON u.id = fx.id_unidade "
                                       "WHERE fx.nome = ? AND u.nome = ?"),
                    { f.nome, f.unidade })
                   .isEmpty();
        // Only the pair of name and unit must be new, so the same name may exist under another
        // unit.
        if (existe) {
            falha = FalhaNova::nome_existente;
            return false;
        }
        const Linhas unidade
            = t.select(QStringLiteral("SELECT id FROM unidade WHERE nome = ?"), { f.unidade });
        if (unidade.isEmpty()) {
            falha = FalhaNova::unidade_nao_localizada;
            return false;
        }
        t.executar(
            QStringLiteral(
                "INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) VALUES (?, ?, ?, ?, ?)"),
            { f.nome, f.id_tipo, unidade.first().value(0), limite_com_ponto(f.minimo),
                limite_com_ponto(f.maximo) });
        return true;
    });
    if (ok)
        return FalhaNova::nenhuma;
    // With falha still nenhuma, neither check inside stopped the transaction, so the database
    // itself failed.
    return falha == FalhaNova::nenhuma ? FalhaNova::erro_banco : falha;
}

} // namespace termovix::faixas
