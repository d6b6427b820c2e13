/*
 * Turns each calibrator operation into one request packet and one checked reply over the serial
 * line the object owns. The public methods pick the channel and item, the private helpers build
 * the packet, and every exchange passes through trocar(). Names and numeric text are translated
 * before anything is written, so invalid arguments leave the line untouched. The line is wrapped
 * for the communication log once, at construction.
 */
#include "comm/calibrador.h"

#include "comm/erros.h"
#include "comm/kestro_protocolo.h"
#include "comm/numero_texto.h"
#include "comm/pacote.h"
#include "comm/registro_comunicacao.h"

namespace termovix {

Calibrador::Calibrador(std::unique_ptr<LinhaSerial> linha)
    : linha_(registro::rastrear(std::move(linha), registro::kestro()))
{
}

Calibrador::~Calibrador() = default;

// Waits in 100 ms steps for the first byte, at most 50 times, so a silent device costs about 5 s
// before the read starts its own time-out. Configuration writes are the only callers that pass eco
// as true.
QByteArray Calibrador::trocar(const QByteArray& comando, bool eco)
{
    if (!linha_)
        throw KestroTimeout("A porta do calibrador está fechada");
    if (!linha_->escrever(comando))
        throw KestroTimeout();
    // Running out of patience here is no failure by itself: the read below
    // still gets its own time-out.
    for (int i = 0; i < passos_espera && linha_->bytes_esperando() == 0; ++i)
        linha_->esperar_bytes(passo_espera_ms);
    const QByteArray resposta = linha_->ler(kestro::tamanho_pacote);
    // The check comes before the reply is returned, so callers can index its bytes without testing
    // the length again.
    pacote::confere_resposta<KestroExceptionVazio, KestroExceptionChecksum>(
        resposta, kestro::tamanho_pacote, comando, eco);
    return resposta;
}

void Calibrador::configurar(std::uint8_t canal, const QString& tipo, const QString& rjch)
{
    const auto codigos = kestro::codigos_configuracao(tipo, rjch);
    if (!codigos)
        throw KestroExceptionParametrosInvalidos(
            QString("Configuração inválida para o calibrador: %1 / %2").arg(tipo, rjch).toStdString());
    // Type first, then mode: the same order in which ler_configuracao() takes them from bytes 4
    // and 5 of a reply.
    QByteArray dados;
    dados.append(static_cast<char>(codigos->tipo)).append(static_cast<char>(codigos->modo));
    trocar(kestro::comando(kestro::escrita, canal, kestro::item_configuracao, dados), true);
}

ConfiguracaoCanal Calibrador::ler_configuracao(std::uint8_t canal)
{
    const auto r = trocar(kestro::comando(kestro::leitura, canal, kestro::item_configuracao), false);
    return kestro::decodifica_configuracao(pacote::byte(r, 4), pacote::byte(r, 5));
}

void Calibrador::configura_canal_entrada(const QString& tipo, const QString& rjch)
{
    configurar(kestro::canal_entrada, tipo, rjch);
}

ConfiguracaoCanal Calibrador::ler_configuracao_canal_entrada()
{
    return ler_configuracao(kestro::canal_entrada);
}

double Calibrador::ler_valor_canal_entrada()
{
    const auto r = trocar(kestro::comando(kestro::leitura, kestro::canal_entrada, kestro::item_valor), false);
    return kestro::decodifica_valor(r, true);
}

void Calibrador::configura_canal_saida(const QString& tipo, const QString& rjch)
{
    configurar(kestro::canal_saida, tipo, rjch);
}

ConfiguracaoCanal Calibrador::ler_configuracao_canal_saida()
{
    return ler_configuracao(kestro::canal_saida);
}

double Calibrador::ler_valor_canal_saida()
{
    const auto r = trocar(kestro::comando(kestro::leitura, kestro::canal_saida, kestro::item_valor), false);
    return kestro::decodifica_valor(r, false);
}

void Calibrador::escrever_valor_canal_saida(double valor)
{
    // The value travels as a single-precision float, so 100.1 is sent as roughly 100.0999985 and a
    // read-back should not be compared for exact equality.
    trocar(kestro::comando(kestro::escrita, kestro::canal_saida, kestro::item_valor,
               pacote::float_be(static_cast<float>(valor))),
        false);
}

void Calibrador::escrever_valor_canal_saida(const QString& valor)
{
    const auto numero = numero_de_texto(valor);
    if (!numero)
        throw KestroExceptionParametrosInvalidos(
            QString("Valor inválido para o calibrador: %1").arg(valor).toStdString());
    // The dereferenced number is a double, which selects the other overload; no second parse takes
    // place.
    escrever_valor_canal_saida(*numero);
}

void Calibrador::close()
{
    if (linha_)
        linha_->fechar();
}

} // namespace termovix
