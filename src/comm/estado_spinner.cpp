/*
 * Maps each spinner state to its picture name and to whether it moves. Both answers are needed,
 * since sucesso and parado_sucesso share "success" and differ only in motion.
 */
#include "comm/estado_spinner.h"

namespace termovix {

QString imagem_spinner(EstadoSpinner estado)
{
    switch (estado) {
    case EstadoSpinner::normal:
        return QStringLiteral("normal");
    case EstadoSpinner::sucesso:
    case EstadoSpinner::parado_sucesso:
        return QStringLiteral("success");
    case EstadoSpinner::aviso:
        return QStringLiteral("warning");
    case EstadoSpinner::perigo:
        return QStringLiteral("danger");
    case EstadoSpinner::concluido:
        return QStringLiteral("v");
    case EstadoSpinner::recusado:
        return QStringLiteral("x");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about a state left unhandled.
    return QStringLiteral("normal");
}

bool spinner_rodando(EstadoSpinner estado)
{
    return estado == EstadoSpinner::normal || estado == EstadoSpinner::sucesso
        || estado == EstadoSpinner::aviso;
}

} // namespace termovix
