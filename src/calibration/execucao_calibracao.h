#pragma once
// "Executar" of the automatic-calibration window: the procedure of the
// instrument's kind, its arguments and the start dialog's texts, from the
// instrument's data and the calibrator chosen.
#include "calibration/entrada_consultas.h"
#include "calibration/procedimento_automatico.h"
#include "comm/deteccao.h"

#include <QString>
#include <optional>
#include <variant>

namespace termovix::execucao_calibracao {

// By type description, then endereco, in that order; nothing for a kind without
// an automatic procedure of its own (the temperature sensor, the user's types).
std::optional<TipoProcedimento> tipo_procedimento(const QString& tipo_descricao, const QString& endereco);

// Whether "Executar calibração" can start an instrument of this type: the
// procedure of its kind is registered. A type of no kind (the temperature sensor)
// still opens the window, which refuses every device for it.
bool calibracao_pronta(Connector& banco, const CatalogoProcedimentos& procedimentos, int id_tipo);

// What a kind's procedure receives; the text is the error toast's when the
// instrument or its standard lacks something the procedure needs.
std::variant<ArgumentosProcedimento, QString> preparar(
    const entrada::Dados_instrumento& dados, const deteccao::Dispositivo& calibrador, const QString& usuario);

struct TextosInicio {
    QString prompt1;
    QString prompt2;
};
TextosInicio textos_inicio(const entrada::Dados_instrumento& dados, TipoProcedimento tipo, bool vortal);

} // namespace termovix::execucao_calibracao
