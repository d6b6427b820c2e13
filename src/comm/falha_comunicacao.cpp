/*
 * Turns a captured exception into a FalhaComunicacao value. falha_da_excecao rethrows it so that
 * the catch clauses can sort it by type, and the exception's message becomes the failure's text.
 * Errors of the ErroComunicacao family go on to tipo_do_erro, which picks their kind from a table
 * of dynamic_cast tests.
 */
#include "comm/falha_comunicacao.h"

#include "comm/erros.h"
#include "comm/linha_serial.h"

namespace termovix {

namespace {

template <class Erro> bool e_do_tipo(const ErroComunicacao& erro)
{
    return dynamic_cast<const Erro*>(&erro) != nullptr;
}

TipoFalha tipo_do_erro(const ErroComunicacao& e)
{
    struct Correspondencia {
        bool (*e_do_tipo)(const ErroComunicacao&);
        TipoFalha tipo;
    };
    // The first match wins, so a class that derives from another one in the table has to stand
    // before it.
    static constexpr Correspondencia tabela[] = {
        { e_do_tipo<KestroTimeout>, TipoFalha::kestro_timeout },
        { e_do_tipo<KestroExceptionVazio>, TipoFalha::kestro_vazio },
        { e_do_tipo<KestroExceptionChecksum>, TipoFalha::kestro_checksum },
        { e_do_tipo<KestroExceptionParametrosInvalidos>, TipoFalha::kestro_parametros_invalidos },
        { e_do_tipo<KestroExceptionProbe>, TipoFalha::kestro_probe },
        { e_do_tipo<FornoTimeout>, TipoFalha::forno_timeout },
        { e_do_tipo<FornoExceptionVazio>, TipoFalha::forno_vazio },
        { e_do_tipo<FornoExceptionChecksum>, TipoFalha::forno_checksum },
        { e_do_tipo<FornoExceptionParametrosInvalidos>, TipoFalha::forno_parametros_invalidos },
        { e_do_tipo<FornoExceptionProbe>, TipoFalha::forno_probe },
        { e_do_tipo<ErroValorForaLimites>, TipoFalha::valor_fora_limites },
        { e_do_tipo<ErroDecodificacao>, TipoFalha::decodificacao },
    };
    for (const auto& c : tabela)
        if (c.e_do_tipo(e))
            return c.tipo;
    // An ErroComunicacao with no row in the table still becomes a failure, of kind interna.
    return TipoFalha::interna;
}

} // namespace

FalhaComunicacao falha_da_excecao(std::exception_ptr excecao)
{
    try {
        // excecao must not be null: rethrowing a null exception_ptr is undefined behaviour.
        // resultado_de meets this by calling from inside a catch block.
        std::rethrow_exception(excecao);
    } catch (const FalhaLancada& e) {
        // FalhaLancada is itself a std::exception, so this clause must precede the general one or
        // the kind it carries would be lost.
        return e.falha;
    } catch (const OperacaoAbortada& e) {
        return { TipoFalha::abortada, QString::fromUtf8(e.what()) };
    } catch (const ErroComunicacao& e) {
        return { tipo_do_erro(e), QString::fromUtf8(e.what()) };
    } catch (const std::exception& e) {
        return { TipoFalha::interna, QString::fromUtf8(e.what()) };
    } catch (...) {
        return { TipoFalha::interna, QStringLiteral("Falha desconhecida na comunicação") };
    }
}

} // namespace termovix
