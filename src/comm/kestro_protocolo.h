#pragma once
// Packets and code tables of the Kestro 100/200 calibrators: nine bytes, a channel
// (input or output), an item (configuration or value), four data bytes and an XOR
// check byte. Pure functions; the exchange lives in Calibrador.
#include "comm/driver_calibrador.h"
#include "comm/tabela_codigos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace termovix::kestro {

inline constexpr std::uint8_t escrita = 0x57;
inline constexpr std::uint8_t leitura = 0x52;
inline constexpr std::uint8_t canal_entrada = 0xAA;
inline constexpr std::uint8_t canal_saida = 0xBB;
inline constexpr std::uint8_t item_configuracao = 0xCC;
inline constexpr std::uint8_t item_valor = 0xDD;
inline constexpr std::uint8_t marcador_fora_limites = 0x7F;
inline constexpr std::uint8_t marcador_sem_probe = 0x7E;
inline constexpr int tamanho_pacote = 9;

using Tabela = codigos::Tabela;
// Type name -> code, in table order (later names win when decoding a code).
const Tabela& codigo_a();
// Mode name -> code.
const Tabela& codigo_b();

// 01, operation, channel, item, the four data bytes (zeros when empty), XOR.
QByteArray comando(
    std::uint8_t operacao, std::uint8_t canal, std::uint8_t item, const QByteArray& dados = {});

struct Codigos {
    std::uint8_t tipo;
    std::uint8_t modo;
};
// The codes a configuration write sends, or nothing when the pair is refused.
std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch);

// Names of a configuration read back; ErroDecodificacao for codes out of the table.
ConfiguracaoCanal decodifica_configuracao(std::uint8_t tipo, std::uint8_t modo);

// Bytes 4 to 7 of a value reply. With marcadores, byte 4 0x7F raises
// ErroValorForaLimites and 0x7E KestroExceptionProbe.
double decodifica_valor(const QByteArray& resposta, bool marcadores);

} // namespace termovix::kestro
