#include "base/ambiente.h"

namespace termovix {

QString nome_servico(Servico servico)
{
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
    const void* const presentes[]
        = { mensagens, toasts, relogio, temporizadores, escolhas, prompts, portas, http };
    for (const Servico s : servicos)
        if (!presentes[int(s)])
            throw ServicoAusente(s);
}

Connector Ambiente::conector(std::nullptr_t) const
{
    exigir({ Servico::toasts });
    return conector_avisando([t = toasts](const QString& mensagem) {
        t->mostrar(TipoToast::error, nullptr, QStringLiteral("Erro"), mensagem);
    });
}

Connector Ambiente::conector_avisando(std::function<void(const QString&)> aviso) const
{
    return Connector(instalacao.nome_banco(), std::move(aviso));
}

} // namespace termovix
