/*
 * Registers one opener for each pressure kind; when the catalogue calls it, a new procedure window
 * is built with mestre as its parent and shown through abrir_janela. Registering a kind again
 * replaces its opener.
 */
#include "calibration/procedimentos_pressao.h"

#include "calibration/pressao_protocol_ux.h"
#include "kit/janelas.h"

namespace termovix {

void registrar_procedimentos_pressao(CatalogoProcedimentos& catalogo)
{
    catalogo.registrar(TipoProcedimento::indicador_pressao,
        [](Ambiente& amb, const ArgumentosProcedimento& a, QWidget* mestre) {
            abrir_janela(new Indicador_pressao_protocol_ux(amb, a, mestre), mestre);
        });
    catalogo.registrar(TipoProcedimento::transmissor_pressao,
        [](Ambiente& amb, const ArgumentosProcedimento& a, QWidget* mestre) {
            abrir_janela(new Transmissor_pressao_protocol_ux(amb, a, mestre), mestre);
        });
}

} // namespace termovix
