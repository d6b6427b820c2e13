/*
 * Fills the descarregar_forno entry of the catalogue with a function that first checks the user's
 * permission to run calibrations and only then creates and opens the download window, so a refused
 * user never gets a window built.
 */
#include "furnace_download/janelas_furnace_download.h"

#include "furnace_download/descarregar_resultados_forno_plurex.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "registries/acesso_instrumento_aviso.h"

namespace termovix {

void registrar_janelas_furnace_download(CatalogoJanelas& catalogo)
{
    catalogo.ligacoes<LigacoesInstrumentos>().descarregar_forno
        = [](Ambiente& amb, QWidget* pai, const QString& usuario) {
              if (acesso::permitir(amb, pai, usuario, &acesso::PermissoesInstrumento::executar_calibracao))
                  abrir_janela(new Descarregar_resultados_forno_plurex(amb, pai, usuario), pai);
          };
}

} // namespace termovix
