#pragma once
// Labels show their text exactly as typed: a name such as "<h1>Big</h1>" reads as
// those characters and is never rendered as markup. No window of the program uses
// rich text, so the rule is installed once for the whole program.
#include <QString>

class QObject;

namespace termovix {

// Every QLabel gets Qt::PlainText when it is first polished; dono owns the filter.
void instalar_texto_simples(QObject* dono);

// A tooltip that shows texto exactly, line breaks kept: Qt renders a tooltip that
// looks like markup as markup, and a path or a name can look like it.
QString dica_simples(const QString& texto);

} // namespace termovix
