/*
 * Turns a failed device exchange into the text of the notice, testing the specific failures first
 * and falling back to a general text that names the device.
 */
#include "multical/falhas_execucao.h"

namespace termovix::multical {

QString mensagem_falha(Dispositivo dispositivo, const FalhaComunicacao& falha, bool estendida)
{
    if (falha.tipo == TipoFalha::valor_fora_limites)
        return QStringLiteral("Valor fora dos limites\nVerifique a conexão do sensor");
    const bool forno = dispositivo == Dispositivo::forno;
    // A probe failure counts only with its own device: forno_probe arriving with
    // Dispositivo::calibrador passes both tests and gets the general text.
    if (forno && falha.tipo == TipoFalha::forno_probe)
        return QStringLiteral("Conecte o sensor Lumic Probe");
    if (!forno && falha.tipo == TipoFalha::kestro_probe)
        return QStringLiteral("Conecte o sensor na entrada Lumic Probe");
    QString texto = forno ? QStringLiteral("Houve uma falha de comunicação com o Forno Termovix Lumic")
                          : QStringLiteral("Houve uma falha de comunicação com o Calibrador");
    if (estendida)
        texto += QLatin1Char('\n') + falha.texto;
    return texto;
}

} // namespace termovix::multical
