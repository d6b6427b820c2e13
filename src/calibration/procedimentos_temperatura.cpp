/*
 * Gives the catalogue an opener for each temperature kind, which builds a new procedure window
 * under mestre and shows it through abrir_janela. The key must match argumentos.tipo, by which the
 * catalogue looks the opener up.
 */
#include "calibration/procedimentos_temperatura.h"

#include "calibration/indicador_protocol_ux.h"
#include "calibration/transmissor_protocol_ux.h"
#include "kit/janelas.h"

namespace termovix {

void registrar_procedimentos_temperatura(CatalogoProcedimentos& catalogo)
{
    catalogo.registrar(TipoProcedimento::indicador_temperatura,
        [](Ambiente& amb, const ArgumentosProcedimento& a, QWidget* mestre) {
            abrir_janela(new Indicador_protocol_ux(amb, a, mestre), mestre);
        });
    catalogo.registrar(TipoProcedimento::transmissor_temperatura,
        [](Ambiente& amb, const ArgumentosProcedimento& a, QWidget* mestre) {
            abrir_janela(new Transmissor_protocol_ux(amb, a, mestre), mestre);
        });
}

} // namespace termovix
