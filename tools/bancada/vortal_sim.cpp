/*
 * Answers the binary packets of a two-channel calibrator. tamanho_comando finds the packet length
 * from its second and third bytes; responder checks the checksum and then configures a channel,
 * reports its configuration, reads a value or stores the output value. The sensor code in each
 * channel selects both its class, used to work out the input reading, and the scale of the
 * integers sent.
 */
#include "vortal_sim.h"

#include "comm/pacote.h"

#include <cmath>

using namespace termovix;

namespace {

Classe classe_vortal(int codigo)
{
    if (codigo >= 1 && codigo <= 9)
        return Classe::termopar;
    if (codigo >= 17 && codigo <= 22)
        return Classe::termorresistencia;
    if (codigo == 32 || codigo == 33)
        return Classe::corrente;
    if (codigo >= 49 && codigo <= 51)
        return Classe::tensao;
    // The scales show what a pressure module connected to the calibrator measures.
    if (codigo >= 81 && codigo <= 83)
        return Classe::pressao;
    // Codes 65, 66 and 112 have a scale below but no class of their own.
    return Classe::outro;
}

constexpr CalibradorSim::Comando comandos_vortal[] = {
    { 0x57, 0x02, 0x01, "configura_canal_entrada" },
    { 0x52, 0x02, 0x01, "ler_configuracao_canal_entrada" },
    { 0x52, 0x05, 0x05, "ler_valor_canal_entrada" },
    { 0x57, 0x02, 0x03, "configura_canal_saida" },
    { 0x52, 0x02, 0x03, "ler_configuracao_canal_saida" },
    { 0x52, 0x05, 0x0A, "ler_valor_canal_saida" },
    { 0x57, 0x04, 0x0A, "escrever_valor_canal_saida" },
};

// Integer steps per unit for a sensor code, so 25.5 with code 1 travels as 2550; codes not listed
// use tenths.
int escala(int codigo)
{
    switch (codigo) {
    case 32:
    case 33:
    case 51:
        return 10000;
    case 49:
    case 65:
        return 1000;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 17:
    case 18:
    case 19:
    case 20:
    case 22:
    case 50:
    case 66:
        return 100;
    case 112:
        return 1;
    default:
        return 10;
    }
}

// The code is 8 less the number of decimals: scale 100 has two, hence 6.
char codigo_decimal(int escala)
{
    switch (escala) {
    case 10000:
        return 4;
    case 1000:
        return 5;
    case 100:
        return 6;
    case 1:
        return 8;
    default:
        return 7;
    }
}

} // namespace

// Both channels start as TC K with the internal cold junction.
VortalSim::VortalSim(Terminais terminais, Ruido ruido)
    : CalibradorSim(terminais, ruido, { 2, 1 }, comandos_vortal)
{
}

int VortalSim::tamanho_comando(const QByteArray& b) const
{
    if (pacote::byte(b, 0) != 0x01)
        return -1;
    if (b.size() < 3)
        return 0;
    const auto op = pacote::byte(b, 1), grupo = pacote::byte(b, 2);
    // Four header bytes, the data and a checksum: no data makes 5, type and mode make 7, a 32-bit
    // value makes 9.
    int n = -1;
    if (op == 0x52 && (grupo == 0x02 || grupo == 0x05))
        n = 5;
    else if (op == 0x57 && grupo == 0x02)
        n = 7;
    else if (op == 0x57 && grupo == 0x04)
        n = 9;
    if (n < 0)
        return -1;
    return b.size() < n ? 0 : n;
}

QByteArray VortalSim::valor(const QByteArray& cabecalho, bool entrada)
{
    const Canal& canal = entrada ? entrada_ : saida_;
    // A pressure shows three decimals, whatever scale a value written to the scales takes.
    const int e = entrada && classe_vortal(canal.tipo) == Classe::pressao ? 1000 : escala(canal.tipo);
    std::optional<double> v = valor_saida_;
    if (entrada)
        v = leitura_entrada(terminais_, classe_vortal(canal.tipo), canal.tipo, false,
            classe_vortal(saida_.tipo), valor_saida_, ruido_);
    QByteArray dados;
    // The fault is consulted only for input readings; a reading that cannot be produced gets the
    // same 7F 00 00 00 marker, still followed by its decimal code.
    if ((entrada && falhas.aplicar(Falha::fora_limites)) || !v)
        dados = QByteArray("\x7F\0\0\0", 4);
    else
        dados = pacote::int32_be(static_cast<std::int32_t>(std::llround(*v * e)));
    return pacote::com_checksum(cabecalho + dados + QByteArray(1, codigo_decimal(e)));
}

QByteArray VortalSim::responder(const QByteArray& c)
{
    if (!pacote::checksum_confere(c))
        return {};
    const auto op = pacote::byte(c, 1), grupo = pacote::byte(c, 2), item = pacote::byte(c, 3);
    if (grupo == 0x02 && (item == 0x01 || item == 0x03)) {
        Canal& alvo = item == 0x01 ? entrada_ : saida_;
        if (op == 0x57) {
            // valor_saida_ is not touched, so after a new output type the same number is sent at
            // that type's scale.
            alvo = { pacote::byte(c, 4), pacote::byte(c, 5) };
            return pacote::com_checksum(c.left(3));
        }
        QByteArray r = c.left(3);
        r.append(static_cast<char>(alvo.tipo)).append(static_cast<char>(alvo.modo));
        return pacote::com_checksum(r);
    }
    if (grupo == 0x05 && (item == 0x05 || item == 0x0A))
        return valor(c.left(3), item == 0x05);
    if (grupo == 0x04 && item == 0x0A) {
        // Stored in units rather than steps, using the scale of the output type now set; the
        // signed cast lets FF FF FF 9C mean -100, or -1.00 at scale 100.
        valor_saida_ = static_cast<std::int32_t>(pacote::le_uint32_be(c, 4))
            / static_cast<double>(escala(saida_.tipo));
        mostra_indicador();
        return pacote::com_checksum(c.left(3));
    }
    return {};
}
