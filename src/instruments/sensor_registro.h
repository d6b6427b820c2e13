#pragma once
// Loading, checking and saving the record of a thermocouple or resistance-thermometer
// sensor.
#include "instruments/instrumento_registro.h"
#include "store/connector.h"

#include <QDate>
#include <QStringList>

namespace termovix::sensor {

QStringList tipos_termopar(); // "K", "J", "N", "E", "T", "R", "S", "B"
QStringList tipos_termorresistencia(); // "Pt100 IEC" … "Ni120"
QStringList descricoes(int id_tipo); // suggestions of "Descrição completa (*)"
QStringList resolucoes(); // "0.1", "0.01", "0.001"
QString descricao_termopar(const QString& letra); // "Termopar tipo K"

// The resolution as stored: commas become points; nothing when it is not a number.
std::optional<QString> resolucao_normalizada(const QString& texto);

std::optional<RegistroInstrumento> carregar(Connector& banco, qlonglong id);

struct Formulario {
    const RegistroInstrumento& registro;
    bool opcao_multicalibracao = false;
    std::optional<qlonglong> multicalibracao;
    // The date the due dates count from: today for a new sensor, else the last calibration.
    QString base;
};

// The refusals of checks 1 to 7, in order; empty when the form passes them.
QString verificar(const Formulario& f);

// The range named as the sensor type (the last one in stored order); nothing when
// there is none or the statement failed (the Connector reports that).
std::optional<qlonglong> faixa_do_tipo(Connector& banco, const QString& tipo_sensor);

// The columns a sensor always writes, from the form's choices.
void preparar(RegistroInstrumento& r, const QString& fios, bool conector_lumic);

// One transaction each; the new id (0 on failure) / success. The Connector reports failures.
qlonglong incluir(Connector& banco, const RegistroInstrumento& r, std::optional<qlonglong> multicalibracao);
// Rewrites the membership (notifications are kept) and, for a resistance thermometer
// in a multicalibration, the wires of its rows in the runs' sensor lists.
bool alterar(Connector& banco, const RegistroInstrumento& r, std::optional<qlonglong> multicalibracao);

} // namespace termovix::sensor
