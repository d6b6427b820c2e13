#pragma once
// A laboratory's database as the certificate tests and the benchmark need it: a
// customer, an issuing user with signature, the issuer with logo and numbering, the
// standards with their traceability, and instruments of the kinds that print
// differently (indicator, transmitter, thermocouple, resistance thermometer,
// pressure gauge).
#include "certificates/requisicao_certificado.h"
#include "store/connector.h"

#include <QByteArray>
#include <QString>

namespace termovix::teste {

// A PNG picture (a diagonal stroke, framed or not) as Base64 text.
QByteArray png_base64(int largura, int altura, bool moldura = true);

struct Cenario {
    qlonglong cliente = 0;
    qlonglong indicador = 0; // "Indicador de temperatura", tag TT/01, 11 points
    qlonglong transmissor = 0; // "Transmissor de temperatura", 3 points
    qlonglong termopar = 0; // "Termopar", resolucao_sensor 0.01
    qlonglong pt100 = 0; // "Termorresistência", 3 fios
    qlonglong manometro = 0; // "Manômetro de pressão analógico"
    qlonglong calibrador = 0; // Kestro 200 with KESTRO and CP1 records
    qlonglong forno = 0; // furnace, model BMT, edition Oderan
    qlonglong sensor = 0; // reference thermocouple with three records
};

// Fills the database; certificates go to pasta. The issuing user is "ana".
Cenario preparar_cenario(Connector& banco, const QString& pasta, bool com_imagens = true);

// A row as a calibration hands it: nominal and reference with the decimals they are
// written with, an uncertainty read as a grid cell ("" none, "erro_incerteza" the marker).
LinhaResultado linha(const QString& nominal, const QString& referencia, double leitura,
    const QString& incerteza = QString(), std::optional<double> corrente = std::nullopt);

// The indicator's 11 points, readings close to them, with uncertainties.
RequisicaoCertificado pedido_indicador(const Cenario& c);

} // namespace termovix::teste
