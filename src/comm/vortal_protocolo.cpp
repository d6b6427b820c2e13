/*
 * Builds the byte packets sent to the calibrator and picks apart the replies, holding no state
 * beyond constant tables. Requests are framed by comando(), which adds the check byte. Settings
 * pass from names to codes in codigos_configuracao() and are packed by configura(), while an
 * output value is scaled with the factor from escala_saida() before escreve_valor() sends it. The
 * two decoders work on replies the caller has already received.
 */
#include "comm/vortal_protocolo.h"

#include "comm/erros.h"
#include "comm/pacote.h"
#include "comm/tabela_codigos.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace termovix::vortal {

// The names are keys as well as labels: escala_saida() compares them literally, and termopar(),
// termorresistencia() and corrente() depend on these code ranges, so a change here must be carried
// there.
const Tabela& tipos()
{
    static const Tabela t {
        { "TC J", 1 },
        { "TC K", 2 },
        { "TC N", 3 },
        { "TC E", 4 },
        { "TC T", 5 },
        { "TC R", 6 },
        { "TC S", 7 },
        { "TC B", 8 },
        { "TC L", 9 },
        { "Pt100 IEC", 17 },
        { "Pt100 JIS", 18 },
        { "Pt100 Sama", 19 },
        { "Pt1000 IEC", 20 },
        { "Cu10", 21 },
        { "Ni120", 22 },
        { "mA Passivo", 32 },
        { "mA", 33 },
        { "200mV", 49 },
        { "2V", 50 },
        { "20V", 51 },
        { "Res 500ohms", 65 },
        { "Res 4K", 66 },
        { "Escala X1", 81 },
        { "Escala X2", 82 },
        { "Escala X3", 83 },
        { "Frequencia", 97 },
        { "Pulso", 112 },
    };
    return t;
}

// Codes repeat between sensor families: 1 is the internal junction, 3 wires, Ativo or unused. A
// code alone can't be turned back into a name, so decodifica_configuracao() chooses by type.
Tabela rjchs(const QString& unidade)
{
    return { { "junta fria interna " + unidade, 1 }, { "junta fria externa " + unidade, 2 },
        { "3 fios " + unidade, 1 }, { "4 fios " + unidade, 2 }, { "Ativo", 1 }, { "Passivo", 2 },
        { "não usado", 1 } };
}

namespace {

bool termopar(int codigo)
{
    return codigo >= 1 && codigo <= 9;
}
bool termorresistencia(int codigo)
{
    return codigo >= 17 && codigo <= 22;
}
bool corrente(int codigo)
{
    return codigo == 32 || codigo == 33;
}

} // namespace

// Reading the input configuration gives 01 52 02 01 and then 50, the XOR of those four bytes.
QByteArray comando(std::uint8_t operacao, std::uint8_t grupo, std::uint8_t item, const QByteArray& dados)
{
    QByteArray p;
    p.append('\x01').append(static_cast<char>(operacao)).append(static_cast<char>(grupo));
    p.append(static_cast<char>(item)).append(dados);
    return pacote::com_checksum(p);
}

QByteArray ler_configuracao_entrada()
{
    return comando(0x52, 0x02, 0x01);
}
QByteArray ler_configuracao_saida()
{
    return comando(0x52, 0x02, 0x03);
}
QByteArray ler_valor_entrada()
{
    return comando(0x52, 0x05, 0x05);
}
QByteArray ler_valor_saida()
{
    return comando(0x52, 0x05, 0x0A);
}

// With unit "°C", the pair "K" and "junta fria externa °C" becomes type 2 and mode 2. The unit is
// part of the key, so it must be spelled exactly as in rjch.
std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch, const QString& unidade)
{
    const QString t = tipo.size() == 1 ? "TC " + tipo : tipo;
    const auto codigo_tipo = codigos::codigo(tipos(), t);
    const auto codigo_modo = codigos::codigo(rjchs(unidade), rjch);
    if (!codigo_tipo || !codigo_modo)
        return std::nullopt;
    return Codigos { static_cast<std::uint8_t>(*codigo_tipo), static_cast<std::uint8_t>(*codigo_modo) };
}

