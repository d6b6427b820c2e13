/*
 * Issues one certificate inside the constructor of a small notice window and reports how it went.
 * The constructor opens the window, runs the issue, closes the window and then either shows the
 * failure or schedules the success toast and opens the results. emitir_certificado reads the
 * stored outcome straight after construction, so the issue has to stay synchronous.
 */
#include "certificates/application.h"

#include "base/ambiente.h"
#include "kit/janelas.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace termovix {

using certificado::Falha;

Application::Application(Ambiente& amb, RequisicaoCertificado req, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , req_(std::move(req))
{
    setWindowTitle(QStringLiteral("Certificado"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Emitindo o certificado de calibração..."), this));
    abrir_janela(this, req_.master);

    // Must finish before the constructor returns: resultado() would otherwise hand out a default
    // outcome.
    resultado_ = certificado::emitir(amb_.instalacao, req_, amb_.hoje(), amb_.relogio->agora());

    // Whatever happened, the window goes and the master gets the grab back.
    on_closing(this);
    if (resultado_.falha != Falha::nenhuma) {
        mostrar_falha();
        return;
    }
    Toasts* toasts = amb_.toasts;
    QPointer<QWidget> dono = req_.master;
    // The window may be gone when this fires, so the lambda captures the toasts pointer and a
    // guarded master instead of this; the QPointer reads null once the master is destroyed.
    amb_.depois(1000, req_.master, [toasts, dono]() {
        toasts->mostrar(TipoToast::info, dono.data(), QStringLiteral("Data de calibração atualizada"),
            QStringLiteral("Você pode conferir a nova data no cadastro do instrumento"));
    });
    // Needs both a view and a callback, because calling an empty std::function throws.
    if (resultado_.visao && req_.abrir_resultados)
        req_.abrir_resultados(*resultado_.visao);
}

// Reports are shown over the master, since this window is already closing.
void Application::mostrar_falha()
{
    QWidget* dono = req_.master;
    switch (resultado_.falha) {
    case Falha::dados:
        amb_.toast(TipoToast::info, dono, QStringLiteral("Erro ao carregar os dados"), QString());
        break;
    case Falha::informacoes:
        amb_.toast(TipoToast::info, dono, QStringLiteral("Erro ao carregar as informações"), QString());
        break;
    case Falha::imagem:
        amb_.mensagens->erro(dono, QStringLiteral("Erro"), resultado_.mensagem);
        break;
    case Falha::fonte:
        amb_.mensagens->erro(dono, QStringLiteral("Erro"), resultado_.mensagem);
        break;
    case Falha::identificacao:
        amb_.mensagens->erro(dono, QStringLiteral("Erro"),
            QStringLiteral("A identificação do instrumento não pode ser usada como nome de arquivo: ")
                + resultado_.mensagem);
        break;
    case Falha::escrita:
        amb_.mensagens->erro(dono, QStringLiteral("Erro"),
            QStringLiteral("- Verifique o acesso do seu usuário a pasta de certificados"));
        break;
    case Falha::contador:
        amb_.mensagens->erro(dono, QString(), resultado_.mensagem);
        break;
    case Falha::nenhuma:
        break;
    }
}

certificado::ResultadoEmissao emitir_certificado(Ambiente& amb, RequisicaoCertificado req)
{
    // The window deletes itself once closed (deferred), so the outcome is copied now.
    auto* janela = new Application(amb, std::move(req));
    return janela->resultado();
}

} // namespace termovix
