/*
 * Answers the nine-byte commands of the calibrator. tamanho_comando cuts them out of the byte
 * stream, and responder checks each one and chooses by operation, channel and item. The
 * configuration commands keep a type and a mode in entrada_ and saida_. An output value written to
 * valor_saida_ reaches the input again through leitura_entrada, which is how the instrument under
 * test closes the circuit.
 */
#include "kestro_sim.h"

#include "comm/pacote.h"

using namespace termovix;

// Codes in the gaps, such as 14, 15 and 21, and those above 27 come out as outro, which
// leitura_entrada reads as 0.
Classe classe_kestro(int codigo)
{
    if (codigo <= 7)
        return Classe::termopar;
    if (codigo <= 13)
        return Classe::termorresistencia;
    if (codigo == 16 || codigo == 17)
        return Classe::corrente;
    if (codigo >= 18 && codigo <= 20)
        return Classe::tensao;
    if (codigo == 22 || codigo == 23)
        return Classe::pressao;
    if (codigo >= 24 && codigo <= 27)
        return Classe::probe;
    return Classe::outro;
}

namespace {
constexpr CalibradorSim::Comando comandos_kestro[] = {
    { 0x57, 0xAA, 0xCC, "configura_canal_entrada" },
    { 0x52, 0xAA, 0xCC, "ler_configuracao_canal_entrada" },
    { 0x52, 0xAA, 0xDD, "ler_valor_canal_entrada" },
    { 0x57, 0xBB, 0xCC, "configura_canal_saida" },
    { 0x52, 0xBB, 0xCC, "ler_configuracao_canal_saida" },
    { 0x52, 0xBB, 0xDD, "ler_valor_canal_saida" },
    { 0x57, 0xBB, 0xDD, "escrever_valor_canal_saida" },
};
} // namespace

// Both channels start as TC K with the internal cold junction in °C.
KestroSim::KestroSim(Terminais terminais, Ruido ruido)
    : CalibradorSim(terminais, ruido, { 1, 1 }, comandos_kestro)
{
}

// A negative result makes the caller drop one byte and try again, and 0 makes it wait for the rest
// of the nine.
int KestroSim::tamanho_comando(const QByteArray& buffer) const
{
    if (pacote::byte(buffer, 0) != 0x01)
        return -1;
    return buffer.size() < 9 ? 0 : 9;
}

QByteArray KestroSim::valor_entrada(const QByteArray& cabecalho)
{
    const Classe classe = classe_kestro(entrada_.tipo);
    // Modes 5 and 6 select Fahrenheit only for thermocouples and resistance thermometers;
    // elsewhere they leave the value as it is.
    const bool fahrenheit = (classe == Classe::termopar || classe == Classe::termorresistencia)
        && (entrada_.modo == 5 || entrada_.modo == 6);
    const auto leitura = leitura_entrada(
        terminais_, classe, entrada_.tipo, fahrenheit, classe_kestro(saida_.tipo), valor_saida_, ruido_);
    QByteArray dados;
    // The reading is already taken here, so a followed temperature is refreshed even when a fault
    // replaces the result. The length 4 is given because the literal holds zero bytes.
    if (falhas.aplicar(Falha::fora_limites) || !leitura)
        dados = QByteArray("\x7F\0\0\0", 4);
    else if (classe == Classe::probe && falhas.aplicar(Falha::sonda))
        dados = QByteArray("\x7E\0\0\0", 4);
    else
        dados = pacote::float_be(static_cast<float>(*leitura));
    return pacote::com_checksum(cabecalho + dados);
}

QByteArray KestroSim::responder(const QByteArray& c)
{
    if (!pacote::checksum_confere(c))
        return {};
    const auto op = pacote::byte(c, 1), canal = pacote::byte(c, 2), item = pacote::byte(c, 3);
    if (canal != 0xAA && canal != 0xBB)
        return {};
    // A reference, so that the configuration written below lands in the channel itself.
    Canal& alvo = canal == 0xAA ? entrada_ : saida_;
    const QByteArray cabecalho = c.left(4);
    if (item == 0xCC && op == 0x57) {
        // Refused before alvo is touched, so a bad type leaves the old configuration in force.
        if (pacote::byte(c, 4) > 32)
            return {};
        alvo = { pacote::byte(c, 4), pacote::byte(c, 5) };
        return c;
    }
    if (item == 0xCC && op == 0x52) {
        QByteArray d(4, '\0');
        d[0] = static_cast<char>(alvo.tipo);
        d[1] = static_cast<char>(alvo.modo);
        return pacote::com_checksum(cabecalho + d);
    }
    if (item == 0xDD && op == 0x52 && canal == 0xAA)
        return valor_entrada(cabecalho);
    // The input channel has already returned above, so this is the output's value.
    if (item == 0xDD && op == 0x52)
        return pacote::com_checksum(cabecalho + pacote::float_be(static_cast<float>(valor_saida_)));
    if (item == 0xDD && op == 0x57 && canal == 0xBB) {
        valor_saida_ = pacote::le_float_be(c, 4);
        mostra_indicador();
        return c;
    }
    return {};
}
