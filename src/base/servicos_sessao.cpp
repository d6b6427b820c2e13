/*
 * Wraps the Ambiente's timers and ports in the callables a device session uses; the lambdas copy
 * the two pointers, not the Ambiente, so both services must outlive every session holding them.
 */
#include "base/servicos_sessao.h"

#include "base/ambiente.h"

namespace termovix {

ServicosSessao servicos_sessao(const Ambiente& amb)
{
    amb.exigir({ Servico::temporizadores, Servico::portas });
    Temporizadores* temporizadores = amb.temporizadores;
    Portas* portas = amb.portas;
    ServicosSessao s;
    s.depois = [temporizadores](int ms, QObject* contexto, std::function<void()> acao) {
        temporizadores->depois(ms, contexto, std::move(acao));
    };
    s.abrir = [portas](const QString& porta, QString* erro) { return portas->abrir(porta, erro); };
    s.listar = [portas] { return portas->listar(); };
    return s;
}

} // namespace termovix
