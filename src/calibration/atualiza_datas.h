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
// "Não" stores and issues nothing. The dates and the cleared notifications are
// written in the certificate's own transaction: a failed certificate leaves them as
// they were. btn (the caller's issue button, may be null) is disabled while the
// certificate is issued and enabled again when it failed; cmd is called with false
// and the caller's list refreshed once it is issued. Nothing when the user declined
// or the instrument could not be read (no certificate then); otherwise the
// certificate's outcome.
std::optional<certificado::ResultadoEmissao> atualiza_datas(Ambiente& amb, qlonglong instrumento_id,
    const QList<LinhaResultado>& linhas, const QString& usuario_nome, const QString& unidade,
    const std::function<void(bool)>& cmd, QAbstractButton* btn, const OpcoesAtualizaDatas& opcoes);

} // namespace termovix
