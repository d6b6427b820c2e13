/*
 * Turns the access level stored for a login name into the instrument actions it allows. The level
 * read by the query passes through permissoes_instrumento, where a missing one counts as nenhum
 * and leaves every flag false. Nothing is kept between calls, so a changed level takes effect at
 * the next check.
 */
#include "registries/acesso_instrumento.h"

namespace termovix::acesso {

QString texto_nivel(int nivel)
{
    switch (nivel) {
    case total:
        return QStringLiteral("Total");
    case visualizar_editar:
        return QStringLiteral("Visualizar/Editar");
    case visualizar:
        return QStringLiteral("Visualizar");
    case nenhum:
        return QStringLiteral("Nenhum");
    }
    return {};
}

std::optional<int> nivel_acesso_instrumento(Connector& banco, const QString& nome_usuario)
{
    const Linhas linhas
        = banco.select(QStringLiteral("SELECT a.nv_instrumento FROM acesso a "
                                      "JOIN usuario u ON u.id = a.id_usuario WHERE u.nome = ?"),
            { nome_usuario });
    if (linhas.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int nivel = linhas.first().value(0).toInt(&ok);
    // A row whose value is no integer gives nenhum, while std::nullopt is kept for a user without
    // a row.
    return ok ? nivel : static_cast<int>(nenhum);
}

PermissoesInstrumento permissoes_instrumento(std::optional<int> nivel)
{
    PermissoesInstrumento p;
    // Levels accumulate by falling through: 2 skips excluir, sets editar, then gains the flags of
    // 3. A 7 reaches default and allows nothing.
    switch (nivel.value_or(nenhum)) {
    case total:
        p.excluir = true;
        [[fallthrough]];
    case visualizar_editar:
        p.editar = true;
        [[fallthrough]];
    case visualizar:
        p.executar_calibracao = true;
        p.visualizar = true;
        p.inserir_resultados = true;
        break;
    default:
        break;
    }
    return p;
}

PermissoesInstrumento permissoes_do_usuario(Connector& banco, const QString& nome_usuario)
{
    return permissoes_instrumento(nivel_acesso_instrumento(banco, nome_usuario));
}

QString texto_sem_permissao(Connector& banco, const QString& nome_usuario)
{
    const int nivel = nivel_acesso_instrumento(banco, nome_usuario).value_or(nenhum);
    return QStringLiteral("O seu nível de acesso aos instrumentos (%1) não permite esta operação.")
        .arg(texto_nivel(nivel).isEmpty() ? texto_nivel(nenhum) : texto_nivel(nivel));
}

} // namespace termovix::acesso