QByteArray configura(bool entrada, Codigos codigos)
{
    QByteArray dados;
    dados.append(static_cast<char>(codigos.tipo)).append(static_cast<char>(codigos.modo));
    return comando(0x57, 0x02, entrada ? 0x01 : 0x03, dados);
}

ConfiguracaoCanal decodifica_configuracao(
    std::uint8_t tipo, std::uint8_t modo, bool entrada, const QString& unidade)
{
    const QString nome = codigos::nome(tipos(), tipo);
    if (nome.isEmpty())
        return {};
    if (termopar(tipo))
        return { nome, (modo == 1 ? "junta fria interna " : "junta fria externa ") + unidade };
    // Active or passive follows from the type code, 33 or 32; the mode byte is ignored.
    if (corrente(tipo))
        return { "mA", tipo == 32 ? "Passivo" : "Ativo" };
    // Four wires are reported for inputs alone; an output reads as 3 wires whatever its mode.
    if (termorresistencia(tipo))
        return { nome, (entrada && modo != 1 ? "4 fios " : "3 fios ") + unidade };
    return { nome, "não usado" };
}

double decodifica_valor(const QByteArray& resposta)
{
    if (pacote::byte(resposta, 3) == 0x7F)
        throw ErroValorForaLimites();
    // A first byte of FF marks a negative number, so 2^32 is taken off: FF FF FF 38 is 4294967096,
    // which gives -200, and decimal code 7 makes it -20.0.
    const std::uint32_t n = pacote::le_uint32_be(resposta, 3);
    const double bruto
        = pacote::byte(resposta, 3) == 0xFF ? static_cast<double>(n) - 4294967296.0 : static_cast<double>(n);
    double divisor = 0;
    switch (pacote::byte(resposta, 7)) {
    case 8:
        divisor = 1;
        break;
    case 7:
        divisor = 10;
        break;
    case 6:
        divisor = 100;
        break;
    case 5:
        divisor = 1000;
        break;
    case 4:
        divisor = 10000;
        break;
    case 3:
        divisor = 100000;
        break;
    case 253:
        divisor = 10000;
        break;
    default:
        throw ErroDecodificacao("Código de casas decimais desconhecido na resposta do calibrador");
    }
    return bruto / divisor;
}

// Expects the full name from tipos(): a bare "K" is not expanded here and gets the default of 10,
// as TC R, TC S, TC B and Cu10 do.
int escala_saida(const QString& tipo)
{
    static const QStringList por_100 { "TC J", "TC K", "TC N", "TC E", "TC T", "TC L", "Pt100 IEC",
        "Pt100 JIS", "Pt100 Sama", "Pt1000 IEC", "Ni120", "2V", "Res 4K" };
    if (tipo == "mA" || tipo == "mA Passivo" || tipo == "20V")
        return 10000;
    if (tipo == "200mV" || tipo == "Res 500ohms")
        return 1000;
    if (por_100.contains(tipo))
        return 100;
    if (tipo == "Pulso")
        return 1;
    return 10;
}

QByteArray valor_escalado(double valor, int escala)
{
    double produto = valor * escala;
    // 0.29 * 100 is 28.999999999999996 in binary floating point: a product that
    // only misses a whole number by rounding noise is that number, or truncation
    // would send one step less than the value typed.
    const double inteiro = std::round(produto);
    if (std::abs(produto - inteiro) <= 1e-9 * std::max(1.0, std::abs(inteiro)))
        produto = inteiro;
    produto = std::trunc(produto);
    // Checked before the cast, which is undefined outside the int32 range. NaN fails both
    // comparisons, so isfinite() has to catch it. At scale 10000, 214748.3647 still fits and
    // 214748.3648 throws.
    if (!std::isfinite(produto) || produto > std::numeric_limits<std::int32_t>::max()
        || produto < std::numeric_limits<std::int32_t>::min())
        throw KestroExceptionParametrosInvalidos("Valor fora da faixa do calibrador");
    return pacote::int32_be(static_cast<std::int32_t>(produto));
}

// 25.5 at scale 100 is 2550, so the data bytes are 00 00 09 F6.
QByteArray escreve_valor(double valor, int escala)
{
    return comando(0x57, 0x04, 0x0A, valor_escalado(valor, escala));
}

} // namespace termovix::vortal
