#include "instruments/instrumentos_tela_detalhes_abrir.h"

#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "kit/janelas.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix {

QWidget* abrir_detalhes_instrumento(Ambiente& amb, const AberturaDetalhes& abertura, QWidget* pai)
{
    // A record window opened to edit or view nothing has nothing to show.
    if (abertura.modo != ModoInstrumento::cadastrar && !abertura.id_instrumento)
        return nullptr;
    QWidget* janela = nullptr;
    if (TipoInstrumento(abertura.id_tipo).sensor())
        janela = new Instrumentos_tela_detalhes_sensores(amb, abertura);
    else
        janela = new Instrumentos_tela_detalhes(amb, abertura);
    abrir_janela(janela, pai);
    return janela;
}

} // namespace termovix
