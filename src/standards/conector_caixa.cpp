/*
 * Gives a window its own connector whose error callback shows the message and raises a flag. The
 * callback and this object share that flag through a shared_ptr; falha_ must be initialised before
 * banco_, which captures it. Reading falhou() clears it.
 */
#include "standards/conector_caixa.h"

#include "base/ambiente.h"

#include <QPointer>
#include <QWidget>

namespace termovix::padroes {

namespace {

Connector::AoErro mostrar_caixa(const Ambiente& amb, QWidget* dono, std::shared_ptr<bool> falha)
{
    Mensagens* mensagens = amb.mensagens;
    return [mensagens, janela = QPointer<QWidget>(dono), falha](const QString& mensagem) {
        *falha = true;
        mensagens->erro(janela.data(), QString(), mensagem);
    };
}

} // namespace

ConectorCaixa::ConectorCaixa(const Ambiente& amb, QWidget* dono)
    : falha_(std::make_shared<bool>(false))
    , banco_(amb.instalacao.nome_banco(), mostrar_caixa(amb, dono, falha_))
{
}

bool ConectorCaixa::falhou()
{
    const bool f = *falha_;
    *falha_ = false;
    return f;
}

} // namespace termovix::padroes
