/*
 * Resolves a built-in type from its exact Portuguese description, using the position in a fixed
 * list as the id.
 */
#include "vocabulary/tipo_instrumento.h"

#include <QStringList>

namespace termovix {

TipoInstrumento TipoInstrumento::da_descricao(const QString& descricao)
{
    // In id order, as the shipped database holds them.
    static const QStringList descricoes { QStringLiteral("Manômetro de pressão analógico"),
        QStringLiteral("Indicador de temperatura"), QStringLiteral("Transmissor de temperatura"),
        QStringLiteral("Sensor de temperatura"), QStringLiteral("Transmissor de pressão"),
        QStringLiteral("Termopar"), QStringLiteral("Termorresistência"),
        QStringLiteral("Manômetro de pressão digital") };
    // Index 0 becomes id 1, and the -1 of a failed search becomes 0, no type.
    return TipoInstrumento(int(descricoes.indexOf(descricao)) + 1);
}

} // namespace termovix
