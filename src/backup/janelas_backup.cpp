/*
 * Registers the catalogue entries for saving and restoring a backup, each as a function run when
 * its entry is opened. Both check the session user's access, with different outcomes: without full
 * access, saving ends in a message, while the restore wizard still opens, read-only. The restore
 * entry also gives the wizard the function that rebuilds the login after the data has been
 * replaced.
 */
#include "backup/janelas_backup.h"

#include "backup/arquivos_backup.h"
#include "backup/reinicio.h"
#include "backup/restaurar_dados_tela.h"
#include "backup/salvar_dados_tela.h"
#include "base/ambiente.h"
#include "kit/janelas.h"
#include "shell/acesso_total.h"

#include <QCoreApplication>
#include <QPointer>

namespace termovix {

void registrar_janelas_backup(CatalogoJanelas& catalogo, Encerrar encerrar)
{
    if (!encerrar)
        encerrar = [](int status) { QCoreApplication::exit(status); };
    // Saving and restoring the laboratory's data is for its administrators (level 1).
    catalogo.registrar(entrada::backup_salvar, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        Connector banco = amb.conector(pai);
        if (!acesso_total(banco, sessao.id_usuario)) {
            amb.mensagens->aviso(pai, QStringLiteral("Back-up"), motivo_somente_backup);
            return;
        }
        salvar_dados_na_pasta(amb, pai);
    });
    const CatalogoJanelas* cat = &catalogo;
    catalogo.registrar(
        entrada::backup_restaurar, [cat, encerrar](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            Connector banco = amb.conector(pai);
            // An unreadable folder simply gives an empty list.
            const QString pasta = ler_pasta_backup(banco).value_or(QString());
            // The window may be gone by the time the wizard closes; the QPointer is then null and
            // the restart is skipped.
            QPointer<QWidget> janela(pai ? pai->window() : nullptr);
            Ambiente* ambiente = &amb;
            // ambiente and cat are plain pointers used when the wizard closes, so both objects
            // must outlive it.
            auto reiniciar = [janela, ambiente, cat, encerrar] {
                if (janela)
                    reiniciar_no_login(janela, *ambiente, *cat, encerrar);
            };
            auto* wizard = new Restaurar_dados_tela(amb, pasta, reiniciar);
            if (!acesso_total(banco, sessao.id_usuario))
                wizard->somente_leitura(motivo_somente_backup);
            abrir_janela(wizard, pai);
        });
}

} // namespace termovix
