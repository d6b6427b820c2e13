/*
 * Carries out the main window's commands and keeps its list of notifications. Loading is split in
 * two: a worker queries the database and returns a CargaNotificacoes, and a watcher on the
 * interface thread shows the errors, stores the list and updates the window. pedidos_ numbers the
 * loads so that only the latest is shown, and carregado_ tells whether lista_ may be opened. The
 * other commands run directly on the interface thread.
 */
#include "shell/principal.h"

#include "base/ambiente.h"
#include "shell/acesso_total.h"
#include "shell/principal_ux.h"
#include "store/preferencias_certificado.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace termovix {

Principal::Principal(
    Principal_ux& ux, Ambiente& amb, const CatalogoJanelas& catalogo, Sessao sessao, Encerrar encerrar)
    : ux_(ux)
    , amb_(amb)
    , catalogo_(catalogo)
    , sessao_(std::move(sessao))
    , encerrar_(std::move(encerrar))
{
    // abrir_pasta_da_coluna later reaches this service through amb_.escolhas.
    amb.exigir({ Servico::escolhas });
}

void Principal::command_sair()
{
    if (amb_.mensagens->sim_nao(&ux_, QString(), QStringLiteral("Deseja realmente sair?")))
        encerrar_(0);
}

void Principal::abre_notificacoes()
{
    // False while a load is running, and also after one that brought no list.
    if (!carregado_) {
        amb_.mensagens->aviso(&ux_, QStringLiteral("Notificações"),
            QStringLiteral("As notificações ainda não foram carregadas, tente novamente mais tarde"));
        return;
    }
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
    // A failed read becomes an empty path, so it ends in the same toast as a folder that was never
    // set.
    const QString pasta = preferencias::ler_pasta(
        banco, backup ? preferencias::Pasta::backup : preferencias::Pasta::certificados)
                              .value_or(QString());
    // A relative path is resolved against the process's current directory before it is handed
    // over.
    if (pasta.isEmpty() || !amb_.escolhas->abrir_pasta(QFileInfo(pasta).absoluteFilePath()))
        amb_.toast(TipoToast::error, &ux_, QStringLiteral("Erro ao tentar abrir a pasta"), QString());
}

namespace {

struct CargaNotificacoes {
    std::optional<QList<ItemNotificacao>> itens;
    QStringList falhas;
};

} // namespace

void Principal::carregar_mensagem(bool com_saudacao)
{
    carregado_ = false;
    ux_.mostrar_atualizar(false);

    // The statements run on a worker, each on its own connection as always: a large
    // register never holds the interface thread, which only shows the answer. A
    // reload asked for meanwhile wins over an older answer still on its way.
    const quint64 pedido = ++pedidos_;
    // These values are copied here so that the worker captures no pointer to this object or to
    // amb_.
    const QString banco = amb_.instalacao.nome_banco();
    const Sessao sessao = sessao_;
    const QDate hoje = amb_.hoje();
    auto* vigia = new QFutureWatcher<CargaNotificacoes>(&ux_);
    // ux_ is both the watcher's parent and the connection's context, so the handler does not run
    // once the window is gone. It is connected before setFuture so that a quick answer is not
    // missed.
    QObject::connect(vigia, &QFutureWatcherBase::finished, &ux_, [this, vigia, pedido, com_saudacao] {
        vigia->deleteLater();
        // With two loads under way pedidos_ is 2, so the answer numbered 1 is dropped along with
        // its errors.
        if (pedido != pedidos_)
            return;
        CargaNotificacoes carga = vigia->result();
        // The error toast of each failed statement, as the interface thread's own
        // connections give it; the items gathered stay.
        for (const QString& falha : carga.falhas)
            amb_.toast(TipoToast::error, &ux_, QStringLiteral("Erro"), falha);
        // Without a list the previous lista_ and the count on the button remain.
        if (!carga.itens)
            return;
        lista_ = std::move(*carga.itens);
        // Comes after lista_ is replaced, so the greeting counts the new items.
        if (com_saudacao)
            amb_.toast(TipoToast::info, &ux_, QStringLiteral("Bem-vindo, ") + sessao_.usuario,
                mensagem_boas_vindas(lista_.size()));
        ux_.mostrar_contagem(texto_botao_notificacoes(lista_.size()));
        carregado_ = true;
        ux_.mostrar_atualizar(true);
    });
    vigia->setFuture(QtConcurrent::run([banco, sessao, hoje] {
        CargaNotificacoes carga;
        // This callback runs on the worker, where no widget may be touched, so it only collects
        // the texts for the handler above.
        Connector conector(banco, [&carga](const QString& m) { carga.falhas << m; });
        carga.itens = lista_notificacoes(conector, sessao, hoje);
        return carga;
    }));
}

void Principal::avisar_ativacoes_pendentes()
{
    Connector banco = amb_.conector(&ux_);
    // Only users with full access hear of accounts waiting for activation.
    if (!acesso_total(banco, sessao_.id_usuario))
        return;
    // A count of zero shows nothing.
    if (const qlonglong pendentes = usuarios_aguardando_ativacao(banco))
        amb_.toast(TipoToast::info, &ux_, QStringLiteral("Usuários"), texto_aguardando_ativacao(pendentes));
}

void Principal::oferecer_calibracoes_interrompidas()
{
    catalogo_.abrir(entrada::multical_oferta_interrompidas, amb_, sessao_, &ux_);
}

} // namespace termovix
