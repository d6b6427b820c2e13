/*
 * Carries out the furnace operations as single request and reply exchanges, each addressed to one
 * of two blocks on the same line. Public methods choose object, item and marker handling;
 * endereco() turns the block name into the packet's address, and trocar() sends the packet and
 * checks the answer. Bad block names, configurations and numbers raise an exception before any
 * byte is written.
 */
#include "comm/forno_oderan.h"

#include "comm/erros.h"
#include "comm/forno_protocolo.h"
#include "comm/numero_texto.h"
#include "comm/pacote.h"
#include "comm/registro_comunicacao.h"

namespace termovix {

Forno_oderan::Forno_oderan(std::unique_ptr<LinhaSerial> linha)
    : linha_(registro::rastrear(std::move(linha), registro::forno()))
{
}

Forno_oderan::~Forno_oderan() = default;

std::uint8_t Forno_oderan::endereco(const QString& forno) const
{
    const auto e = forno::endereco(forno);
    if (!e)
        throw FornoExceptionParametrosInvalidos(
            QString("Bloco do forno inválido: %1").arg(forno).toStdString());
    return *e;
}

// Unlike the calibrator's exchange, this one has no waiting loop: the time-out of the read is all
// the patience a slow reply gets.
QByteArray Forno_oderan::trocar(const QByteArray& comando, bool eco)
{
    if (!linha_)
        throw FornoTimeout("A porta do forno está fechada");
    if (!linha_->escrever(comando))
        throw FornoTimeout();
    const QByteArray resposta = linha_->ler(forno::tamanho_pacote);
    pacote::confere_resposta<FornoExceptionVazio, FornoExceptionChecksum>(
        resposta, forno::tamanho_pacote, comando, eco);
    return resposta;
}

// Shared by all the value readings. The marcadores argument tells the decoder which special
// replies to look for, and dados is empty except when the serial number is asked for.
double Forno_oderan::ler_valor(
    const QString& forno, std::uint8_t objeto, forno::Marcadores marcadores, const QByteArray& dados)
{
    const auto r
        = trocar(forno::comando(endereco(forno), forno::leitura, objeto, forno::item_valor, dados), false);
    return forno::decodifica_valor(r, marcadores);
}

void Forno_oderan::configura_canal_entrada(const QString& forno, const QString& tipo, const QString& rjch)
{
    // The type and mode pair is looked up before the block name, so when both are wrong the
    // configuration error is the one reported.
    const auto codigos = forno::codigos_configuracao(tipo, rjch);
    if (!codigos)
        throw FornoExceptionParametrosInvalidos(
            QString("Configuração inválida para o forno: %1 / %2").arg(tipo, rjch).toStdString());
    QByteArray dados;
    dados.append(static_cast<char>(codigos->tipo)).append(static_cast<char>(codigos->modo));
    trocar(forno::comando(
               endereco(forno), forno::escrita, forno::objeto_entrada, forno::item_configuracao, dados),
        true);
}

ConfiguracaoCanal Forno_oderan::ler_configuracao_canal_entrada(const QString& forno)
{
    const auto r = trocar(
        forno::comando(endereco(forno), forno::leitura, forno::objeto_entrada, forno::item_configuracao),
        false);
    return forno::decodifica_configuracao(pacote::byte(r, 4), pacote::byte(r, 5));
}

double Forno_oderan::ler_valor_canal_entrada(const QString& forno)
{
    return ler_valor(forno, forno::objeto_entrada, forno::Marcadores::fora_limites);
}

void Forno_oderan::escrever_set_point(const QString& forno, double valor)
{
    trocar(forno::comando(endereco(forno), forno::escrita, forno::objeto_set_point, forno::item_valor,
               pacote::float_be(static_cast<float>(valor))),
        false);
}

void Forno_oderan::escrever_set_point(const QString& forno, const QString& valor)
{
    // The block is checked before the value, as in every operation but the
    // input configuration.
    const std::uint8_t e = endereco(forno);
    // The match is exact and case-sensitive; "OFF" or " off" goes on to the number parser instead.
    if (valor == "off") {
        // Four 0xFF bytes fill the place of the float. Read as single precision that pattern is
        // not a number, so no ordinary set point can be mistaken for it.
        trocar(forno::comando(
                   e, forno::escrita, forno::objeto_set_point, forno::item_valor, QByteArray(4, '\xFF')),
            false);
        return;
    }
    const auto numero = numero_de_texto(valor);
    if (!numero)
        throw FornoExceptionParametrosInvalidos(
            QString("Set point inválido para o forno: %1").arg(valor).toStdString());
    // The double overload resolves the block name again, which cannot fail here because the same
    // name was accepted above.
    escrever_set_point(forno, *numero);
}

double Forno_oderan::ler_valor_set_point(const QString& forno)
{
    return ler_valor(forno, forno::objeto_set_point, forno::Marcadores::nenhum);
}

double Forno_oderan::ler_valor_pv(const QString& forno)
{
    return ler_valor(forno, forno::objeto_pv, forno::Marcadores::nenhum);
}

double Forno_oderan::ler_valor_probe_auxiliar(const QString& forno)
{
    // The only reading that asks for both marker checks; the set point and pv readings ask for
    // none.
    return ler_valor(forno, forno::objeto_probe, forno::Marcadores::fora_limites_e_probe);
}

double Forno_oderan::ler_numero_serie(const QString& forno)
{
    // One data byte with code 19 turns a value read of the input object into a read of the serial
    // number, which therefore arrives through the ordinary value decoder as a double.
    QByteArray dados(1, static_cast<char>(forno::codigo_num_serie));
    return ler_valor(forno, forno::objeto_entrada, forno::Marcadores::fora_limites, dados);
}

void Forno_oderan::close()
{
    if (linha_)
        linha_->fechar();
}

} // namespace termovix
