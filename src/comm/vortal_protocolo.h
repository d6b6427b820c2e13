#pragma once
// Packets and code tables of the Kestro Vortal calibrator: variable-length
// packets closed by an XOR check byte, values as scaled 32-bit integers with a
// decimal-point code. Pure functions; the exchange lives in Vortal.
#include "comm/driver_calibrador.h"
#include "comm/tabela_codigos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace termovix::vortal {

using Tabela = codigos::Tabela;
const Tabela& tipos();
// Mode names spelled with the calibration's unit ("°C", "°F" or a pressure unit).
Tabela rjchs(const QString& unidade);

// 01, operation, group, item, data, XOR of everything before it.
QByteArray comando(
    std::uint8_t operacao, std::uint8_t grupo, std::uint8_t item, const QByteArray& dados = {});

inline constexpr int resposta_escrita = 4;
inline constexpr int resposta_configuracao = 6;
inline constexpr int resposta_valor = 9;

QByteArray ler_configuracao_entrada();
QByteArray ler_configuracao_saida();
QByteArray ler_valor_entrada();
QByteArray ler_valor_saida();

struct Codigos {
    std::uint8_t tipo;
    std::uint8_t modo;
};
// A one-character type is taken as a thermocouple letter ("K" -> "TC K"). Nothing
// when the type or mode is outside the tables; "Probe aux" is the caller's refusal.
std::optional<Codigos> codigos_configuracao(const QString& tipo, const QString& rjch, const QString& unidade);
QByteArray configura(bool entrada, Codigos codigos);

// Bytes 3 and 4 of a configuration reply; ("", "") for an unknown type.
ConfiguracaoCanal decodifica_configuracao(
    std::uint8_t tipo, std::uint8_t modo, bool entrada, const QString& unidade);

// Bytes 3 to 7 of a value reply; ErroValorForaLimites on the 0x7F marker,
// ErroDecodificacao on an unknown decimal code.
double decodifica_valor(const QByteArray& resposta);

// The factor a value is multiplied by for the output type in use.
int escala_saida(const QString& tipo);
// valor times the scale, truncated toward zero, as four bytes.
QByteArray valor_escalado(double valor, int escala);
QByteArray escreve_valor(double valor, int escala);

} // namespace termovix::vortal
