#pragma once
// Number helpers: values are typed with a comma or a point, stored with a point
// and printed on certificates with a comma.
#include <QString>
#include <QVariantMap>
#include <optional>

namespace termovix {

// The text is a number as the user may type one (ler_numero_digitado).
bool validate_float(const QString& texto);
// The number a text stands for (comma or point), or nothing. Reads stored values too,
// which the program may have written in any form of a number.
std::optional<double> ler_numero(const QString& texto);
// What a user may type for a number: digits with at most one comma or point as the
// decimal separator, an optional sign, blanks around. No exponent ("1e308" would print
// as a 309-digit number), no words, no infinity.
std::optional<double> ler_numero_digitado(const QString& texto);
// What the decimal prompt accepts: comma read as point, "0" appended after a final
// separator ("12," gives "12.0"); nothing when the text is not a number.
std::optional<QString> normalizar_decimal(const QString& texto);
// Fixed-point with exactly that many decimals, rounded to nearest.
QString precisao(double valor, int casas);
// Display form: 0 decimals cut toward zero; a negative zero loses its sign.
QString precisao_exibicao(double valor, int casas);
// A stored number text as the certificate prints it: point replaced by comma.
QString com_virgula(const QString& texto);
// Every field whose value is empty text becomes null.
QVariantMap dict_clean(const QVariantMap& registro);

} // namespace termovix
