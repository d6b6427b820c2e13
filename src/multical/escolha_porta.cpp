/*
 * Hands out one shared port-choice hook, created on first use.
 */
#include "multical/escolha_porta.h"

namespace termovix {

EscolherPorta& escolher_porta()
{
    static EscolherPorta hook;
    return hook;
}

} // namespace termovix
