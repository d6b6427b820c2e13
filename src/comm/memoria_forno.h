#pragma once
// The stored-results memory of the Forno Termovix Lumic Plurex: one request, a
// status byte and a 299-byte block, decoded into the texts the download window
// shows.
#include "comm/linha_serial.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace termovix::memoria_forno {

inline constexpr int quantidade_pontos = 9;
inline constexpr int quantidade_canais = 4;
inline constexpr int tamanho_bloco = 299;
inline constexpr std::uint8_t vazio = 0xEE;

inline constexpr std::uint8_t status_celsius = 0xAA;
inline constexpr std::uint8_t status_fahrenheit = 0xAB;
inline constexpr std::uint8_t status_sem_dados = 0xEE;
inline constexpr std::uint8_t status_em_calibracao = 0xBB;

// 02 CC 03 CD.
QByteArray requisicao();

struct CanalMemoria {
    QString tag;
    QString tipo; // "TC K (junta interna)", "Probe 1 (TC R)", "x"
    std::array<QString, quantidade_pontos> leituras; // "100.10", "x" or "erro"
};

struct MemoriaForno {
    QString bloco; // "BT", "MT", "AT"
    QString numero_serie;
    QString certificado_forno;
    QString validade_forno; // DD/MM/YYYY
    QString referencia; // "Interno", "CH1" … "CH4"
    QString certificado_referencia; // empty when absent
    QString validade_referencia; // empty when absent
    QString unidade; // "°C" or "°F"
    QString tolerancia; // "0.5 °C"
    QString tempo_estabilizacao; // "300 s"
    std::array<QString, quantidade_pontos> set_points; // "x" where there is none
    QStringList lista_set_points; // the set points that are not "x", in order
    std::array<CanalMemoria, quantidade_canais> canais;
};

// Decodes the data block that follows a data status; ErroDecodificacao when it is
// shorter than 299 bytes or holds a code outside the tables.
MemoriaForno decodifica_bloco(const QByteArray& bloco, bool fahrenheit);

// The four bytes of a number field, two's complement when the first byte is 0xFF.
double converte_numero(const QByteArray& campo, int divisor);

enum class Situacao {
    dados, // memoria holds the download
    nao_inicializado, // no start byte
    sem_dados, // status 0xEE
    em_calibracao, // status 0xBB
    status_ignorado, // no status byte, or one outside the table: nothing to say
    bloco_incompleto, // the time-out cut the block short
    dados_invalidos, // a code outside the tables
};

struct Descarga {
    Situacao situacao = Situacao::status_ignorado;
    QString mensagem; // the text of the "Erro" toast; empty when nothing is to be shown
    std::optional<MemoriaForno> memoria;
};

// The exchange on an open line: writes the request, reads the answer and closes
// the line.
Descarga descarregar(LinhaSerial& linha);

} // namespace termovix::memoria_forno
