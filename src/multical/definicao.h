#pragma once
// A stored multicalibration definition as the setup windows edit it, and the
// statements that read, write and delete it. Every text left empty is stored as
// null; the three tables of a definition are always written together in one
// transaction, so a failure never leaves a definition without its points or sensors.
#include "store/connector.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

// tipo_multicalibracao: what the definition calibrates.
enum class Tipo { sensores = 0, indicadores = 1 };

struct Definicao {
    qlonglong id = 0; // 0 while not stored
    QString nome;
    Tipo tipo = Tipo::sensores;
    QString unidade;
    QString tempo;
    QString estabilizacao;
    QString temperatura_estabilizacao;
    QString ponto_final;
    QString sensor_padrao;
    QString junta_fria_sensor_padrao;
    QString forno_padrao;
    QString lado_forno;
    QString modelo_forno;
    QString calibrador_padrao;
    QStringList ordem_pontos;
    QStringList pontos;
    // Parallel lists, one entry per row of the instrument table, in row order.
    QStringList sensores_id;
    QStringList juntas_frias;
    QStringList canais;

    bool operator==(const Definicao&) const = default;
};

// The eight values of a row of the instrument table: id, identification, description
// (model), range name as stored (the window shows it as a sensor type or an
// indicator range), junction or wires (serial number), unit, channel, connector.
using LinhaInstrumento = QStringList;

struct DefinicaoCarregada {
    Definicao definicao;
    QList<LinhaInstrumento> linhas;
};

// The definition with its points in stored order and its instruments in channel
// order (the channel compared as a number); nothing when there is no such row.
std::optional<DefinicaoCarregada> carregar(Connector& banco, qlonglong id);

struct ResultadoGravacao {
    bool ok = false;
    // Refusals of the name, for the "Erro" toast; empty after a database failure,
    // which the Connector has reported already.
    QString recusa;
    qlonglong id = 0;
};

inline const QString msg_nome_vazio = QStringLiteral("O nome não pode ser vazio");
inline const QString msg_nome_existe = QStringLiteral("Esse nome já existe, defina outro");
inline const QString msg_definicao_excluida
    = QStringLiteral("Esta multicalibração foi excluída. Use \"Salvar como...\" para gravá-la novamente");

// Overwrites the stored definicao.id with everything it holds; refused when that
// definition no longer exists.
ResultadoGravacao salvar(Connector& banco, const Definicao& definicao);
// Stores a new definition under nome, which must not be blank nor be the exact name
// of a definition of either kind; the result carries the new id.
ResultadoGravacao salvar_como(Connector& banco, Definicao definicao, const QString& nome);
// The definition with its points and instruments; the instruments' own assignments
// to it are left in place.
bool excluir(Connector& banco, qlonglong id);

// The calibration points of an instrument (table ponto), in stored order.
QStringList pontos_do_instrumento(Connector& banco, qlonglong id_instrumento);

} // namespace termovix::multical
