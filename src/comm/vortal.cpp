/*
 * Drives the calibrator through exchanges of one command and one reply. Input and output
 * operations both end in trocar, which writes a packet and reads back a reply of known length; the
 * functions of vortal_protocolo build the packets and decode the replies. No setting read from the
 * device is kept between calls, so whatever depends on one asks the device again.
 */
#include "comm/vortal.h"

#include "comm/erros.h"
#include "comm/numero_texto.h"
#include "comm/pacote.h"
#include "comm/registro_comunicacao.h"
#include "comm/vortal_protocolo.h"

namespace termovix {

Vortal::Vortal(std::unique_ptr<LinhaSerial> linha, QString unidade)
    : linha_(registro::rastrear(std::move(linha), registro::vortal()))
    , unidade_(std::move(unidade))
{
}

Vortal::~Vortal() = default;

// The caller names the reply length its command expects: 4 bytes for a write, 6 for a
// configuration, 9 for a value. A null line and a failed write both raise KestroTimeout.
QByteArray Vortal::trocar(const QByteArray& comando, int tamanho)
{
    if (!linha_)
        throw KestroTimeout("A porta do calibrador está fechada");
    if (!linha_->escrever(comando))
        throw KestroTimeout();
    const QByteArray resposta = linha_->ler(tamanho);
    pacote::confere_resposta<KestroExceptionVazio, KestroExceptionChecksum>(
        resposta, tamanho, comando, false);
    return resposta;
}

void Vortal::configurar(bool entrada, const QString& tipo, const QString& rjch)
{
    // Tested before the look-up so that this type gets its own exception instead of the general
    // one for invalid parameters.
    if (tipo == "Probe aux")
        throw KestroExceptionProbe("O Kestro Vortal não possui entrada Probe");
    const auto codigos = vortal::codigos_configuracao(tipo, rjch, unidade_);
    if (!codigos)
        throw KestroExceptionParametrosInvalidos(
            QString("Configuração inválida para o Kestro Vortal: %1 / %2").arg(tipo, rjch).toStdString());
    trocar(vortal::configura(entrada, *codigos), vortal::resposta_escrita);
}

ConfiguracaoCanal Vortal::ler_configuracao(bool entrada)
{
    const auto r = trocar(entrada ? vortal::ler_configuracao_entrada() : vortal::ler_configuracao_saida(),
        vortal::resposta_configuracao);
    return vortal::decodifica_configuracao(pacote::byte(r, 3), pacote::byte(r, 4), entrada, unidade_);
}

void Vortal::configura_canal_entrada(const QString& tipo, const QString& rjch)
{
    configurar(true, tipo, rjch);
}

ConfiguracaoCanal Vortal::ler_configuracao_canal_entrada()
{
    return ler_configuracao(true);
}

double Vortal::ler_valor_canal_entrada()
{
    return vortal::decodifica_valor(trocar(vortal::ler_valor_entrada(), vortal::resposta_valor));
}

void Vortal::configura_canal_saida(const QString& tipo, const QString& rjch)
{
    configurar(false, tipo, rjch);
}

ConfiguracaoCanal Vortal::ler_configuracao_canal_saida()
{
    return ler_configuracao(false);
}

double Vortal::ler_valor_canal_saida()
{
    return vortal::decodifica_valor(trocar(vortal::ler_valor_saida(), vortal::resposta_valor));
}

void Vortal::escrever_valor_canal_saida(double valor)
{
    // The scale follows the output type set in the device now, so one write takes two exchanges:
    // the configuration is read, then the scaled value is sent.
    const int escala = vortal::escala_saida(ler_configuracao(false).tipo);
    trocar(vortal::escreve_valor(valor, escala), vortal::resposta_escrita);
}

void Vortal::escrever_valor_canal_saida(const QString& valor)
{
    // Parsed before any exchange: text that is not a number sends nothing to the device.
    const auto numero = numero_de_texto(valor);
    if (!numero)
        throw KestroExceptionParametrosInvalidos(
            QString("Valor inválido para o Kestro Vortal: %1").arg(valor).toStdString());
    escrever_valor_canal_saida(*numero);
}

void Vortal::close()
{
    if (linha_)
        linha_->fechar();
}

} // namespace termovix
