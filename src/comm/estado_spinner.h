#pragma once
// The states of a device window's status spinner, as the engines speak them: an
// animation that runs, or a still image. The window turns them into the spinner's
// animation and image names.
#include <QString>

namespace termovix {

enum class EstadoSpinner {
    normal, // running, the normal animation
    sucesso, // running, the success animation
    aviso, // running, the warning animation (the operator is to act)
    parado_sucesso, // still, success
    perigo, // still, danger (disconnected)
    concluido, // still, the tick mark
    recusado, // still, the cross mark
};

// The animation or image name of the spinner ("normal", "success", "warning",
// "danger", "v", "x").
QString imagem_spinner(EstadoSpinner estado);
bool spinner_rodando(EstadoSpinner estado);

} // namespace termovix
