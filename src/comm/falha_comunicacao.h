#pragma once
// A device failure as a value: what crosses from the device worker to the
// interface thread, where exceptions cannot follow. One kind per driver error
// of comm/erros.h, plus the ways a worker's request can end without the device.
#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace termovix {

enum class TipoFalha {
    kestro_timeout,
    kestro_vazio,
    kestro_checksum,
    kestro_parametros_invalidos,
    kestro_probe,
    forno_timeout,
    forno_vazio,
    forno_checksum,
    forno_parametros_invalidos,
    forno_probe,
    valor_fora_limites,
    decodificacao,
    porta_indisponivel, // the port could not be opened
    sem_conexao, // an exchange asked before a port was opened
    abortada, // the worker's abort flag ended the request
    interna, // anything else the operation raised
};

struct FalhaComunicacao {
    TipoFalha tipo = TipoFalha::interna;
    QString texto;
    bool operator==(const FalhaComunicacao&) const = default;
};

// Raised by code that already knows which failure it has (no port, no driver).
class FalhaLancada : public std::runtime_error {
public:
    explicit FalhaLancada(FalhaComunicacao f)
        : std::runtime_error(f.texto.toStdString())
        , falha(std::move(f))
    {
    }
    FalhaComunicacao falha;
};

// The failure an exception stands for.
FalhaComunicacao falha_da_excecao(std::exception_ptr excecao);

// The answer to one request: a value, or the failure that took its place.
template <class T> struct Resultado {
    std::optional<T> valor;
    std::optional<FalhaComunicacao> falha;
    bool ok() const { return !falha; }
};

template <> struct Resultado<void> {
    std::optional<FalhaComunicacao> falha;
    bool ok() const { return !falha; }
};

// Runs f and keeps what it returns, or what it raised as the failure.
template <class R, class F> Resultado<R> resultado_de(F&& f)
{
    Resultado<R> r;
    try {
        if constexpr (std::is_void_v<R>)
            f();
        else
            r.valor.emplace(f());
    } catch (...) {
        r.falha = falha_da_excecao(std::current_exception());
    }
    return r;
}

} // namespace termovix
