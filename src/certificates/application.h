#pragma once
// The certificate window: opened with a certificate request, it issues the
// certificate from its construction, closes itself and hands the grab back to the
// request's master. The user does not interact with it.
#include "certificates/emissao_certificado.h"
#include "certificates/requisicao_certificado.h"

#include <QWidget>

namespace termovix {

struct Ambiente;

class Application : public QWidget {
    Q_OBJECT
public:
    Application(Ambiente& amb, RequisicaoCertificado req, QWidget* pai = nullptr);

    const certificado::ResultadoEmissao& resultado() const { return resultado_; }

private:
    void mostrar_falha();

    Ambiente& amb_;
    RequisicaoCertificado req_;
    certificado::ResultadoEmissao resultado_;
};

// Opens the certificate window for the request; it destroys itself when done.
// Returns the outcome for callers that report on a batch.
certificado::ResultadoEmissao emitir_certificado(Ambiente& amb, RequisicaoCertificado req);

} // namespace termovix
