#pragma once
// What an automatic procedure changes in its window. The procedure runs on the
// interface thread and calls these only there; a window implements them with its
// widgets, a test records them.
#include "comm/estado_spinner.h"

#include <QString>
#include <functional>

namespace termovix {

class VisaoProcedimento {
public:
    virtual ~VisaoProcedimento() = default;

    // The status spinner, running or still, with its text.
    virtual void status(const QString& texto, EstadoSpinner estado) = 0;
    // The spinner stops on a still image and keeps its text.
    virtual void parar_spinner(EstadoSpinner imagem) = 0;
    // The label over the reading (indicators) or the progress label (transmitter).
    virtual void rotulo_ponto(const QString& texto) = 0;
    virtual void progresso(const QString& rotulo, int porcento) = 0;
    // The second bar of the pressure procedures, of the four passes.
    virtual void progresso_total(const QString& rotulo, int porcento) = 0;
    // The operator's input: the reading entry and "Salvar", or "Informar valor".
    // limpar empties the entry.
    virtual void entrada(bool habilitada, bool limpar) = 0;
    virtual void emitir_habilitado(bool habilitado) = 0;
    virtual void abortar_vira_sair() = 0;
    // The start dialog with its texts, modal; resposta(true) after OK, false after
    // "Abortar" or closing it.
    virtual void dialogo_inicio(
        const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta)
        = 0;
    // The communication-failure notice titled titulo; reconectar runs two seconds
    // later, unless the window is gone.
    virtual void aviso_falha(const QString& titulo, std::function<void()> reconectar) = 0;
    virtual void fechar() = 0;
};

} // namespace termovix
