#pragma once
// Packets and code tables of the Forno Termovix Lumic command protocol: the nine
// bytes of the calibrator protocol with the block address in byte 0. Pure
// functions; the exchange lives in Forno_oderan.
#include "comm/driver_calibrador.h"
#include "comm/tabela_codigos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace termovix::forno {

inline constexpr std::uint8_t escrita = 0x57;
inline constexpr std::uint8_t leitura = 0x52;
inline constexpr std::uint8_t objeto_entrada = 0xAA;
inline constexpr std::uint8_t objeto_set_point = 0xB1;
inline constexpr std::uint8_t objeto_pv = 0xB2;
inline constexpr std::uint8_t objeto_probe = 0xBB;
inline constexpr std::uint8_t item_configuracao = 0xCC;
inline constexpr std::uint8_t item_valor = 0xDD;
inline constexpr std::uint8_t codigo_num_serie = 19;
inline constexpr std::uint8_t marcador_fora_limites = 0x7F;
inline constexpr std::uint8_t marcador_sem_probe = 0x7E;
inline constexpr int tamanho_pacote = 9;

using Tabela = codigos::Tabela;
const Tabela& codigo_a();
const Tabela& codigo_b();

// 1 for "forno1", 2 for "forno2", nothing for any other block name.
std::optional<std::uint8_t> endereco(const QString& forno);

QByteArray comando(std::uint8_t endereco, std::uint8_t operacao, std::uint8_t objeto, std::uint8_t item,
    const QByteArray& dados = {});

struct Codigos {
    std::uint8_t tipo;
    std::uint8_t modo;
};
std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch);

// Names of a configuration read back; ErroDecodificacao for a type above 20.
ConfiguracaoCanal decodifica_configuracao(std::uint8_t tipo, std::uint8_t modo);

enum class Marcadores { nenhum, fora_limites, fora_limites_e_probe };
double decodifica_valor(const QByteArray& resposta, Marcadores marcadores);

} // namespace termovix::forno
