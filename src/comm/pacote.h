#pragma once
// Byte-level helpers shared by the device protocols: XOR check bytes and the
// big-endian number fields.
#include "comm/erros.h"

#include <QByteArray>
#include <cstdint>

namespace termovix::pacote {

// XOR of the first n bytes of dados (all of them when n is negative).
std::uint8_t xor_bytes(const QByteArray& dados, int n = -1);

// dados followed by its XOR check byte.
QByteArray com_checksum(QByteArray dados);

// True when the last byte equals the XOR of all the others.
bool checksum_confere(const QByteArray& pacote);

// IEEE 754 single precision, most significant byte first.
QByteArray float_be(float valor);
float le_float_be(const QByteArray& dados, int pos);

QByteArray int32_be(std::int32_t valor);
std::uint32_t le_uint32_be(const QByteArray& dados, int pos);

std::uint8_t byte(const QByteArray& dados, int pos);

// The nine-byte packet of the calibrator and furnace protocols: four header bytes,
// the data cut or padded with zeros to four bytes, and the XOR check byte.
QByteArray nove_bytes(
    std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, const QByteArray& dados);

// The reply check of the nine-byte protocols: nothing received, a short reply, or
// a check byte that does not match. With eco the check byte must repeat the one of
// the command sent (configuration writes); otherwise it must be the reply's XOR.
template <class Vazio, class Checksum>
void confere_resposta(const QByteArray& resposta, int tamanho, const QByteArray& comando, bool eco)
{
    if (resposta.isEmpty())
        throw Vazio();
    if (resposta.size() < tamanho)
        throw Checksum();
    const auto recebido = byte(resposta, tamanho - 1);
    const auto esperado = eco ? byte(comando, comando.size() - 1) : xor_bytes(resposta, tamanho - 1);
    if (recebido != esperado)
        throw Checksum();
}

} // namespace termovix::pacote
