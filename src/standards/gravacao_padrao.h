#pragma once
// Reading and writing one standard with its traceability rows. Every save is one
// transaction: a standard is never left without its rows, nor its rows half-updated.
#include "standards/registro_padrao.h"

#include <QMap>
#include <optional>

namespace termovix {
class Connector;
}

namespace termovix::padroes {

struct PadraoCarregado {
    Padrao padrao;
    QString descricao_modelo;
    QString descricao_status;
    // Last-calibration date of each part as it was read: the reset of the
    // notification acknowledgements compares against it.
    QMap<QString, QString> ultimas_calibracoes;
};

// The standard with its model, situation, status and traceability rows; nothing
// when it does not exist or the query failed (the connector reports failures).
std::optional<PadraoCarregado> carregar_padrao(Connector& banco, qlonglong id);

// Inserts the standard (situation 1, status 3) and all its parts' rows, in the
// model's order. Returns the new id, or nothing when the transaction was rolled back.
std::optional<qlonglong> incluir_padrao(Connector& banco, const Padrao& padrao);

// Updates the standard's columns of its model and each traceability row; a part
// whose last calibration changed loses its notification acknowledgements.
bool alterar_padrao(Connector& banco, const Padrao& padrao, const QMap<QString, QString>& ultimas_carregadas);

struct ModeloPadrao {
    int id = 0;
    QString descricao;
};
// The models a new standard may have, by description.
QList<ModeloPadrao> modelos_de_padrao(Connector& banco);

// The parts whose last-calibration date differs from the one loaded.
QStringList partes_recalibradas(const Padrao& padrao, const QMap<QString, QString>& ultimas_carregadas);

} // namespace termovix::padroes
