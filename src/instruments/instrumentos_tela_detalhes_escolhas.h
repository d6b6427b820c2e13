#pragma once
// The windows of other registers that the instrument record windows open to pick or
// create a customer, a standard or a multicalibration. Each picker writes the chosen
// id into the frame's code field. A window that is not available leaves its button
// disabled (disponivel).
#include "instruments/instrumento_ligacoes.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace termovix {

struct Ambiente;

namespace detalhes_escolhas {

enum class Janela {
    cliente,
    novo_cliente,
    calibrador,
    forno,
    novo_padrao,
    multicalibracao_sensores, // picking mode of the multicalibration list
    multicalibracao_indicadores,
    nova_multicalibracao_sensores,
    nova_multicalibracao_indicadores,
};

bool disponivel(Janela janela, const LigacoesInstrumentos& ligacoes);
// campo receives the chosen id (pickers only).
void abrir(Janela janela, const LigacoesInstrumentos& ligacoes, Ambiente& amb, QWidget* pai, QLineEdit* campo,
    const QString& usuario);

} // namespace detalhes_escolhas
} // namespace termovix
