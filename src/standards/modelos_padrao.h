#pragma once
// What the program knows about each kind of standard: the built-in model ids, the
// traceability parts each model has, and the fixed choices offered by the forms.
#include <QString>
#include <QStringList>

namespace termovix::padroes {

namespace modelo {
inline constexpr int kestro_100 = 1;
inline constexpr int kestro_200 = 2;
inline constexpr int kestro_vortal = 3;
inline constexpr int forno = 4;
inline constexpr int termopar = 5;
inline constexpr int termorresistencia = 6;
} // namespace modelo

namespace parte {
inline const QString kestro = QStringLiteral("KESTRO");
inline const QString cp1 = QStringLiteral("CP1");
inline const QString cp2 = QStringLiteral("CP2");
inline const QString bt = QStringLiteral("BT");
inline const QString mt = QStringLiteral("MT");
inline const QString at = QStringLiteral("AT");
inline const QString vx = QStringLiteral("VX");
inline const QString tp = QStringLiteral("TP");
inline const QString tr = QStringLiteral("TR");
} // namespace parte

bool eh_calibrador(int id_modelo);
bool eh_forno(int id_modelo);
bool eh_sensor(int id_modelo);
// Models 1 to 6: the ones with a traceability layout.
bool modelo_conhecido(int id_modelo);

// The traceability parts of a model, in creation order; empty for unknown models.
QStringList partes_do_modelo(int id_modelo);

// Furnace blocks: "BT" is in use when the furnace model has a B, and so on.
bool bloco_em_uso(const QString& mod_for, const QString& codigo_bloco);
// The furnace's own measuring channel exists in the two upper editions only.
bool canal_vx_em_uso(const QString& ver_for);

inline const QString fabricante_proprio = QStringLiteral("Quelmar");

QStringList modelos_forno(); // "BT", "MT", "AT", "BMT", "MAT", "BAT"
QStringList versoes_forno(); // "Nimbel", "Oderan", "Plurex"
QStringList tipos_termopar(); // the eight letters
QStringList tipos_termorresistencia();
QStringList descricoes_termopar(); // suggestions of "Descrição completa"
QStringList descricoes_termorresistencia();
QStringList fios_termorresistencia(); // "3 fios", "4 fios"

} // namespace termovix::padroes
