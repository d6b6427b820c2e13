/*
 * Builds and checks packets byte by byte. XOR is the common thread: com_checksum appends it,
 * nove_bytes ends with it and checksum_confere recomputes it; floats travel as their bit patterns
 * through the 32-bit integer routines.
 */
#include "comm/pacote.h"

#include <bit>

namespace termovix::pacote {

std::uint8_t byte(const QByteArray& dados, int pos)
{
    // char may be signed: without the cast 0xEE could widen to a negative int.
    return static_cast<std::uint8_t>(dados.at(pos));
}

std::uint8_t xor_bytes(const QByteArray& dados, int n)
{
    if (n < 0 || n > dados.size())
        n = dados.size();
    std::uint8_t x = 0;
    for (int i = 0; i < n; ++i)
        x ^= byte(dados, i);
    return x;
}

QByteArray com_checksum(QByteArray dados)
{
    dados.append(static_cast<char>(xor_bytes(dados)));
    return dados;
}

QByteArray nove_bytes(
    std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, const QByteArray& dados)
{
    QByteArray p;
    p.append(static_cast<char>(b0)).append(static_cast<char>(b1));
    p.append(static_cast<char>(b2)).append(static_cast<char>(b3));
    p.append(dados.left(4));
    // Two data bytes get 4 - 2 = 2 zeros; six were cut to four and get none, so the check byte is
    // always the ninth.
    p.append(QByteArray(4 - qMin<qsizetype>(4, dados.size()), '\0'));
    return com_checksum(p);
}

bool checksum_confere(const QByteArray& pacote)
{
    // The empty test comes first, since size - 1 would otherwise give byte position -1.
    return !pacote.isEmpty() && xor_bytes(pacote, pacote.size() - 1) == byte(pacote, pacote.size() - 1);
}

QByteArray int32_be(std::int32_t valor)
{
    const auto u = static_cast<std::uint32_t>(valor);
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((u >> (8 * (3 - i))) & 0xFF);
    return b;
}

std::uint32_t le_uint32_be(const QByteArray& dados, int pos)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | byte(dados, pos + i);
    return u;
}

QByteArray float_be(float valor)
{
    return int32_be(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(valor)));
}

float le_float_be(const QByteArray& dados, int pos)
{
    return std::bit_cast<float>(le_uint32_be(dados, pos));
}

} // namespace termovix::pacote
