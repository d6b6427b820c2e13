/*
 * In-memory serial line in which escrever feeds the responder's answer into entrada_, and ler and
 * esperar_bytes add up the time a real line would have waited.
 */
#include "linha_memoria.h"

namespace termovix {

LinhaMemoria::LinhaMemoria(Responder responder, int leitura_ms)
    : responder_(std::move(responder))
    , leitura_ms_(leitura_ms)
{
}

bool LinhaMemoria::escrever(const QByteArray& dados)
{
    conferir_aborto();
    if (fechada_ || falha_escrita_)
        return false;
    escritos_.append(dados);
    if (responder_)
        entrada_.append(responder_(dados));
    return true;
}

// Returns what is there when fewer than n bytes are queued: ler(5) with 3 bytes gives those 3 and
// adds one full leitura_ms_ to the wait.
QByteArray LinhaMemoria::ler(int n)
{
    if (entrada_.size() < n)
        conferir_aborto();
    const QByteArray lido = entrada_.left(n);
    entrada_.remove(0, lido.size());
    if (lido.size() < n)
        espera_ms_ += leitura_ms_;
    return lido;
}

int LinhaMemoria::bytes_esperando()
{
    return static_cast<int>(entrada_.size());
}

bool LinhaMemoria::esperar_bytes(int ms)
{
    if (!entrada_.isEmpty())
        return true;
    conferir_aborto();
    espera_ms_ += ms;
    return false;
}

void LinhaMemoria::fechar()
{
    fechada_ = true;
}

void LinhaMemoria::injetar(const QByteArray& dados)
{
    entrada_.append(dados);
}

} // namespace termovix
