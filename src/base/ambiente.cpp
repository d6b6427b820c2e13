/*
 * Checks which services an Ambiente carries and builds Connectors that report their failures
 * through them. Both forms of conector end in conector_avisando, which takes its error callback
 * from aviso_de_falha. That calls exigir first, so a missing service throws while the Connector is
 * being made, not when a statement later fails.
 */
#include "base/ambiente.h"

namespace termovix {

QString nome_servico(Servico servico)
{
    // Indexed by the enum's value, so the order must follow Servico: escolhas is 4 and picks the
    // fifth name.
    static constexpr const char* nomes[]
        = { "mensagens", "toasts", "relogio", "temporizadores", "escolhas", "prompts", "portas", "http" };
    return QString::fromLatin1(nomes[int(servico)]);
}

ServicoAusente::ServicoAusente(Servico s)
    : std::logic_error("Ambiente sem o serviço " + nome_servico(s).toStdString())
    , servico(s)
{
}

void Ambiente::exigir(std::initializer_list<Servico> servicos) const
{
    // Same order as Servico again; a swapped pair would test the wrong pointer.
    const void* const presentes[]
        = { mensagens, toasts, relogio, temporizadores, escolhas, prompts, portas, http };
    for (const Servico s : servicos)
        if (!presentes[int(s)])
            throw ServicoAusente(s);
}

Connector Ambiente::conector(std::nullptr_t, AvisoFalha aviso) const
{
    return conector_avisando(aviso, []() -> QWidget* { return nullptr; });
}

Connector Ambiente::conector_avisando(AvisoFalha aviso, std::function<QWidget*()> dono) const
{
    Connector banco(instalacao.nome_banco(), aviso_de_falha(aviso, std::move(dono)));
    banco.espera_ocupado_ms = instalacao.espera_ocupado_ms;
    return banco;
}

Connector::AoErro Ambiente::aviso_de_falha(AvisoFalha aviso, std::function<QWidget*()> dono) const
{
    switch (aviso) {
    case AvisoFalha::toast:
        exigir({ Servico::toasts });
        // dono runs at each failure, not here, so a window destroyed meanwhile yields null instead
        // of a dangling pointer.
        return [t = toasts, dono](const QString& mensagem) {
            t->mostrar(TipoToast::error, dono(), QStringLiteral("Erro"), mensagem);
        };
    case AvisoFalha::caixa:
        exigir({ Servico::mensagens });
        return [m = mensagens, dono](const QString& mensagem) { m->erro(dono(), QString(), mensagem); };
    case AvisoFalha::nenhum:
        break;
    }
    return {};
}

} // namespace termovix
