/*
 * Carries out the commands that Principal_ux forwards from its buttons, menus and close event, and
 * reports back through that widget or through toasts. carregar_mensagem fills lista_ and sets
 * carregado_, which abre_notificacoes checks before it opens anything. Database access goes
 * through a Connector obtained from amb_ for each operation rather than one kept as a member.
 */
#include "shell/principal.h"

#include "base/ambiente.h"
#include "shell/acesso_total.h"
#include "shell/principal_ux.h"
#include "store/preferencias_certificado.h"

#include <QFileInfo>
#include <QPointer>

namespace termovix {

Principal::Principal(
    Principal_ux& ux, Ambiente& amb, const CatalogoJanelas& catalogo, Sessao sessao, Encerrar encerrar)
    : ux_(ux)
    , amb_(amb)
    , catalogo_(catalogo)
    , sessao_(std::move(sessao))
    , encerrar_(std::move(encerrar))
{
    // abrir_pasta_da_coluna dereferences amb_.escolhas directly, so the need is declared on
    // construction.
    amb.exigir({ Servico::escolhas });
}

void Principal::command_sair()
{
    if (amb_.mensagens->sim_nao(&ux_, QString(), QStringLiteral("Deseja realmente sair?")))
        encerrar_(0);
}

void Principal::abre_notificacoes()
{
    if (!carregado_) {
        amb_.mensagens->aviso(&ux_, QStringLiteral("Notificações"),
            QStringLiteral("As notificações ainda não foram carregadas, tente novamente mais tarde"));
        return;
    }
    // Without a registered notifications window the command ends silently.
    if (!catalogo_.tem(entrada::notificacoes))
        return;
    ux_.abrir_e_recarregar_ao_fechar(entrada::notificacoes);
}

void Principal::abrir_pasta()
{
    abrir_pasta_da_coluna(false);
}

void Principal::abrir_pasta_backup()
{
    abrir_pasta_da_coluna(true);
}

void Principal::abrir_pasta_da_coluna(bool backup)
{
    Connector banco = amb_.conector(&ux_);
    const QString pasta = preferencias::ler_pasta(
        banco, backup ? preferencias::Pasta::backup : preferencias::Pasta::certificados)
                              .value_or(QString());
    // A folder that could not be read and one never set both arrive here as an empty text. The ||
    // then skips the attempt to open it, and the user gets the same toast as for a failed opening.
    if (pasta.isEmpty() || !amb_.escolhas->abrir_pasta(QFileInfo(pasta).absoluteFilePath()))
        amb_.toast(TipoToast::error, &ux_, QStringLiteral("Erro ao tentar abrir a pasta"), QString());
}

void Principal::carregar_mensagem(bool com_saudacao)
{
    // Cleared before the query, so a load that yields no list leaves the link disabled and
    // abre_notificacoes answering with its warning.
    carregado_ = false;
    ux_.mostrar_atualizar(false);

    Connector banco = amb_.conector(&ux_);
    std::optional<QList<ItemNotificacao>> itens = lista_notificacoes(banco, sessao_, amb_.hoje());
    if (!itens)
        return;
    lista_ = std::move(*itens);

    if (com_saudacao)
        amb_.toast(TipoToast::info, &ux_, QStringLiteral("Bem-vindo, ") + sessao_.usuario,
            mensagem_boas_vindas(lista_.size()));
    ux_.mostrar_contagem(texto_botao_notificacoes(lista_.size()));
    // Set only once the list and the counter agree, as this flag is what lets the user open or
    // refresh them.
    carregado_ = true;
    ux_.mostrar_atualizar(true);
}

void Principal::avisar_ativacoes_pendentes()
{
    Connector banco = amb_.conector(&ux_);
    // The pending accounts are counted only for a user with full access; a count of zero shows no
    // toast.
    if (!acesso_total(banco, sessao_.id_usuario))
        return;
    if (const qlonglong pendentes = usuarios_aguardando_ativacao(banco))
        amb_.toast(TipoToast::info, &ux_, QStringLiteral("Usuários"), texto_aguardando_ativacao(pendentes));
}

} // namespace termovix
