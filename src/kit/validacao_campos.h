#pragma once
// The input checks installed on fields: balanced angle brackets on focus-out and the
// placeholder masks on every key release.
#include "base/validacao.h"

class QLineEdit;
class QObject;
class QWidget;

namespace termovix {

struct Ambiente;

// On an unbalanced text, removes every "<" and ">" from the field and shows the
// error toast "Erro de validação XML". Returns whether the text was valid.
bool valid_xml(const Ambiente& amb, QWidget* campo);
// Installs valid_xml on focus-out of every entry, text field and combo box of the
// application, present and future. The filter lives as long as dono.
void instalar_valid_xml(const Ambiente& amb, QObject* dono);

// Applies the mask on every key release (not on Backspace).
void mask(QLineEdit* campo, const QString& mascara);

} // namespace termovix
