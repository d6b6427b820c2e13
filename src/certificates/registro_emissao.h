#pragma once
// The record of a certificate as it is printed: its rows read back from the printed
// values (decimal comma), so that the record says what the certificate says.
#include "certificates/dados_certificado.h"
#include "certificates/linhas_resultado.h"
#include "records/registro_calibracao.h"

namespace termovix::certificado {

// Everything but the number, time, file and fingerprint, which the issue sets once
// it has them.
historico::RegistroCalibracao registro_da_emissao(
    const RequisicaoCertificado& req, const LinhasResultado& linhas, const Rastreabilidade& rastreio);

} // namespace termovix::certificado
