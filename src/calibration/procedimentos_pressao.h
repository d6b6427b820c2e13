#pragma once
// The pressure gauge and pressure transmitter procedures, offered to the
// automatic-calibration window by kind.
namespace termovix {

class CatalogoProcedimentos;

void registrar_procedimentos_pressao(CatalogoProcedimentos& catalogo);

} // namespace termovix
