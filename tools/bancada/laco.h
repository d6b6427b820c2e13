#pragma once
// Runs one simulator on a pty until a signal or "sair": answers the commands that
// arrive, applies the injected faults, takes console lines from stdin, and keeps
// the announcement file while it runs.
#include "comm/anuncio.h"
#include "simulador.h"

struct OpcoesLaco {
    termovix::anuncio::Anuncio anuncio;  // porta and pid are filled in here
    Falha falha_inicial = Falha::nenhuma;
    int atraso_ms = 0;                   // reply delay, as a slow device would take
};

int executar(Simulador& simulador, OpcoesLaco opcoes);
