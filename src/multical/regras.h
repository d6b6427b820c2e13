#pragma once
// The rules the setup windows keep while a definition is edited: the blocks a
// furnace offers, the junction choice of a reference sensor, the forms of a typed
// point, of the final point and of the two stabilisation settings.
#include "calibration/escolha_dispositivo.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

inline const QString msg_apenas_numeros = QStringLiteral("Informe apenas números e um separador decimal");
inline const QString nao_definido = QStringLiteral("Não definido");
inline const QString canal_padrao = QStringLiteral("Canal 0");
inline const QString pv = QStringLiteral("PV");
inline const QString desligado = QStringLiteral("Desligado");

// The blocks of a furnace model, in the order offered: a two-block model gives both,
// a single block itself, no model nothing.
QStringList blocos_do_forno(const QString& modelo);
// "forno1" for the first block offered, "forno2" for the second.
QString lado_do_bloco(int indice);

// What the wires-or-junction field of the reference sensor offers, and shows.
struct OpcoesJunta {
    QStringList opcoes;
    QString mostrado;
};
// A thermocouple without the maker's connector works with either cold junction; one
// with it has none; every other sensor keeps the wires of its register.
OpcoesJunta opcoes_junta(const QString& modelo, const QString& conector, const QString& fios);

// A typed point with "," read as ".", printed with two decimals; nothing when it is
// not a number as a user types one (no exponent; an empty text neither).
std::optional<QString> ler_ponto(const QString& texto);
// The final set point as typed, with "," read as "."; nothing when it is not a number.
std::optional<QString> ler_ponto_final(const QString& texto);
// "1°", "2°", … for the row at posicao (from 0).
QString ordem(int posicao);
// "Canal 3" for channel 3.
QString canal(int numero);

// "Temperatura (±)" when left: a number written with a point, kept between 0.1 and
// 5.0 and printed with one decimal; anything else is 0.1.
QString limitar_tolerancia(const QString& texto);
// Its arrows: a step of 0.1 per click, a comma read as a point, within the same bounds.
QString passo_tolerancia(const QString& texto, int passos);
// "Tempo (s)" when left: a whole number kept between 1 and 600; anything else is 1.
QString limitar_tempo(const QString& texto);
QString passo_tempo(const QString& texto, int passos);

} // namespace termovix::multical

namespace termovix::multical {

// The kind of device the port detection looks for: the furnace's from its edition
// (Nimbel, Oderan), the calibrator's from its model (Vortal, Kestro 100/200); nothing
// when the edition or model has no port to look for.
std::optional<escolha_dispositivo::Pedido> pedido_porta_forno(const QString& edicao);
std::optional<escolha_dispositivo::Pedido> pedido_porta_calibrador(const QString& modelo);

} // namespace termovix::multical
