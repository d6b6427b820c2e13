#pragma once
// The temperature indicator and transmitter procedures, offered to the
// automatic-calibration window by kind.
namespace termovix {

class CatalogoProcedimentos;

void registrar_procedimentos_temperatura(CatalogoProcedimentos& catalogo);

} // namespace termovix
