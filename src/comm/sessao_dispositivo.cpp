/*
 * Holds the parts of a device session that do not depend on the driver type, and the periodic port
 * watch. Both take their delays from ServicosSessao, with themselves as context, so a pending
 * action lapses when its object is destroyed.
 */
#include "comm/sessao_dispositivo.h"

namespace termovix {

QString texto_outro_dispositivo(const QString& porta)
{
    return QStringLiteral("O dispositivo encontrado em %1 não é o mesmo que estava conectado: conecte o "
                          "dispositivo da calibração para continuar")
        .arg(porta);
}

SessaoBase::SessaoBase(ServicosSessao servicos, QString porta, QString prefixo, AvisosSessao avisos)
    : servicos_(std::move(servicos))
    , porta_(std::move(porta))
    , prefixo_(std::move(prefixo))
    , avisos_(std::move(avisos))
{
}

void SessaoBase::pausar(int ms, std::function<void()> seguir)
{
    // The abort flag is read when the delay ends, since the abort may come during it.
    servicos_.depois(ms, this, [this, seguir = std::move(seguir)] {
        if (!abortada_)
            seguir();
    });
}

QString identificacao_da_porta(const ListaPortas& portas, const QString& porta)
{
    for (const PortaInfo& p : portas)
        if (p.nome == porta)
            return p.hwid;
    return {};
}

bool SessaoBase::mesma_identificacao_porta(const QString& agora) const
{
    // Only two known ids that differ reject the port; an empty one on either side counts as a
    // match.
    return identificacao_porta_.isEmpty() || agora.isEmpty() || agora == identificacao_porta_;
}

void SessaoBase::mostrar(const QString& texto, EstadoSpinner estado) const
{
    if (avisos_.spinner)
        avisos_.spinner(texto, estado);
}

void SessaoBase::avisar_outro_dispositivo()
{
    // Stays set until conectar clears it, so the retries of one loop do not repeat the notice.
    if (aviso_outro_)
        return;
    aviso_outro_ = true;
    const QString texto = texto_outro_dispositivo(porta_);
    mostrar(prefixo_ + texto, EstadoSpinner::normal);
    if (avisos_.outro_dispositivo)
        avisos_.outro_dispositivo(texto);
}

VigiaPorta::VigiaPorta(ServicosSessao servicos, int intervalo_ms, Regra regra, std::function<QString()> porta,
    std::function<void(bool)> mostrar)
    : servicos_(std::move(servicos))
    , intervalo_ms_(intervalo_ms)
    , regra_(std::move(regra))
    , porta_(std::move(porta))
    , mostrar_(std::move(mostrar))
{
    // The first look comes one interval later; conferir gives an earlier one.
    agendar();
}

bool VigiaPorta::conferir()
{
    const std::optional<QString> achada = regra_(servicos_.listar ? servicos_.listar() : ListaPortas {});
    const bool presente = achada && *achada == porta_();
    mostrar_(presente);
    return presente;
}

void VigiaPorta::agendar()
{
    // Each look books the next after it finishes, so looks never pile up.
    servicos_.depois(intervalo_ms_, this, [this] {
        conferir();
        agendar();
    });
}

} // namespace termovix
