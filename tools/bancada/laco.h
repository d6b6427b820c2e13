#pragma once
// Runs one simulator on a pty until a signal or "sair": answers the commands that
// arrive, applies the injected faults, takes console lines from stdin, and keeps
// the announcement file, and the status file when asked, while it runs.
#include "comm/anuncio.h"
#include "simulador.h"

struct OpcoesLaco {
    termovix::anuncio::Anuncio anuncio; // porta and pid are filled in here
    ProgramaFalha falha_inicial;
    double escala_tempo = 1.0; // simulated seconds per real second
    int atraso_ms = 0; // reply delay, as a slow device would take
    // When set, kept up to date with Simulador::situacao, and the state is taken back
    // from it at the start.
    QString arquivo_estado;
    QString porta_fixa; // when set, a link to the pty under this name is the announced port
};

int executar(Simulador& simulador, OpcoesLaco opcoes);
