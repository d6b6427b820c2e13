#include "base/ambiente.h"

namespace termovix {

QString nome_servico(Servico servico)
{
    switch (servico) {
    case Servico::mensagens:
        return QStringLiteral("mensagens");
    case Servico::toasts:
        return QStringLiteral("toasts");
    case Servico::relogio:
        return QStringLiteral("relogio");
    case Servico::temporizadores:
        return QStringLiteral("temporizadores");
    case Servico::escolhas:
        return QStringLiteral("escolhas");
    case Servico::prompts:
        return QStringLiteral("prompts");
    case Servico::portas:
        return QStringLiteral("portas");
    case Servico::http:
        return QStringLiteral("http");
    }
    return {};
}

ServicoAusente::ServicoAusente(Servico s)
    : std::logic_error("Ambiente sem o serviço " + nome_servico(s).toStdString())
    , servico(s)
{
}

void Ambiente::exigir(std::initializer_list<Servico> servicos) const
{
    for (const Servico s : servicos) {
        const bool presente = [&]() -> bool {
            switch (s) {
            case Servico::mensagens:
                return mensagens;
            case Servico::toasts:
                return toasts;
            case Servico::relogio:
                return relogio;
            case Servico::temporizadores:
                return temporizadores;
            case Servico::escolhas:
                return escolhas;
            case Servico::prompts:
                return prompts;
            case Servico::portas:
                return portas;
            case Servico::http:
                return http;
            }
            return false;
        }();
        if (!presente)
            throw ServicoAusente(s);
    }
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
