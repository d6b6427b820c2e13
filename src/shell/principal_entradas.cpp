/*
 * Supplies the fixed tables from which the side panel and the menu bar are drawn: the texts, what
 * an entry does and the catalogue key it opens. Builders in the anonymous namespace make the
 * groups, and the three public functions arrange them in sections for the panel or in cascades for
 * the bar. A group shown in both places comes from the same builder, so a change to it reaches
 * both. No state is kept: the lists are built anew on each call.
 */
#include "shell/principal_entradas.h"

#include "kit/catalogo_janelas.h"

namespace termovix {

namespace {

// Entry that opens a catalogue window. The text is decoded as UTF-8, which the accented labels
// need. Folder entries have no key, so their groups write them out in full instead of calling
// this.
EntradaMenu abre(const char* texto, const QString& chave)
{
    return { QString::fromUtf8(texto), AcaoEntrada::catalogo, chave };
}

GrupoMenu atualizacao()
{
    return { QStringLiteral("Atualização"),
        { abre("Verificar atualizações", entrada::verificar_atualizacoes) }, {} };
}

GrupoMenu backup()
{
    return { QStringLiteral("Back-up"),
        { abre("Salvar dados na pasta", entrada::backup_salvar),
            abre("Restaurar dados", entrada::backup_restaurar),
            abre("Configurar pasta", entrada::backup_configurar_pasta),
            { QStringLiteral("Abrir pasta"), AcaoEntrada::abrir_pasta_backup, {} } },
        {} };
}

GrupoMenu certificado()
{
    return { QStringLiteral("Certificado"),
        { abre("Emissor", entrada::certificado_emissor), abre("Logo", entrada::certificado_logo),
            abre("Assinatura", entrada::certificado_assinatura),
            abre("Textos padrões", entrada::certificado_textos),
            abre("# Número de certificado", entrada::certificado_numero),
            abre("Configurar pasta", entrada::certificado_configurar_pasta),
            { QStringLiteral("Abrir pasta"), AcaoEntrada::abrir_pasta, {} } },
        {} };
}

// The audit trail has no place among the registers' groups: it reads them all.
GrupoMenu auditoria()
{
    return { QStringLiteral("Auditoria"),
        { abre("Trilha de auditoria", entrada::trilha_auditoria),
            abre("Verificar trilha de auditoria", entrada::verificar_trilha) },
        {} };
}

GrupoMenu clientes()
{
    return { QStringLiteral("Clientes"),
        { abre("+ Cadastrar cliente", entrada::clientes_cadastrar),
            abre("Ver todos", entrada::clientes_ver) },
        {} };
}

GrupoMenu padroes()
{
    return { QStringLiteral("Padrões"),
        { abre("+ Cadastrar padrão", entrada::padroes_cadastrar), abre("Ver todos", entrada::padroes_ver) },
        {} };
}

GrupoMenu instrumentos()
{
    return { QStringLiteral("Instrumentos"),
        { abre("+ Cadastrar instrumento", entrada::instrumentos_cadastrar),
            abre("Ver todos", entrada::instrumentos_ver) },
        {} };
}

GrupoMenu usuarios()
{
    return { QStringLiteral("Usuários"),
        { abre("+ Cadastrar usuário", entrada::usuarios_cadastrar),
            abre("Editar meu usuário", entrada::usuarios_editar_meu),
            abre("Ver todos", entrada::usuarios_ver) },
        {} };
}

// The title is a parameter because the same group stands under two names: "Sensores" in the panel,
// whose section title already speaks of multicalibrations, and "Multicalibrações" in the menu bar.
GrupoMenu multical_sensores(const QString& titulo)
{
    return { titulo,
        { abre("+ Nova multicalibração", entrada::multical_sensores_nova),
            abre("Ver todas", entrada::multical_ver_todas) },
        {} };
}

// "Ver todas" carries the same key as in the sensors' group, so both entries open the same
// catalogue window.
GrupoMenu multical_indicadores()
{
    return { QStringLiteral("Indicadores"),
        { abre("+ Nova multicalibração", entrada::multical_indicadores_nova),
            abre("Ver todas", entrada::multical_ver_todas) },
        {} };
}

} // namespace

QList<SecaoMenu> secoes_painel()
{
    // "Unidades" and "Faixas" have a group key in place of entries: pressing the group itself
    // opens the window.
    return {
        { QStringLiteral("CONFIGURAÇÕES"), { atualizacao(), backup(), certificado(), auditoria() } },
        { QStringLiteral("MULTICALIBRAÇÕES"),
            { multical_sensores(QStringLiteral("Sensores")), multical_indicadores() } },
        { QStringLiteral("CADASTROS"),
            { clientes(), padroes(), instrumentos(), usuarios(),
                GrupoMenu { QStringLiteral("Unidades"), {}, entrada::unidades },
                GrupoMenu { QStringLiteral("Faixas"), {}, entrada::faixas } } },
    };
}

QList<GrupoMenu> menu_cadastros()
{
    // Only groups with entries belong here. The menu bar makes its submenus from the entries and
    // does not read the group key, so "Unidades" would come out as an empty submenu.
    return { clientes(), instrumentos(), padroes(), multical_sensores(QStringLiteral("Multicalibrações")),
        usuarios() };
}

QList<GrupoMenu> menu_configuracoes()
{
    return { atualizacao(), backup(), certificado(), auditoria() };
}

} // namespace termovix
