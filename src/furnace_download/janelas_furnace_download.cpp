#include "furnace_download/janelas_furnace_download.h"

#include "furnace_download/descarregar_resultados_forno_plurex.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"

namespace termovix {

void registrar_janelas_furnace_download(CatalogoJanelas& catalogo)
{
    catalogo.ligacoes<LigacoesInstrumentos>().descarregar_forno
        = [](Ambiente& amb, QWidget* pai, const QString& usuario) {
              abrir_janela(new Descarregar_resultados_forno_plurex(amb, pai, usuario), pai);
          };
}

} // namespace termovix
