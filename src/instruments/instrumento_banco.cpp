/*
 * Creates a Connector whose error callback writes into the caller's string.
 */
#include "instruments/instrumento_banco.h"

#include "base/ambiente.h"

namespace termovix {

Connector conector_guardando_erro(const Ambiente& amb, QString* erro)
{
    // The callback holds the bare pointer, so *erro must outlive the Connector; each reported
    // failure overwrites the previous text.
    return Connector(amb.instalacao.nome_banco(), [erro](const QString& mensagem) { *erro = mensagem; });
}

} // namespace termovix
