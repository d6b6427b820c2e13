/*
 * Translates between the calibrator's type and mode names and the bytes of its packets. Writes go
 * through codigos_configuracao, which accepts a pair only if the mode belongs to the type, and
 * comando, which builds the packet. Replies go through decodifica_configuracao or
 * decodifica_valor. The name lists are shared by both directions, so their order is part of the
 * protocol.
 */
#include "comm/kestro_protocolo.h"

#include "comm/erros.h"
#include "comm/pacote.h"
#include "comm/tabela_codigos.h"

#include <QStringList>

namespace termovix::kestro {

const Tabela& codigo_a()
{
    static const Tabela t = codigos::sensores_temperatura()
        + Tabela {
              { "Res 500ohms", 14 },
              { "Res 4K", 15 },
              { "mA Passivo", 17 },
              { "mA", 16 },
              { "200mV", 18 },
              { "2V", 19 },
              { "20V", 20 },
              { "Escala X", 21 },
              { "CP1", 22 },
              { "CP2", 23 },
              { "Probe 1", 24 },
              { "Probe 2", 25 },
              { "Probe 3", 26 },
              { "Probe aux", 27 },
              { "Frequencia", 28 },
              { "Pulso", 29 },
              { "Autorampa", 30 },
              { "Switch Test", 31 },
              { "Leak Test", 32 },
          };
    return t;
}

namespace {

const QStringList& unidades_pressao()
{
    // The position in this list plus one is the unit's code, for writing and for reading: "mbar"
    // is 1, "psi" 12 and "inH2O" 14. Reordering or inserting a unit changes what is sent to the
    // device.
    static const QStringList u { "mbar", "bar", "KPa", "Kgf/cm²", "mmHg", "cmHg", "mmH2O", "cmH2O", "mH2O",
        "Torr", "atm", "psi", "inHg", "inH2O" };
    return u;
}

const QStringList& modos_junta()
{
    // decodifica_configuracao picks from this list and from modos_fios by index, so both keep the
    // order interna or 3 fios, externa or 4 fios, first in °C and then in °F.
    static const QStringList m { "junta fria interna °C", "junta fria externa °C", "junta fria interna °F",
        "junta fria externa °F" };
    return m;
}

const QStringList& modos_fios()
{
    static const QStringList m { "3 fios °C", "4 fios °C", "3 fios °F", "4 fios °F" };
    return m;
}

// Types 14 and 15, the two resistance ranges, take wire modes like the sensors from 8 to 13.
// Whatever the tests do not name, such as 18 to 21 or 24 to 28, accepts only "não usado".
QStringList modos_aceitos(int codigo_tipo)
{
    if (codigo_tipo <= 7)
        return modos_junta();
    if (codigo_tipo <= 15)
        return modos_fios();
    if (codigo_tipo == 16 || codigo_tipo == 17)
        return { "Ativo", "Passivo" };
    if (codigo_tipo == 29)
        return { "cont", "one shot" };
    if (codigo_tipo == 22 || codigo_tipo == 23)
        return unidades_pressao();
    return { "não usado" };
}

} // namespace

const Tabela& codigo_b()
{
    static const Tabela t = [] {
        // Codes repeat between families (1 is "Passivo", "3 fios °C", "cont" and "mbar"), so a
        // mode code cannot be turned back into a name without its type.
        Tabela b { { "Passivo", 1 }, { "Ativo", 2 }, { "não usado", 0 }, { "junta fria interna °C", 1 },
            { "junta fria externa °C", 2 }, { "junta fria interna °F", 5 }, { "junta fria externa °F", 6 },
            { "3 fios °C", 1 }, { "4 fios °C", 2 }, { "3 fios °F", 5 }, { "4 fios °F", 6 }, { "cont", 1 },
            { "one shot", 2 } };
        for (int i = 0; i < unidades_pressao().size(); ++i)
            b.append({ unidades_pressao().at(i), i + 1 });
        return b;
    }();
    return t;
}

QByteArray comando(std::uint8_t operacao, std::uint8_t canal, std::uint8_t item, const QByteArray& dados)
{
    // The first byte is fixed at 0x01, where the furnace protocol carries the block address.
    return pacote::nove_bytes(0x01, operacao, canal, item, dados);
}

std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch)
{
    const auto codigo_tipo = codigos::codigo(codigo_a(), tipo);
    if (!codigo_tipo || !modos_aceitos(*codigo_tipo).contains(rjch))
        return std::nullopt;
    const auto codigo_modo = codigos::codigo(codigo_b(), rjch);
    if (!codigo_modo)
        return std::nullopt;
    // For "mA" the type code itself depends on the mode. The table gives 16 for "mA", so "Ativo"
    // would go out as 16 and 2; here it becomes 17 and 2.
    if (tipo == "mA" && rjch == "Passivo")
        return Codigos { 16, 1 };
    if (tipo == "mA" && rjch == "Ativo")
        return Codigos { 17, 2 };
    return Codigos { static_cast<std::uint8_t>(*codigo_tipo), static_cast<std::uint8_t>(*codigo_modo) };
}

ConfiguracaoCanal decodifica_configuracao(std::uint8_t tipo, std::uint8_t modo)
{
    if (tipo > 32)
        throw ErroDecodificacao("Tipo de canal desconhecido na resposta do calibrador");
    // Types 16 and 17 are answered before the table lookup: the type alone tells "Passivo" from
    // "Ativo", and the mode byte is not consulted.
    if (tipo == 16)
        return { "mA", "Passivo" };
    if (tipo == 17)
        return { "mA", "Ativo" };
    const QString nome = codigos::nome(codigo_a(), tipo);
    if (tipo <= 7) {
        // Undoes the codes of codigo_b: 1, 2 and 5 select entries 0, 1 and 2, and any other code
        // selects entry 3, the one written as 6.
        const int i = modo == 1 ? 0 : modo == 2 ? 1 : modo == 5 ? 2 : 3;
        return { nome, modos_junta().at(i) };
    }
    if (tipo <= 15) {
        const int i = modo == 1 ? 0 : modo == 2 ? 1 : modo == 5 ? 2 : 3;
        return { nome, modos_fios().at(i) };
    }
    if (tipo == 29)
        return { nome, modo == 1 ? "cont" : "one shot" };
    if (tipo == 22 || tipo == 23) {
        // 14 is the number of pressure units and must follow the list if it grows, since the index
        // below relies on it. Mode 12 gives entry 11, "psi"; mode 0 has no unit and must not reach
        // the subtraction.
        if (modo > 14)
            throw ErroDecodificacao("Unidade de pressão desconhecida na resposta do calibrador");
        return { nome, modo == 0 ? QString("não usado") : unidades_pressao().at(modo - 1) };
    }
    return { nome, "não usado" };
}

double decodifica_valor(const QByteArray& resposta, bool marcadores)
{
    // The markers occupy the float's first byte, so they are tested before decoding. With
    // marcadores false, byte 4 is taken as part of the number whatever it holds.
    if (marcadores && pacote::byte(resposta, 4) == marcador_fora_limites)
        throw ErroValorForaLimites();
    if (marcadores && pacote::byte(resposta, 4) == marcador_sem_probe)
        throw KestroExceptionProbe();
    return pacote::le_float_be(resposta, 4);
}

} // namespace termovix::kestro
