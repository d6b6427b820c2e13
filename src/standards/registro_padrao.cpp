/*
 * Looks up traceability rows by part code with a linear scan and builds the blank rows of a model.
 */
#include "standards/registro_padrao.h"

#include "standards/modelos_padrao.h"

namespace termovix::padroes {

const Rastreio* Padrao::rastreio(const QString& nome_esp) const
{
    for (const Rastreio& r : rastreios)
        if (r.nome_esp == nome_esp)
            return &r;
    return nullptr;
}

// The reference points into the list, so a later append can reallocate and leave it dangling.
Rastreio& Padrao::rastreio_editavel(const QString& nome_esp)
{
    for (Rastreio& r : rastreios)
        if (r.nome_esp == nome_esp)
            return r;
    rastreios.append(Rastreio { nome_esp, {}, {}, {}, {}, {} });
    return rastreios.last();
}

QList<Rastreio> rastreios_vazios(int id_modelo)
{
    QList<Rastreio> linhas;
    for (const QString& codigo : partes_do_modelo(id_modelo))
        linhas.append(Rastreio { codigo, {}, {}, {}, {}, {} });
    return linhas;
}

} // namespace termovix::padroes
