#include "backup/janelas_backup.h"

#include "backup/arquivos_backup.h"
#include "backup/reinicio.h"
#include "backup/restaurar_dados_tela.h"
#include "backup/salvar_dados_tela.h"
#include "base/ambiente.h"
#include "kit/janelas.h"

#include <QCoreApplication>
#include <QPointer>

namespace termovix {

void registrar_janelas_backup(CatalogoJanelas& catalogo, Encerrar encerrar)
{
    if (!encerrar)
        encerrar = [](int status) { QCoreApplication::exit(status); };
    catalogo.registrar(entrada::backup_salvar,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { salvar_dados_na_pasta(amb, pai); });
    const CatalogoJanelas* cat = &catalogo;
    catalogo.registrar(
        entrada::backup_restaurar, [cat, encerrar](Ambiente& amb, const Sessao&, QWidget* pai) {
            Connector banco = amb.conector(pai);
            // An unreadable folder simply gives an empty list.
            const QString pasta = ler_pasta_backup(banco).value_or(QString());
            QPointer<QWidget> janela(pai ? pai->window() : nullptr);
            Ambiente* ambiente = &amb;
            auto reiniciar = [janela, ambiente, cat, encerrar] {
                if (janela)
                    reiniciar_no_login(janela, *ambiente, *cat, encerrar);
            };
            abrir_janela(new Restaurar_dados_tela(amb, pasta, reiniciar), pai);
        });
}

} // namespace termovix
