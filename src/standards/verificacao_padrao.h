#pragma once
// The checks a standard passes before it is saved, in the order the user meets them
// on the form, and the form's values as they are stored.
#include "standards/registro_padrao.h"

#include <QDate>
#include <optional>

namespace termovix::padroes {

struct Recusa {
    QString mensagem;
    // The two "Ativado" prompts are hints, not errors: they go without the glyph.
    bool com_glifo = true;

    bool operator==(const Recusa&) const = default;
};

inline const QString glifo_erro = QStringLiteral("✖ ");
// The text of the window's message line.
QString texto_recusa(const Recusa& recusa);

inline const QString msg_modelo_sem_rastreabilidade
    = QStringLiteral("Este modelo não possui rastreabilidade definida; o padrão não pode ser salvo");

// The first check that fails, or nothing when the standard may be saved.
std::optional<Recusa> verificar_padrao(const Padrao& padrao, const QDate& hoje);

// Date order of one traceability row: last calibration not after today nor after the
// notification date, notification not after the validity (equality allowed).
std::optional<Recusa> verificar_ordem_datas(const QString& ultima_calibracao,
    const QString& proxima_notificacao, const QString& validade, const QDate& hoje);

// The values that are stored: rows of parts not in use emptied, the standard's
// identification on the rows that carry it, uncertainties of unused inputs emptied
// and written with a decimal point.
Padrao preparar_gravacao(Padrao padrao);

} // namespace termovix::padroes
