#pragma once
// The statements of the manual result entry windows: the instrument with its range,
// points and linked standard, and the standards chosen in the tabs.
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix {
class Connector;
}

namespace termovix::entrada {

struct Ponto_instrumento {
    QString valor, tolerancia, resolucao, corrente;
};

// The instrument as the entry windows read it; pontos in the order of their ids.
struct Dados_instrumento {
    QString id, identificacao, faixa_nome, unidade;
    QList<Ponto_instrumento> pontos;
    QString id_cliente, nome_cliente;
    QString parametro_calibrador; // codigo_a.parametro, empty when none
    QString tipo_descricao, endereco;
    int id_tipo = 0;
    QString parametro1, parametro2, quatro_ma, vinte_ma, resolucao_sensor;
    QString id_padrao, identificacao_padrao, id_modelo_padrao;
    QString chk_mod_cp1, chk_mod_cp2, incerteza_cp1, incerteza_cp2;
};

// One field of every point, in the points' order.
QStringList coluna_pontos(const Dados_instrumento& dados, QString Ponto_instrumento::*campo);

// Temperature: the points and the linked standard are optional (left joins), so a
// sensor without points is still read. Pressure: the points, the calibrator parameter
// and the linked standard are required (inner joins), and an instrument without
// points gives nothing. A database error (the connector's toast) gives nothing.
std::optional<Dados_instrumento> carregar_instrumento(Connector& banco, qlonglong id, bool pressao);

// A standard chosen in one of the standards tabs: what the certificate cites (id,
// identification, model) and what the tab shows besides. Nothing when not found.
struct Calibrador_escolhido {
    PadraoUsado padrao; // modelo: the model's description
    QString fabricante, n_serie;
};
std::optional<Calibrador_escolhido> ler_calibrador(Connector& banco, const QString& id);

struct Forno_escolhido {
    PadraoUsado padrao; // modelo: the furnace model ("BT", "BMT", ...)
    QString edicao, n_serie;
};
std::optional<Forno_escolhido> ler_forno(Connector& banco, const QString& id);

struct Sensor_escolhido {
    PadraoUsado padrao; // modelo: the model's description ("Termopar", "Termorresistência")
    QString tipo, fios, n_serie, descricao; // fios: wires or junction, "-" when empty
    QString probe; // "-" or "Lumic"
};
std::optional<Sensor_escolhido> ler_sensor(Connector& banco, const QString& id);

// The part code of the reference sensor's own traceability record; nothing when it
// has none.
std::optional<QString> codigo_parte_sensor(Connector& banco, const QString& id);

} // namespace termovix::entrada
