#include "instruments/instrumento_ligacoes.h"

namespace termovix {

LigacoesInstrumentos& ligacoes_instrumentos()
{
    static LigacoesInstrumentos ligacoes;
    return ligacoes;
}

} // namespace termovix
