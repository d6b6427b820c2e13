#pragma once
// The rules behind the input checks of the fields: balanced angle brackets and the
// placeholder masks ("##/##/####", "####/####").
#include <QString>

namespace termovix {

// The text's "<" and ">" are balanced and never close before they open.
bool xml_balanceado(const QString& texto);

// The text a mask turns typed text into ("#" digit, "&" letter, other chars literal).
QString aplicar_mascara(const QString& texto, const QString& mascara);

} // namespace termovix
