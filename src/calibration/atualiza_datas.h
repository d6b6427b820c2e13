#pragma once
// atualiza_datas: the step that closes every calibration. It moves the
// instrument's dates, clears its notifications and opens the certificate window
// with the results; the certificate opens the result view where it applies.
#include "calibration/atualiza_datas_logica.h"
#include "certificates/emissao_certificado.h"

#include <functional>
#include <optional>

class QAbstractButton;

namespace termovix {

struct Ambiente;

// While the issuer's name is empty the user is asked first whether to issue anyway;
// "Não" stores and issues nothing. cmd is called with false once the dates are
// stored; btn (the caller's issue button, may be null) is disabled at once. Nothing
// when the user declined or the dates could not be stored (no certificate then);
// otherwise the certificate's outcome.
std::optional<certificado::ResultadoEmissao> atualiza_datas(Ambiente& amb, qlonglong instrumento_id,
    const QList<LinhaResultado>& linhas, const QString& usuario_nome, const QString& unidade,
    const std::function<void(bool)>& cmd, QAbstractButton* btn, const OpcoesAtualizaDatas& opcoes);

} // namespace termovix
