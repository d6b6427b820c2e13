/*
 * Translates between the furnace's names and the bytes of its packets. For a write,
 * codigos_configuracao checks that the mode suits the type and returns both codes, which the
 * driver places in a packet built by comando. For a read, the decodifica functions turn reply
 * bytes back into names or a number, raising an exception for a marker or an unknown type.
 */
#include "comm/forno_protocolo.h"

#include "comm/erros.h"
#include "comm/pacote.h"
#include "comm/tabela_codigos.h"

#include <QStringList>

namespace termovix::forno {

const Tabela& codigo_a()
{
    static const Tabela t = codigos::sensores_temperatura()
        + Tabela {
              { "mA Passivo", 14 },
              { "mA Ativo", 15 },
              { "Probe 1", 16 },
              { "Probe 2", 17 },
              { "Probe 3", 18 },
              { "num_serie", 19 },
              { "unidade", 20 },
          };
    return t;
}

const Tabela& codigo_b()
{
    // Several names share a code: 1 is "junta fria interna", "3 fios" and "°C". A mode code
    // therefore means something only together with its type, and decodifica_configuracao chooses
    // the name by type instead of searching this table.
    static const Tabela t { { "não usado", 0 }, { "junta fria interna", 1 }, { "junta fria externa", 2 },
        { "3 fios", 1 }, { "4 fios", 2 }, { "°C", 1 }, { "°F", 2 } };
    return t;
}

namespace {

// The type code ranges decide which modes are valid; decodifica_configuracao uses the same limits,
// so the two must change together. "unidade" (20) with "°F" is accepted and gives codes 20 and 2,
// while "unidade" with "3 fios" is refused.
QStringList modos_aceitos(int codigo_tipo)
{
    if (codigo_tipo <= 7)
        return { "junta fria interna", "junta fria externa" };
    if (codigo_tipo <= 13)
        return { "3 fios", "4 fios" };
    if (codigo_tipo <= 19)
        return { "não usado" };
    return { "°C", "°F" };
}

} // namespace

std::optional<std::uint8_t> endereco(const QString& forno)
{
    if (forno == "forno1")
        return 1;
    if (forno == "forno2")
        return 2;
    return std::nullopt;
}

QByteArray comando(std::uint8_t endereco, std::uint8_t operacao, std::uint8_t objeto, std::uint8_t item,
    const QByteArray& dados)
{
    return pacote::nove_bytes(endereco, operacao, objeto, item, dados);
}

std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch)
{
    const auto codigo_tipo = codigos::codigo(codigo_a(), tipo);
    if (!codigo_tipo || !modos_aceitos(*codigo_tipo).contains(rjch))
        return std::nullopt;
    const auto codigo_modo = codigos::codigo(codigo_b(), rjch);
    if (!codigo_modo)
        return std::nullopt;
    return Codigos { static_cast<std::uint8_t>(*codigo_tipo), static_cast<std::uint8_t>(*codigo_modo) };
}

ConfiguracaoCanal decodifica_configuracao(std::uint8_t tipo, std::uint8_t modo)
{
    if (tipo > 20)
        throw ErroDecodificacao("Tipo de canal desconhecido na resposta do forno");
    const QString nome = codigos::nome(codigo_a(), tipo);
    QString m;
    // A mode code that is unknown for its type gives an empty mode name, not an error. For types
    // 14 to 19 the mode byte is ignored.
    if (tipo <= 7)
        m = modo == 1 ? "junta fria interna" : modo == 2 ? "junta fria externa" : "";
    else if (tipo <= 13)
        m = modo == 1 ? "3 fios" : modo == 2 ? "4 fios" : "";
    else if (tipo <= 19)
        m = "não usado";
    else
        m = modo == 1 ? "°C" : modo == 2 ? "°F" : "";
    return { nome, m };
}

double decodifica_valor(const QByteArray& resposta, Marcadores marcadores)
{
    // Byte 4 is also the top byte of the big-endian float, so the markers must be tested before
    // decoding. A float that begins with 0x7F would be at least about 1.7e38, far from any
    // temperature.
    const auto b4 = pacote::byte(resposta, 4);
    if (marcadores != Marcadores::nenhum && b4 == marcador_fora_limites)
        throw ErroValorForaLimites();
    if (marcadores == Marcadores::fora_limites_e_probe && b4 == marcador_sem_probe)
        throw FornoExceptionProbe();
    return pacote::le_float_be(resposta, 4);
}

} // namespace termovix::forno
