#pragma once
// Input checks installed on fields: balanced angle brackets on focus-out and the
// placeholder masks ("##/##/####", "####/####").
#include <QString>

class QLineEdit;
class QObject;
class QWidget;

namespace termovix {

struct Ambiente;

// The text's "<" and ">" are balanced and never close before they open.
bool xml_balanceado(const QString& texto);
// On an unbalanced text, removes every "<" and ">" from the field and shows the
// error toast "Erro de validação XML". Returns whether the text was valid.
bool valid_xml(const Ambiente& amb, QWidget* campo);
// Installs valid_xml on focus-out of every entry, text field and combo box of the
// application, present and future. The filter lives as long as dono.
void instalar_valid_xml(const Ambiente& amb, QObject* dono);

// The text a mask turns typed text into ("#" digit, "&" letter, other chars literal).
QString aplicar_mascara(const QString& texto, const QString& mascara);
// Applies the mask on every key release (not on Backspace).
void mask(QLineEdit* campo, const QString& mascara);

} // namespace termovix
