#pragma once
// Failures of the device drivers. Each condition is a type of its own, so a caller
// can tell an out-of-limits reading or a missing probe from a dead line; all share
// ErroComunicacao, whose text goes into the "falha de comunicação" notices.
#include <stdexcept>
#include <string>

namespace termovix {

class ErroComunicacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define TERMOVIX_ERRO_COMM(Nome, texto)                                                                      \
    class Nome : public ErroComunicacao {                                                                    \
    public:                                                                                                  \
        Nome()                                                                                               \
            : ErroComunicacao(texto)                                                                         \
        {                                                                                                    \
        }                                                                                                    \
        explicit Nome(const std::string& detalhe)                                                            \
            : ErroComunicacao(detalhe)                                                                       \
        {                                                                                                    \
        }                                                                                                    \
    };

// Kestro 100/200 and Kestro Vortal calibrators.
TERMOVIX_ERRO_COMM(KestroTimeout, "Tempo esgotado ao enviar o comando ao calibrador")
TERMOVIX_ERRO_COMM(KestroExceptionVazio, "O calibrador não respondeu")
TERMOVIX_ERRO_COMM(KestroExceptionChecksum, "Resposta do calibrador corrompida")
TERMOVIX_ERRO_COMM(KestroExceptionParametrosInvalidos, "Parâmetros inválidos para o calibrador")
TERMOVIX_ERRO_COMM(KestroExceptionProbe, "Sensor não conectado à entrada Probe")

// Forno Termovix Lumic.
TERMOVIX_ERRO_COMM(FornoTimeout, "Tempo esgotado ao enviar o comando ao forno")
TERMOVIX_ERRO_COMM(FornoExceptionVazio, "O forno não respondeu")
TERMOVIX_ERRO_COMM(FornoExceptionChecksum, "Resposta do forno corrompida")
TERMOVIX_ERRO_COMM(FornoExceptionParametrosInvalidos, "Parâmetros inválidos para o forno")
TERMOVIX_ERRO_COMM(FornoExceptionProbe, "Sensor não conectado à entrada Lumic Probe")

// The device measured something outside the limits of the configured range.
TERMOVIX_ERRO_COMM(ErroValorForaLimites, "Valor fora dos limites")
// A well-formed reply that carries a code this program does not know.
TERMOVIX_ERRO_COMM(ErroDecodificacao, "Resposta do dispositivo não reconhecida")

#undef TERMOVIX_ERRO_COMM

} // namespace termovix
